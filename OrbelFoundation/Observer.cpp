/*
 * Turns change notifications from a graph of objects into undo items and replays them. A
 * notification opens a group, adds the item that reverses the change, updates which objects are
 * observed, fires the change signal and closes the group. Closing merges the items into the
 * enclosing group or, at the outermost level, hands the group to a stack chosen by the undoing and
 * redoing flags. Undo and redo perform a stored group, whose changes come back through the same
 * notifications and so build the opposite step. The flags must therefore stay set until the fresh
 * group is closed.
 */
#include "OrbelFoundation/Observer.h"

#include <utility>

#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/MainThreadCheck.h"
#include "OrbelFoundation/Observable.h"
#include "OrbelFoundation/UndoGroup.h"
#include "OrbelFoundation/UndoGroupItem.h"

// Checks that mention NULL call DoThrowAt directly: passed through DoThrowCheck, NULL would be
// expanded in the check text.

namespace Orbel::Foundation {

namespace {

// Runs its function when the scope ends, also by an exception.
template <typename Function>
class ScopeExit {
public:
    explicit ScopeExit(Function function)
        : m_function(std::move(function))
    {
    }
    ~ScopeExit() { m_function(); }
    // A copy would run the function a second time.
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Function m_function;
};

} // namespace

Observer::Observer()
    : m_is_undoing(false)
    , m_is_redoing(false)
    , m_disable_count(0)
{
}

Observer::~Observer() = default;

// Walks depth first and registers an object before its children. The graph must be a tree along
// these keys: an object reached twice would be registered twice, and a cycle would never end.
void Observer::beginObserving(const std::shared_ptr<Observable>& object)
{
    if (!object)
        return;
    object->addObserver(this);
    for (const String& key : object->toOneKeys())
        beginObserving(object->objectForKey(key));
    for (const String& key : object->toManyKeys()) {
        const unsigned int count = object->countOfObjects(key);
        for (unsigned int index = 0; index < count; ++index)
            beginObserving(object->objectInObjectsAtIndex(index, key));
    }
}

// Reads the keys and children as they are now, so the subtree must be the same as when it was
// observed; a child that is not registered fails the check in removeObserver.
void Observer::endObserving(Observable* object)
{
    if (!object)
        return;
    object->removeObserver(this);
    for (const String& key : object->toOneKeys())
        endObserving(object->objectForKey(key).get());
    for (const String& key : object->toManyKeys()) {
        const unsigned int count = object->countOfObjects(key);
        for (unsigned int index = 0; index < count; ++index)
            endObserving(object->objectInObjectsAtIndex(index, key).get());
    }
}

void Observer::attributeWillChange(const String&, const boost::any&) {}

void Observer::toOneWillChange(const String&, const std::shared_ptr<Observable>&) {}

void Observer::toManyWillInsert(const String&, unsigned int) {}

void Observer::toManyWillRemove(const String&, unsigned int, const std::shared_ptr<Observable>&) {}

template <typename Body>
void Observer::recordChange(const std::shared_ptr<UndoGroupItem>& item, Body body)
{
    // Noted before opening, so that a failure closes just the groups opened since: inside one
    // command group the level is 1, the new group makes it 2, and the handler closes back to 1.
    const unsigned int level = groupingLevel();
    beginUndoGroup();
    try {
        addUndoGroupItemToStack(item);
        body();
        m_change_signal();
    } catch (...) {
        closeGroupsDownTo(level);
        throw;
    }
    endUndoGroup();
}

void Observer::attributeDidChange(const String& key, const std::shared_ptr<Observable>& object,
                                  const boost::any& old_value, const boost::any& new_value)
{
    recordChange(std::make_shared<AttributeChangedUndoGroupItem>(key, object, old_value, new_value), [] {});
}

void Observer::toOneDidChange(const String& key, const std::shared_ptr<Observable>& object,
                              const std::shared_ptr<Observable>& old_object,
                              const std::shared_ptr<Observable>& new_object)
{
    recordChange(std::make_shared<ObjectChangedUndoGroupItem>(key, object, old_object, new_object), [&] {
        // The old object goes first: if a child belonged to both subtrees, starting with the new
        // one would register it twice, and removeObserver accepts exactly one registration. Either
        // object may be null.
        endObserving(old_object.get());
        beginObserving(new_object);
    });
}

void Observer::toManyDidInsert(const String& key, const std::shared_ptr<Observable>& object, unsigned int index,
                               const std::shared_ptr<Observable>& inserted_object)
{
    // The item is the inverse of the change: an insertion is recorded as a removal at the same
    // index, and toManyDidRemove records an insertion.
    recordChange(std::make_shared<RemoveValueUndoGroupItem>(key, object, index, inserted_object),
                 [&] { beginObserving(inserted_object); });
}

void Observer::toManyDidRemove(const String& key, const std::shared_ptr<Observable>& object, unsigned int index,
                               const std::shared_ptr<Observable>& removed_object)
{
    recordChange(std::make_shared<InsertValueUndoGroupItem>(key, object, index, removed_object),
                 [&] { endObserving(removed_object.get()); });
}

void Observer::beginUndoGroup()
{
    ORBEL_CHECK_MAIN_THREAD("Observer::beginUndoGroup");
    if (m_disable_count != 0)
        return;
    auto group = std::make_shared<UndoGroup>();
    group->m_parent = m_current_undo_group;
    m_current_undo_group = group;
    m_begin_undo_group_signal();
}

void Observer::endUndoGroup()
{
    ORBEL_CHECK_MAIN_THREAD("Observer::endUndoGroup");
    if (m_disable_count != 0)
        return;
    DoThrowAt(ORBEL_SOURCE_NAME, __LINE__, m_current_undo_group != NULL);
    const std::shared_ptr<UndoGroup> group = m_current_undo_group;
    m_current_undo_group = group->m_parent;
    // The closed group may stay on a stack for long; without this it would keep the enclosing
    // group alive.
    group->m_parent.reset();
    // Two attribute changes in one command group each close a group of one item here, leaving the
    // command group with two items in the order of the changes.
    if (m_current_undo_group) {
        auto& parent_items = m_current_undo_group->m_items;
        parent_items.insert(parent_items.end(), group->m_items.begin(), group->m_items.end());
    } else if (m_is_undoing) {
        // Even when empty: the redo stack mirrors every undone group.
        m_redo_stack.push_front(group);
    } else if (m_is_redoing) {
        // A redo that recorded nothing leaves no undo step.
        if (!group->m_items.empty())
            m_undo_stack.push_front(group);
    } else if (group->changesAnything()) {
        // A step that only puts back view states has not yet discarded what could be redone.
        m_redo_stack.clear();
        m_undo_stack.push_front(group);
    }
    m_end_undo_group_signal();
}

void Observer::closeGroupsDownTo(unsigned int level)
{
    // The disable test lets the loop end: while disabled, endUndoGroup returns without lowering
    // the level.
    while (m_disable_count == 0 && groupingLevel() > level)
        endUndoGroup();
}

void Observer::addUndoGroupItem(const std::shared_ptr<UndoGroupItem>& item)
{
    addUndoGroupItemToStack(item);
}

void Observer::addUndoGroupItemToStack(const std::shared_ptr<UndoGroupItem>& item)
{
    ORBEL_CHECK_MAIN_THREAD("Observer::addUndoGroupItemToStack");
    if (m_disable_count != 0)
        return;
    DoThrowAt(ORBEL_SOURCE_NAME, __LINE__, m_current_undo_group != NULL);
    m_current_undo_group->m_items.push_back(item);
    // Walks a copy, so a recorder may add or remove recorders while it is called.
    const std::list<std::shared_ptr<Recorder>> recorders = m_recorders;
    for (const auto& recorder : recorders)
        item->record(recorder);
    // A new change discards what could be redone, as soon as its first item is added.
    if (!m_is_undoing && !m_is_redoing && item->changesObservedGraph())
        m_redo_stack.clear();
}

unsigned int Observer::groupingLevel() const
{
    unsigned int level = 0;
    for (const UndoGroup* group = m_current_undo_group.get(); group; group = group->m_parent.get())
        ++level;
    return level;
}

bool Observer::canUndo() const
{
    // An open group with items counts, because undo closes a single open group before it looks at
    // the stack.
    return !m_undo_stack.empty() || (m_current_undo_group && !m_current_undo_group->m_items.empty());
}

bool Observer::canRedo() const
{
    return !m_redo_stack.empty();
}

bool Observer::isUndoing() const
{
    return m_is_undoing;
}

bool Observer::isRedoing() const
{
    return m_is_redoing;
}

void Observer::undo()
{
    // Deeper nesting is refused: at level 2 nothing is closed and the check below fails.
    if (groupingLevel() == 1)
        endUndoGroup();
    DoThrowAt(ORBEL_SOURCE_NAME, __LINE__, m_current_undo_group == NULL);
    undoNestedGroup();
}

void Observer::undoNestedGroup()
{
    DoThrowAt(ORBEL_SOURCE_NAME, __LINE__, m_current_undo_group == NULL);
    DoThrowCheck(!m_is_undoing && !m_is_redoing);
    if (m_undo_stack.empty())
        return;
    m_is_undoing = true;
    // Clears the flag at the end of the function, after endUndoGroup or closeGroupsDownTo has used
    // it to choose the redo stack.
    const ScopeExit clear_flag([this] { m_is_undoing = false; });
    const std::shared_ptr<UndoGroup> group = m_undo_stack.front();
    m_undo_stack.pop_front();
    beginUndoGroup();
    try {
        group->perform();
    } catch (...) {
        // The inverse of what was performed still reaches the redo stack.
        closeGroupsDownTo(0);
        throw;
    }
    endUndoGroup();
}

void Observer::redo()
{
    DoThrowCheck(!m_is_undoing && !m_is_redoing);
    if (m_redo_stack.empty())
        return;
    const std::shared_ptr<UndoGroup> group = m_redo_stack.front();
    m_redo_stack.pop_front();
    std::shared_ptr<UndoGroup> open_groups;
    // With the open groups set aside, the fresh group has no parent and goes to the undo stack
    // instead of being merged into them. The variable is declared before the scope guard that
    // refers to it, and so outlives it.
    open_groups.swap(m_current_undo_group);
    m_is_redoing = true;
    const ScopeExit restore([this, &open_groups] {
        m_is_redoing = false;
        m_current_undo_group = open_groups;
    });
    beginUndoGroup();
    try {
        group->perform();
    } catch (...) {
        closeGroupsDownTo(0);
        throw;
    }
    endUndoGroup();
}

void Observer::removeAllUndoItems()
{
    m_undo_stack.clear();
    m_redo_stack.clear();
    m_is_undoing = false;
    m_is_redoing = false;
    m_disable_count = 0;
}

void Observer::disableUndoRegistration()
{
    ++m_disable_count;
}

void Observer::enableUndoRegistration()
{
    // An enable must match an earlier disable. Once removeAllUndoItems has reset the count, an
    // enable left over from before fails here.
    DoThrowCheck(m_disable_count > 0);
    --m_disable_count;
}

void Observer::addRecorder(const std::shared_ptr<Recorder>& recorder)
{
    m_recorders.push_back(recorder);
}

void Observer::removeRecorder(const std::shared_ptr<Recorder>& recorder)
{
    m_recorders.remove(recorder);
}

Observer::Signal& Observer::beginUndoGroupSignal()
{
    return m_begin_undo_group_signal;
}

Observer::Signal& Observer::changeSignal()
{
    return m_change_signal;
}

Observer::Signal& Observer::endUndoGroupSignal()
{
    return m_end_undo_group_signal;
}

} // namespace Orbel::Foundation
