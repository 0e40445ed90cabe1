/*
 * Implements the four kinds of recorded change: attribute, to-one object, insertion and removal.
 * Each item holds its target, key and what both directions need: perform() writes the old state
 * back to the target, while record() replays the forward change to a recorder without touching the
 * target.
 */
#include "OrbelFoundation/UndoGroupItem.h"

#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/Recorder.h"

namespace Orbel::Foundation {

UndoGroupItem::~UndoGroupItem() = default;

bool UndoGroupItem::changesObservedGraph() const
{
    return true;
}

// UndoGroup::changesAnything asks this only after changesObservedGraph() answered false, so the
// default matters just for items that override that one.
bool UndoGroupItem::changesViewStateNow() const
{
    return true;
}

AttributeChangedUndoGroupItem::AttributeChangedUndoGroupItem(const String& key,
                                                             const std::shared_ptr<Observable>& object,
                                                             const boost::any& old_value, const boost::any& new_value)
    : m_key(key)
    , m_object(object)
    , m_old_value(old_value)
    , m_new_value(new_value)
{
}

void AttributeChangedUndoGroupItem::perform()
{
    m_object->setValueForKey(m_old_value, m_key);
}

void AttributeChangedUndoGroupItem::record(const std::shared_ptr<Recorder>& recorder)
{
    recorder->attributeChanged(m_object, m_key, m_new_value);
}

ObjectChangedUndoGroupItem::ObjectChangedUndoGroupItem(const String& key, const std::shared_ptr<Observable>& object,
                                                       const std::shared_ptr<Observable>& old_object,
                                                       const std::shared_ptr<Observable>& new_object)
    : m_key(key)
    , m_object(object)
    , m_old_object(old_object)
    , m_new_object(new_object)
{
}

void ObjectChangedUndoGroupItem::perform()
{
    // The old object may be null when the relationship was empty before the change.
    m_object->setObjectForKey(m_old_object, m_key);
}

void ObjectChangedUndoGroupItem::record(const std::shared_ptr<Recorder>& recorder)
{
    recorder->objectChanged(m_object, m_key, m_new_object);
}

RemoveValueUndoGroupItem::RemoveValueUndoGroupItem(const String& key, const std::shared_ptr<Observable>& object,
                                                   unsigned int index, const std::shared_ptr<Observable>& value)
    : m_key(key)
    , m_object(object)
    , m_index(index)
    , m_value(value)
{
}

// Named after what performing does, not after the change that made it: an insertion at index 2 is
// undone by removing at index 2. The index is right only once later changes to the same
// relationship have been undone.
void RemoveValueUndoGroupItem::perform()
{
    m_object->removeObjectAtIndex(m_index, m_key);
}

void RemoveValueUndoGroupItem::record(const std::shared_ptr<Recorder>& recorder)
{
    // The value serves only this report; removal needs just the index.
    recorder->objectInserted(m_object, m_key, m_index, m_value);
}

InsertValueUndoGroupItem::InsertValueUndoGroupItem(const String& key, const std::shared_ptr<Observable>& object,
                                                   unsigned int index, const std::shared_ptr<Observable>& value)
    : m_key(key)
    , m_object(object)
    , m_index(index)
    , m_value(value)
{
}

void InsertValueUndoGroupItem::perform()
{
    // Puts the object back at its former index, so the order of the relationship is restored too.
    m_object->insertObjectAtIndex(m_value, m_index, m_key);
}

void InsertValueUndoGroupItem::record(const std::shared_ptr<Recorder>& recorder)
{
    // The forward removal is told by index alone; the value is kept for perform().
    recorder->objectRemoved(m_object, m_key, m_index);
}

} // namespace Orbel::Foundation
