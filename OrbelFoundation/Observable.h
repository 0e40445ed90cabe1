#pragma once
// The base of every model object: key-value coding over attribute, to-one and to-many keys, and the
// change notifications that the Observer turns into undo items.
// A setter compares with the stored value and returns when equal, calls the begin operation, stores,
// and calls the end operation. Observed objects must be owned by a std::shared_ptr.
// Thread contract: main thread only.
#include <list>
#include <memory>

#include <boost/any.hpp>

#include "OrbelFoundation/String.h"

namespace Orbel::Foundation {

class ObjectSpecifier;
class Observer;

class Observable : public std::enable_shared_from_this<Observable> {
public:
    Observable();
    // A copy is a new object: it is observed by nobody.
    Observable(const Observable& other);
    Observable& operator=(const Observable& other);
    // Reports "Observable destructed with observers." when observers are still registered.
    virtual ~Observable();

    virtual std::list<String> allAttributeKeys() const;
    virtual std::list<String> toOneKeys() const;
    virtual std::list<String> toManyKeys() const;

    virtual boost::any valueForKey(const String& key);
    virtual void setValueForKey(const boost::any& value, const String& key);

    virtual std::shared_ptr<Observable> objectForKey(const String& key);
    virtual void setObjectForKey(const std::shared_ptr<Observable>& object, const String& key);

    virtual unsigned int countOfObjects(const String& key);
    virtual std::shared_ptr<Observable> objectInObjectsAtIndex(unsigned int index, const String& key);
    virtual void insertObjectAtIndex(const std::shared_ptr<Observable>& object, unsigned int index, const String& key);
    virtual void removeObjectAtIndex(unsigned int index, const String& key);

    virtual std::shared_ptr<ObjectSpecifier> objectSpecifier() const = 0;

    // Change notifications, in the order a setter calls them.
    void beginNotifyChangeAttribute(const String& key, const boost::any& old_value);
    void endNotifyChangeAttribute(const String& key, const boost::any& old_value, const boost::any& new_value);
    void beginNotifyChangeObject(const String& key, const std::shared_ptr<Observable>& old_object);
    void endNotifyChangeObject(const String& key, const std::shared_ptr<Observable>& old_object,
                               const std::shared_ptr<Observable>& new_object);
    void willInsertObjectForKey(const String& key, unsigned int index);
    void didInsertObjectForKey(const String& key, unsigned int index,
                               const std::shared_ptr<Observable>& inserted_object);
    void willRemoveObjectForKey(const String& key, unsigned int index, const std::shared_ptr<Observable>& object);
    void didRemoveObjectForKey(const String& key, unsigned int index,
                               const std::shared_ptr<Observable>& removed_object);

    void addObserver(Observer* observer);
    // Removes every registration of the observer; fails the check unless there was exactly one.
    void removeObserver(Observer* observer);

private:
    // Calls the handler for every observer registered now, in order. Walks a copy, since the handlers'
    // signal slots may attach or detach observers; one detached meanwhile is skipped.
    template <typename Call>
    void notifyObservers(Call call);

    std::list<Observer*> m_observers;
};

} // namespace Orbel::Foundation
