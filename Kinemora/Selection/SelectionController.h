#pragma once
// The per-kind half of a selection: the selected items of one kind and the first of them (the anchor),
// with the click, extend, toggle and single-select rules, the rule that only one kind is selected at a
// time, and the ordered views of the items through the kind's absolute order (each index counted anew
// from the document). Instantiated for the eight kinds a selection holds; the kinds differ only in what
// makes two items the same and in how their items are numbered (SelectionItemOrder.h, private).
// Thread contract: main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "Kinemora/Selection/SelectionDescription.h"
#include "Kinemora/Selection/SelectionRange.h"

namespace Orbel::MotionFramework {
class KeyFrame;
class NewAudioClip;
class NewClip;
class NewMarker;
class NewMotionModel;
class NewMotionPath;
class NewObjectClip;
class Segment;
class Transition;
} // namespace Orbel::MotionFramework

class DocumentModel;
class DocumentTrack;
class PhotoDocumentTrack;
struct PhotoLayout;
class Selection;

namespace SelectionPrivate {

// How a selection holds an item of a kind: the model's objects by std::shared_ptr, the track and layout
// handles by boost::shared_ptr.
template <typename T>
struct ItemTraits {
    using Pointer = std::shared_ptr<T>;
};
template <>
struct ItemTraits<DocumentTrack> {
    using Pointer = boost::shared_ptr<DocumentTrack>;
};
template <>
struct ItemTraits<PhotoLayout> {
    using Pointer = boost::shared_ptr<PhotoLayout>;
};

// Objects are the same item when they are the same object, and hash by address.
template <typename T>
struct ItemHash {
    std::size_t operator()(const typename ItemTraits<T>::Pointer& item) const
    {
        return std::hash<const void*>()(item.get());
    }
};
template <typename T>
struct ItemEqual {
    bool operator()(const typename ItemTraits<T>::Pointer& a, const typename ItemTraits<T>::Pointer& b) const
    {
        return a.get() == b.get();
    }
};

// Handles made on demand (tracks, layouts) are the same item when they stand for the same thing, and all
// hash alike so that the equality decides. Segments hash by their clip: every kind's isEqual asks for the
// same clip.
template <>
struct ItemHash<DocumentTrack> {
    std::size_t operator()(const boost::shared_ptr<DocumentTrack>&) const { return 1; }
};
template <>
struct ItemHash<PhotoLayout> {
    std::size_t operator()(const boost::shared_ptr<PhotoLayout>&) const { return 1; }
};
template <>
struct ItemHash<Orbel::MotionFramework::Segment> {
    std::size_t operator()(const std::shared_ptr<Orbel::MotionFramework::Segment>& segment) const;
};
// The same track clip.
template <>
struct ItemEqual<DocumentTrack> {
    bool operator()(const boost::shared_ptr<DocumentTrack>& a, const boost::shared_ptr<DocumentTrack>& b) const;
};
// The same layout group (a group that is gone counts as none).
template <>
struct ItemEqual<PhotoLayout> {
    bool operator()(const boost::shared_ptr<PhotoLayout>& a, const boost::shared_ptr<PhotoLayout>& b) const;
};
// The segments' own isEqual; an empty segment equals only an empty one.
template <>
struct ItemEqual<Orbel::MotionFramework::Segment> {
    bool operator()(const std::shared_ptr<Orbel::MotionFramework::Segment>& a,
                    const std::shared_ptr<Orbel::MotionFramework::Segment>& b) const;
};

template <typename T>
struct ItemOrder;
template <typename T>
struct DefaultItemOrder;

template <typename T>
class SelectionController {
public:
    using Item = typename ItemTraits<T>::Pointer;
    using ItemSet = std::unordered_set<Item, ItemHash<T>, ItemEqual<T>>;
    using ItemVector = std::vector<Item>;
    using PhotoTrackPtr = boost::shared_ptr<PhotoDocumentTrack>;
    using ClipPtr = std::shared_ptr<Orbel::MotionFramework::NewClip>;

    explicit SelectionController(Selection* owner)
        : m_owner(owner)
    {
    }
    // Only as the temporary that copyFrom takes its items from.
    SelectionController(const SelectionController& other) = default;
    SelectionController& operator=(const SelectionController&) = delete;

    // The other's first item and items, with `owner` as the owner; marks nothing.
    void copyFrom(const SelectionController& other, Selection* owner);

    // A copy of the selected items, in no particular order.
    ItemSet items() const { return m_items; }
    std::size_t itemCount() const { return m_items.size(); }
    const Item& firstItem() const { return m_first_item; }

    // Empties the kind without the rule of one kind and without marking the owner.
    void clear();
    // The rule of one kind: when this kind has nothing selected, the owner clears every kind.
    void removeOtherSelections();
    bool containsItem(const Item& item) const;
    // The first item added to an empty kind becomes its first item. An empty item is a failed check.
    void addItem(const Item& item);
    // Removing the first item makes the remaining item of lowest absolute index the first.
    void removeItem(const Item& item);
    void toggleSelectionOfItem(const Item& item);
    // Nothing changes when the item already is the only one; an empty item empties the selection.
    void setSingleSelectedItem(const Item& item);
    // Selects the items from the anchor to the item by absolute index; changes nothing when the model
    // numbers neither of them.
    void extendToItem(const Item& item);
    // The click rule: extend with Shift, toggle with the command key.
    void adjustSelection(const Item& item, bool extend, bool toggle);
    // Before the selected items are deleted: selects the first unselected item after the lowest
    // selected one, else the one before it; true when it selected one.
    bool aboutToClear();
    // Every item of the kind's order (object and audio clips: of the tracks already selected from);
    // keeps the first item. Nothing when the kind has nothing selected.
    void selectAllItems();
    // The selected items in absolute order, as handles of the order.
    ItemVector sortedItems() const;
    // The selected items as one run of absolute indexes; (NOT_FOUND, 0) with gaps or without items.
    SelectionRange selectedItemRange() const;
    // Drops the selected items that are no longer part of the document.
    void validateItems();

    // The kind's absolute order over the document, counted anew on every call.
    std::uint32_t absoluteItemCount() const;
    std::uint32_t absoluteIndexOfItem(const Item& item) const;
    Item itemAtAbsoluteIndex(std::uint32_t index) const;
    ItemVector allItems() const;
    std::uint32_t lowestItemIndex() const;
    // The single item after the highest selected one, or before the lowest; no wrap at the ends.
    void moveForward();
    void moveBackward();
    // Key frames, segments, transitions and layouts: the photo track their order is counted in, found
    // from the selected items; null for the other kinds.
    PhotoTrackPtr photoTrackForCurrentSelection() const;
    std::shared_ptr<Orbel::MotionFramework::NewMotionPath> commonMotionPath() const;
    std::vector<ClipPtr> representedSequenceClips() const;
    ClipPtr commonSequenceClip() const;

    SelectionDescription selectionDescription() const;
    // Nothing when the anchor's index finds no item; indexes without an item are skipped.
    void copyFromSelectionDescription(const SelectionDescription& description);

private:
    friend struct ItemOrder<T>;
    friend struct DefaultItemOrder<T>;

    Selection* m_owner;
    Item m_first_item;
    ItemSet m_items;
};

// Orders sequence clips by their start on their photo tracks; a clip on no photo track counts as
// starting at 0.
struct SequenceClipLess {
    explicit SequenceClipLess(std::shared_ptr<DocumentModel> documentModel);
    bool operator()(const std::shared_ptr<Orbel::MotionFramework::NewClip>& a,
                    const std::shared_ptr<Orbel::MotionFramework::NewClip>& b) const;

    std::shared_ptr<DocumentModel> documentModel;
};

} // namespace SelectionPrivate

// Photo-track handles of the same track clip (boost's own operator compares addresses).
bool operator==(const boost::shared_ptr<PhotoDocumentTrack>& a, const boost::shared_ptr<PhotoDocumentTrack>& b);
