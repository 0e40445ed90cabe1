#pragma once
// One recorded change: perform() applies its inverse through key-value coding, record() tells a
// recorder the forward change. Items keep the objects they name alive. An item made elsewhere may only
// put back a view's state (a selection) and change nothing of the observed graph.
// Thread contract: main thread only.
#include <memory>

#include <boost/any.hpp>

#include "OrbelFoundation/String.h"

namespace Orbel::Foundation {

class Observable;
class Recorder;

class UndoGroupItem : public std::enable_shared_from_this<UndoGroupItem> {
public:
    virtual ~UndoGroupItem();
    virtual void perform() = 0;
    virtual void record(const std::shared_ptr<Recorder>& recorder) = 0;

    // False for an item that only puts back a view's state; true here.
    virtual bool changesObservedGraph() const;
    // For an item that changes no part of the graph: whether performing it now would change the view's
    // state; true here.
    virtual bool changesViewStateNow() const;
};

// Made by an attribute change; performing sets the old value back.
class AttributeChangedUndoGroupItem : public UndoGroupItem {
public:
    AttributeChangedUndoGroupItem(const String& key, const std::shared_ptr<Observable>& object,
                                  const boost::any& old_value, const boost::any& new_value);
    void perform() override;
    void record(const std::shared_ptr<Recorder>& recorder) override;

private:
    String m_key;
    std::shared_ptr<Observable> m_object;
    boost::any m_old_value;
    boost::any m_new_value;
};

// Made by a to-one change; performing sets the old object back.
class ObjectChangedUndoGroupItem : public UndoGroupItem {
public:
    ObjectChangedUndoGroupItem(const String& key, const std::shared_ptr<Observable>& object,
                               const std::shared_ptr<Observable>& old_object,
                               const std::shared_ptr<Observable>& new_object);
    void perform() override;
    void record(const std::shared_ptr<Recorder>& recorder) override;

private:
    String m_key;
    std::shared_ptr<Observable> m_object;
    std::shared_ptr<Observable> m_old_object;
    std::shared_ptr<Observable> m_new_object;
};

// Made by an insertion into a to-many relationship; performing removes the object again.
class RemoveValueUndoGroupItem : public UndoGroupItem {
public:
    RemoveValueUndoGroupItem(const String& key, const std::shared_ptr<Observable>& object, unsigned int index,
                             const std::shared_ptr<Observable>& value);
    void perform() override;
    void record(const std::shared_ptr<Recorder>& recorder) override;

private:
    String m_key;
    std::shared_ptr<Observable> m_object;
    unsigned int m_index;
    std::shared_ptr<Observable> m_value;
};

// Made by a removal from a to-many relationship; performing inserts the object again.
class InsertValueUndoGroupItem : public UndoGroupItem {
public:
    InsertValueUndoGroupItem(const String& key, const std::shared_ptr<Observable>& object, unsigned int index,
                             const std::shared_ptr<Observable>& value);
    void perform() override;
    void record(const std::shared_ptr<Recorder>& recorder) override;

private:
    String m_key;
    std::shared_ptr<Observable> m_object;
    unsigned int m_index;
    std::shared_ptr<Observable> m_value;
};

} // namespace Orbel::Foundation
