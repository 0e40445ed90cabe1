#pragma once
// Watches a graph of Observable objects from a root down and records every change as an undo item, in
// nested undo groups, with an undo and a redo stack. Undo and redo perform a group through key-value
// coding, and the inverse of each performed item lands in a fresh group on the other stack.
// A failure inside undo or redo closes the fresh group and clears the flags before it leaves, so the
// observer stays usable.
// Thread contract: main thread only; signals are emitted synchronously.
#include <deque>
#include <list>
#include <memory>

#include <boost/any.hpp>
#include <boost/core/noncopyable.hpp>
#include <boost/signals2/signal.hpp>

#include "OrbelFoundation/String.h"

namespace Orbel::Foundation {

class Observable;
class Recorder;
class UndoGroup;
class UndoGroupItem;

class Observer : private boost::noncopyable {
public:
    using Signal = boost::signals2::signal<void()>;

    Observer();
    // Does not unregister itself: the owner calls endObserving on the root first.
    ~Observer();

    // Registers with the object and, recursively, every object of its to-one keys and then of its
    // to-many keys. A null object does nothing.
    void beginObserving(const std::shared_ptr<Observable>& object);
    void endObserving(Observable* object);

    // Called by Observable.
    void attributeWillChange(const String& key, const boost::any& old_value);
    void toOneWillChange(const String& key, const std::shared_ptr<Observable>& old_object);
    void toManyWillInsert(const String& key, unsigned int index);
    void toManyWillRemove(const String& key, unsigned int index, const std::shared_ptr<Observable>& object);
    void attributeDidChange(const String& key, const std::shared_ptr<Observable>& object, const boost::any& old_value,
                            const boost::any& new_value);
    void toOneDidChange(const String& key, const std::shared_ptr<Observable>& object,
                        const std::shared_ptr<Observable>& old_object, const std::shared_ptr<Observable>& new_object);
    void toManyDidInsert(const String& key, const std::shared_ptr<Observable>& object, unsigned int index,
                         const std::shared_ptr<Observable>& inserted_object);
    void toManyDidRemove(const String& key, const std::shared_ptr<Observable>& object, unsigned int index,
                         const std::shared_ptr<Observable>& removed_object);

    // Groups nest; a closed outermost group is pushed onto the undo stack when undoing it would change
    // something (UndoGroup::changesAnything), so a command that changed nothing leaves no step.
    void beginUndoGroup();
    void endUndoGroup();
    // For items made elsewhere (a selection snapshot); a group must be open. An item that changes the
    // graph empties the redo stack at once; one that only puts back a view's state, when its group is kept.
    void addUndoGroupItem(const std::shared_ptr<UndoGroupItem>& item);
    unsigned int groupingLevel() const;

    bool canUndo() const;
    bool canRedo() const;
    bool isUndoing() const;
    bool isRedoing() const;
    // Closes a single open group first, then undoes the newest group.
    void undo();
    void undoNestedGroup();
    void redo();

    // Empties both stacks and resets the flags and the disable count; open groups stay open.
    void removeAllUndoItems();
    // Nests as a count. While disabled no group or item is recorded and recorders hear nothing, but
    // the observed graph is still followed and the change signal still fires.
    void disableUndoRegistration();
    void enableUndoRegistration();

    void addRecorder(const std::shared_ptr<Recorder>& recorder);
    void removeRecorder(const std::shared_ptr<Recorder>& recorder);

    // Fires after a group became current, at every level.
    Signal& beginUndoGroupSignal();
    // Fires once per change notification, after its item was offered.
    Signal& changeSignal();
    // Fires after a group was closed (merged, pushed or dropped).
    Signal& endUndoGroupSignal();

private:
    void addUndoGroupItemToStack(const std::shared_ptr<UndoGroupItem>& item);
    // Opens a group around one change notification; the group is closed even when the body throws.
    template <typename Body>
    void recordChange(const std::shared_ptr<UndoGroupItem>& item, Body body);
    // After a failure: closes the groups opened above the given level.
    void closeGroupsDownTo(unsigned int level);

    Signal m_begin_undo_group_signal;
    Signal m_change_signal;
    Signal m_end_undo_group_signal;
    std::deque<std::shared_ptr<UndoGroup>> m_undo_stack;
    std::deque<std::shared_ptr<UndoGroup>> m_redo_stack;
    std::shared_ptr<UndoGroup> m_current_undo_group;
    bool m_is_undoing;
    bool m_is_redoing;
    int m_disable_count;
    std::list<std::shared_ptr<Recorder>> m_recorders;
};

} // namespace Orbel::Foundation
