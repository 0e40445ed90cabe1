/*
 * Provides the key-value defaults of a model object and delivers its change notifications to the
 * registered observers. The defaults describe an object with no keys, and a derived class
 * overrides those it supports. A change runs through a pair of calls, one before the value is
 * stored and one after; the second hands observers a shared pointer to this object. To-one and
 * to-many notifications also advance a process-wide counter, which attribute changes leave alone.
 */
#include "OrbelFoundation/Observable.h"

#include <algorithm>
#include <atomic>

#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/MainThreadCheck.h"
#include "OrbelFoundation/Observer.h"
#include "OrbelFoundation/StructureChanges.h"

namespace Orbel::Foundation {

namespace {

// Relaxed order is enough for a bare count: no increment is lost, but reading it does not make
// other threads' model data visible.
std::atomic<std::uint64_t> structure_changes{0};

void countStructureChange()
{
    structure_changes.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

// A full structural change counts twice, in its first and its second notification, observed or
// not: replacing one to-one object moves the value from 0 to 2. Compare two readings for equality
// rather than taking one as a number of changes.
std::uint64_t structureChangeCount()
{
    return structure_changes.load(std::memory_order_relaxed);
}

Observable::Observable() = default;

// The base's copy constructor does not take over ownership, so the copy needs a shared pointer of
// its own before it can notify observers.
Observable::Observable(const Observable& other)
    : std::enable_shared_from_this<Observable>(other)
{
}

// Registrations belong to the object, not to its value: the target keeps its own observers and
// takes none from the source.
Observable& Observable::operator=(const Observable&)
{
    return *this;
}

Observable::~Observable()
{
    if (!m_observers.empty())
        ExceptionManager::instance().logStandardException("Observable destructed with observers.");
}

std::list<String> Observable::allAttributeKeys() const
{
    return {};
}

std::list<String> Observable::toOneKeys() const
{
    return {};
}

std::list<String> Observable::toManyKeys() const
{
    return {};
}

boost::any Observable::valueForKey(const String&)
{
    return {};
}

void Observable::setValueForKey(const boost::any&, const String&) {}

std::shared_ptr<Observable> Observable::objectForKey(const String&)
{
    return nullptr;
}

void Observable::setObjectForKey(const std::shared_ptr<Observable>&, const String&) {}

unsigned int Observable::countOfObjects(const String&)
{
    return 0;
}

std::shared_ptr<Observable> Observable::objectInObjectsAtIndex(unsigned int, const String&)
{
    return nullptr;
}

void Observable::insertObjectAtIndex(const std::shared_ptr<Observable>&, unsigned int, const String&) {}

void Observable::removeObjectAtIndex(unsigned int, const String&) {}

template <typename Call>
void Observable::notifyObservers(Call call)
{
    // Leaving early lets an unobserved object notify without being owned by a shared pointer; past
    // this point shared_from_this needs an owner.
    if (m_observers.empty())
        return;
    // Also keeps this object alive while the handlers run.
    const std::shared_ptr<Observable> self = shared_from_this();
    const std::list<Observer*> observers = m_observers;
    for (Observer* observer : observers) {
        // The pointer is looked up before it is used, because a detached observer may already be
        // destroyed. With A and B registered, if A's handler removes B, the copy still holds B but
        // the lookup fails and B is not called.
        if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end())
            call(*observer, self);
    }
}

void Observable::beginNotifyChangeAttribute(const String& key, const boost::any& old_value)
{
    ORBEL_CHECK_MAIN_THREAD("Observable::beginNotifyChangeAttribute");
    const std::list<Observer*> observers = m_observers;
    for (Observer* observer : observers)
        observer->attributeWillChange(key, old_value);
}

void Observable::endNotifyChangeAttribute(const String& key, const boost::any& old_value, const boost::any& new_value)
{
    ORBEL_CHECK_MAIN_THREAD("Observable::endNotifyChangeAttribute");
    notifyObservers([&](Observer& observer, const std::shared_ptr<Observable>& self) {
        observer.attributeDidChange(key, self, old_value, new_value);
    });
}

void Observable::beginNotifyChangeObject(const String& key, const std::shared_ptr<Observable>& old_object)
{
    ORBEL_CHECK_MAIN_THREAD("Observable::beginNotifyChangeObject");
    countStructureChange();
    const std::list<Observer*> observers = m_observers;
    for (Observer* observer : observers)
        observer->toOneWillChange(key, old_object);
}

void Observable::endNotifyChangeObject(const String& key, const std::shared_ptr<Observable>& old_object,
                                       const std::shared_ptr<Observable>& new_object)
{
    ORBEL_CHECK_MAIN_THREAD("Observable::endNotifyChangeObject");
    countStructureChange();
    notifyObservers([&](Observer& observer, const std::shared_ptr<Observable>& self) {
        observer.toOneDidChange(key, self, old_object, new_object);
    });
}

void Observable::willInsertObjectForKey(const String& key, unsigned int index)
{
    ORBEL_CHECK_MAIN_THREAD("Observable::willInsertObjectForKey");
    countStructureChange();
    const std::list<Observer*> observers = m_observers;
    for (Observer* observer : observers)
        observer->toManyWillInsert(key, index);
}

void Observable::didInsertObjectForKey(const String& key, unsigned int index,
                                       const std::shared_ptr<Observable>& inserted_object)
{
    ORBEL_CHECK_MAIN_THREAD("Observable::didInsertObjectForKey");
    countStructureChange();
    notifyObservers([&](Observer& observer, const std::shared_ptr<Observable>& self) {
        observer.toManyDidInsert(key, self, index, inserted_object);
    });
}

void Observable::willRemoveObjectForKey(const String& key, unsigned int index,
                                        const std::shared_ptr<Observable>& object)
{
    ORBEL_CHECK_MAIN_THREAD("Observable::willRemoveObjectForKey");
    countStructureChange();
    const std::list<Observer*> observers = m_observers;
    for (Observer* observer : observers)
        observer->toManyWillRemove(key, index, object);
}

void Observable::didRemoveObjectForKey(const String& key, unsigned int index,
                                       const std::shared_ptr<Observable>& removed_object)
{
    ORBEL_CHECK_MAIN_THREAD("Observable::didRemoveObjectForKey");
    countStructureChange();
    notifyObservers([&](Observer& observer, const std::shared_ptr<Observable>& self) {
        observer.toManyDidRemove(key, self, index, removed_object);
    });
}

void Observable::addObserver(Observer* observer)
{
    // Duplicates are accepted here, but removeObserver fails on them later.
    m_observers.push_back(observer);
}

void Observable::removeObserver(Observer* observer)
{
    // The list drops all equal pointers, so the size difference counts the registrations: from 3
    // to 2 passes, while 3 to 3 (not registered) and 3 to 1 (registered twice) fail. The list is
    // already changed when the check runs.
    const std::size_t c = m_observers.size();
    m_observers.remove(observer);
    // The check's text is the expression as written: keep its spacing.
    // clang-format off
    DoThrowCheck(c == m_observers.size()+1);
    // clang-format on
}

} // namespace Orbel::Foundation
