/*
 * Keeps a set of selected items and an anchor in step, and builds the click, extend, move and
 * describe operations on top of them. Changes pass through addItem and removeItem, which first let
 * the owner clear the other kinds, then update the set and the anchor, then notify the owner;
 * clear and copyFrom alone write the state silently. Questions of numbering go to ItemOrder for
 * the kind, and DefaultItemOrder supplies walks built on its count and at. The anchor stands for
 * "this kind has items", so the two fields must be emptied together. Operations that replace the
 * selection gather their new items before asking the owner to clear.
 */
#pragma once
// The rules every kind of selection controller shares. Private to the selection's sources: the one that
// instantiates the controllers includes it.
// Thread contract: main thread only.
#include <algorithm>

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Selection/SelectionChecks.h"
#include "Kinemora/Selection/SelectionItemOrder.h"
#include "MotionFramework/Core/MediaTime.h"

#include <type_traits>

namespace SelectionPrivate {

using Orbel::MotionFramework::NOT_FOUND;

template <typename T>
typename DefaultItemOrder<T>::ItemVector DefaultItemOrder<T>::allItems(const Controller& controller)
{
    ItemVector items;
    const std::uint32_t count = ItemOrder<T>::count(controller);
    for (std::uint32_t index = 0; index < count; ++index)
        items.push_back(ItemOrder<T>::at(controller, index));
    return items;
}

template <typename T>
void DefaultItemOrder<T>::validateItems(Controller& controller)
{
    // Works on a copy, because removeItem changes m_items during the loop. With A, B, C selected
    // and A, C, D in the document, erasing the document's items from the copy leaves B to be
    // removed.
    auto stale = controller.m_items;
    for (const auto& item : ItemOrder<T>::allItems(controller))
        stale.erase(item);
    for (const auto& item : stale)
        controller.removeItem(item);
}

template <typename T>
void DefaultItemOrder<T>::selectAllItems(Controller& controller)
{
    if (controller.m_items.empty())
        return;
    // Held by value, since addItem can replace the anchor: with one item selected, adding its
    // equal from the order leaves the size at 1 and stores the new handle. The saved one is put
    // back after the loop.
    const Item first_item = controller.m_first_item;
    Checks::require(first_item != nullptr, Checks::SelectAllHasFirst);
    for (const auto& item : ItemOrder<T>::allItems(controller))
        controller.addItem(item);
    restoreFirstItem(controller, first_item);
}

template <typename T>
void SelectionController<T>::copyFrom(const SelectionController& other, Selection* owner)
{
    m_first_item = other.m_first_item;
    m_items = other.m_items;
    // The owner comes from the argument, not from the other controller, so later changes notify
    // the selection that now holds the items.
    m_owner = owner;
}

template <typename T>
void SelectionController<T>::clear()
{
    m_items.clear();
    // An anchor left behind would make removeOtherSelections believe the kind still has items, and
    // the next add would leave other kinds selected.
    m_first_item = Item();
}

template <typename T>
void SelectionController<T>::removeOtherSelections()
{
    if (!m_first_item)
        m_owner->removeAllSelections();
}

template <typename T>
bool SelectionController<T>::containsItem(const Item& item) const
{
    return item && m_items.find(item) != m_items.end();
}

template <typename T>
void SelectionController<T>::addItem(const Item& item)
{
    // Must come before the insertion: with no anchor the owner clears every kind, this one
    // included, and would throw the new item away.
    removeOtherSelections();
    Checks::require(item != nullptr, Checks::AddedItemIsSet);
    m_items.insert(item);
    // The size is also 1 when the item equals the only one selected. The set then keeps its old
    // handle while the anchor takes the new one, and the owner is notified all the same.
    if (m_items.size() == 1)
        m_first_item = item;
    m_owner->changed();
}

template <typename T>
void SelectionController<T>::removeItem(const Item& item)
{
    removeOtherSelections();
    if (!containsItem(item))
        return;
    m_items.erase(item);
    if (m_first_item && ItemEqual<T>()(m_first_item, item)) {
        // The item is already erased, so it cannot be chosen again. Removing the anchor at 2 from
        // items at 2, 5 and 7 makes the one at 5 the anchor. After the last item is gone the index
        // is NOT_FOUND and the anchor becomes empty too.
        const std::uint32_t lowest = lowestItemIndex();
        m_first_item = lowest == NOT_FOUND ? Item() : itemAtAbsoluteIndex(lowest);
    }
    m_owner->changed();
}

template <typename T>
void SelectionController<T>::toggleSelectionOfItem(const Item& item)
{
    removeOtherSelections();
    if (containsItem(item))
        removeItem(item);
    else
        addItem(item);
}

template <typename T>
void SelectionController<T>::setSingleSelectedItem(const Item& item)
{
    removeOtherSelections();
    // Returning here avoids a notification for a selection that stays the same. Otherwise the old
    // items go first, so that addItem sees an empty kind and makes the item the anchor.
    if (item && m_items.size() == 1 && ItemEqual<T>()(*m_items.begin(), item))
        return;
    m_owner->removeAllSelections();
    if (item)
        addItem(item);
}

template <typename T>
void SelectionController<T>::extendToItem(const Item& item)
{
    if (!item)
        return;
    // Without an anchor the item serves as both ends, and the range is that one item.
    const Item anchor = m_first_item ? m_first_item : item;
    const ItemVector all = allItems();
    const std::uint32_t from = absoluteIndexOfItem(anchor);
    const std::uint32_t to = absoluteIndexOfItem(item);
    // An item the model does not number (not found, or the count for the clip kinds) extends nothing.
    if (from >= all.size() || to >= all.size())
        return;
    ItemVector range;
    // Walking from the anchor towards the item adds the anchor first, so it stays the first item
    // after the clearing. With the anchor at 5 and the item at 2, the items are added as 5, 4, 3,
    // 2. The signed 64-bit index lets the step be negative, and the test after the push includes
    // both ends.
    const int step = from <= to ? 1 : -1;
    for (std::int64_t index = from;; index += step) {
        range.push_back(all[static_cast<std::size_t>(index)]);
        if (index == to)
            break;
    }
    m_owner->removeAllSelections();
    for (const auto& each : range)
        addItem(each);
}

template <typename T>
void SelectionController<T>::adjustSelection(const Item& item, bool extend, bool toggle)
{
    removeOtherSelections();
    // This is the count before the click, and the last test relies on that: with one item selected
    // beforehand, both a repeated click and a swap to another item reach the final notification.
    const std::size_t count = m_items.size();
    // Toggle wins over extend. When the order reports the item as the first one, the click falls
    // through to the rules below, so a plain toggle click on the anchor of several items leaves
    // just that item selected.
    if (toggle && !ItemOrder<T>::isFirstItem(*this, item)) {
        toggleSelectionOfItem(item);
        return;
    }
    if (count != 0 && extend) {
        extendToItem(item);
        return;
    }
    const bool alreadyOnly = count == 1 && containsItem(item);
    if (!alreadyOnly) {
        m_owner->removeAllSelections();
        addItem(item);
    }
    // A click on the only selected item still notifies.
    if (count == 1 && containsItem(item))
        m_owner->changed();
}

template <typename T>
bool SelectionController<T>::aboutToClear()
{
    Checks::require(m_items.empty() || m_first_item != nullptr, Checks::AboutToClearHasFirst);
    if (m_items.empty()) {
        clear();
        return false;
    }
    const std::uint32_t lowest = lowestItemIndex();
    if (lowest == NOT_FOUND) {
        clear();
        return false;
    }
    const ItemVector all = allItems();
    // Nothing below the lowest index is selected, so the search starts there and takes the first
    // gap. With 2, 3 and 5 selected out of seven items, it picks 4.
    for (std::size_t index = lowest; index < all.size(); ++index)
        if (!containsItem(all[index])) {
            setSingleSelectedItem(all[index]);
            return true;
        }
    // The condition tests before it decrements, so the unsigned index runs from lowest - 1 down to
    // 0 and does not run at all for 0. With 5 and 6 selected out of seven items, it picks 4.
    for (std::size_t index = std::min<std::size_t>(lowest, all.size()); index-- > 0;)
        if (!containsItem(all[index])) {
            setSingleSelectedItem(all[index]);
            return true;
        }
    // Every item of the order is selected, so no neighbour remains to take over.
    clear();
    return false;
}

template <typename T>
void SelectionController<T>::selectAllItems()
{
    ItemOrder<T>::selectAllItems(*this);
}

template <typename T>
typename SelectionController<T>::ItemVector SelectionController<T>::sortedItems() const
{
    ItemVector sorted;
    if (!m_first_item)
        return sorted;
    // Selected items the order no longer holds are left out, so the result can be shorter than
    // itemCount.
    for (const auto& item : allItems())
        if (containsItem(item))
            sorted.push_back(item);
    return sorted;
}

template <typename T>
SelectionRange SelectionController<T>::selectedItemRange() const
{
    const SelectionRange none{NOT_FOUND, 0};
    if (!m_first_item)
        return none;
    SelectionRange range = none;
    bool first = true;
    for (const auto& item : m_items) {
        const std::uint32_t index = absoluteIndexOfItem(item);
        Checks::require(index != NOT_FOUND, Checks::RangeItemNumbered);
        if (first) {
            range = {index, 1};
            first = false;
            continue;
        }
        // The end is taken before the location is lowered, as it is derived from the old location.
        // Indexes 4, 2, 3 give (4, 1), then (2, 3), and stay (2, 3).
        const std::uint32_t end = std::max(range.location + range.length, index + 1);
        range.location = std::min(range.location, index);
        range.length = end - range.location;
    }
    // Distinct indexes fill their span exactly when there is no gap: 2 and 4 span three places for
    // two items, so they give no range.
    return range.length == m_items.size() ? range : none;
}

template <typename T>
void SelectionController<T>::validateItems()
{
    ItemOrder<T>::validateItems(*this);
}

template <typename T>
std::uint32_t SelectionController<T>::absoluteItemCount() const
{
    return ItemOrder<T>::count(*this);
}

template <typename T>
std::uint32_t SelectionController<T>::absoluteIndexOfItem(const Item& item) const
{
    return ItemOrder<T>::indexOf(*this, item);
}

template <typename T>
typename SelectionController<T>::Item SelectionController<T>::itemAtAbsoluteIndex(std::uint32_t index) const
{
    return ItemOrder<T>::at(*this, index);
}

template <typename T>
typename SelectionController<T>::ItemVector SelectionController<T>::allItems() const
{
    return ItemOrder<T>::allItems(*this);
}

template <typename T>
std::uint32_t SelectionController<T>::lowestItemIndex() const
{
    Checks::require(m_items.empty() || m_first_item != nullptr, Checks::LowestHasFirst);
    const std::uint32_t count = absoluteItemCount();
    // Starting at the count means an absent item numbered with the count does not lower the
    // result. When no item lowers it, or none is selected, the answer is NOT_FOUND.
    std::uint32_t lowest = count;
    for (const auto& item : m_items)
        lowest = std::min(lowest, absoluteIndexOfItem(item));
    return lowest == count ? NOT_FOUND : lowest;
}

template <typename T>
void SelectionController<T>::moveForward()
{
    if (m_items.empty())
        return;
    Checks::require(m_items.empty() || m_first_item != nullptr, Checks::ForwardHasFirst);
    std::uint32_t max_index = 0;
    for (const auto& item : m_items)
        max_index = std::max(max_index, absoluteIndexOfItem(item));
    // NOT_FOUND is ruled out before adding 1. Of five items, a selection of 1 and 3 moves to 4,
    // while one containing 4 stays, as 5 is not below the count. A selected item numbered with the
    // count also stops the move.
    if (max_index == NOT_FOUND || max_index + 1 >= absoluteItemCount())
        return;
    const Item next = itemAtAbsoluteIndex(max_index + 1);
    Checks::require(next != nullptr, Checks::ForwardItemExists);
    setSingleSelectedItem(next);
    Checks::require(m_items.size() == 1, Checks::ForwardSelectsOne);
    validateItems();
    Checks::require(m_items.size() == 1, Checks::ForwardStaysOne);
}

template <typename T>
void SelectionController<T>::moveBackward()
{
    if (m_items.empty())
        return;
    Checks::require(m_items.empty() || m_first_item != nullptr, Checks::BackwardHasFirst);
    const std::uint32_t min_index = lowestItemIndex();
    // At 0 there is nothing before the selection, and subtracting 1 would wrap around.
    if (min_index == 0 || min_index == NOT_FOUND)
        return;
    const Item previous = itemAtAbsoluteIndex(min_index - 1);
    Checks::require(previous != nullptr, Checks::BackwardItemExists);
    setSingleSelectedItem(previous);
    Checks::require(m_items.size() == 1, Checks::BackwardSelectsOne);
    validateItems();
    Checks::require(m_items.size() == 1, Checks::BackwardStaysOne);
}

template <typename T>
typename SelectionController<T>::PhotoTrackPtr SelectionController<T>::photoTrackForCurrentSelection() const
{
    return ItemOrder<T>::photoTrack(*this);
}

template <typename T>
std::shared_ptr<Orbel::MotionFramework::NewMotionPath> SelectionController<T>::commonMotionPath() const
{
    return ItemOrder<T>::commonMotionPath(*this);
}

template <typename T>
std::vector<typename SelectionController<T>::ClipPtr> SelectionController<T>::representedSequenceClips() const
{
    return ItemOrder<T>::representedSequenceClips(*this);
}

template <typename T>
typename SelectionController<T>::ClipPtr SelectionController<T>::commonSequenceClip() const
{
    return ItemOrder<T>::commonSequenceClip(*this);
}

// Kinds whose index of an item is the place of its first equal in allItems: one walk of allItems numbers a
// whole selection, where an index per item would walk the track once for each (an import selects every
// new photo's segment).
template <typename T>
struct NumberedByAllItems : std::false_type {
};
// A kind belongs here only while its indexOf returns the first equal place in allItems. Otherwise
// a single item and the same item among several would be described by different indexes.
template <>
struct NumberedByAllItems<Orbel::MotionFramework::Segment> : std::true_type {
};

template <typename T>
SelectionDescription SelectionController<T>::selectionDescription() const
{
    SelectionDescription description;
    description.kind = static_cast<std::int32_t>(ItemOrder<T>::Kind);
    description.photoTrackClip = ItemOrder<T>::photoTrackClip(*this);
    // The anchor's index is recorded as its item passes. Without a matching anchor, anchor_index
    // keeps its default.
    const auto add = [&](const Item& item, std::uint32_t index) {
        description.indexes.push_back(index);
        if (m_first_item && ItemEqual<T>()(item, m_first_item))
            description.anchor_index = index;
    };
    ItemSet unnumbered = m_items;
    if constexpr (NumberedByAllItems<T>::value) {
        if (m_items.size() > 1) {
            const ItemVector all = ItemOrder<T>::allItems(*this);
            // Erasing an item at its first match keeps a later equal from numbering it twice, and
            // the walk ends once all are numbered. The item is added before the erase, since found
            // refers to the element being destroyed.
            for (std::size_t at = 0; at < all.size() && !unnumbered.empty(); ++at) {
                const auto found = unnumbered.find(all[at]);
                if (found == unnumbered.end())
                    continue;
                add(*found, static_cast<std::uint32_t>(at));
                unnumbered.erase(found);
            }
        }
    }
    // Items the order no longer holds get the kind's answer for an absent item.
    for (const auto& item : unnumbered)
        add(item, absoluteIndexOfItem(item));
    return description;
}

template <typename T>
void SelectionController<T>::copyFromSelectionDescription(const SelectionDescription& description)
{
    const ItemVector all = ItemOrder<T>::itemsForDescription(*this, description);
    const auto lookup = [&all](std::uint32_t index) { return index < all.size() ? all[index] : Item(); };
    const Item anchor = lookup(description.anchor_index);
    if (!anchor)
        return;
    // The anchor is selected first so that addItem keeps it as the first item whatever the order
    // of the indexes. With five items, anchor 3 and indexes 1, 3, 9, the result is 3 and 1 with 3
    // as anchor; 9 finds nothing.
    setSingleSelectedItem(anchor);
    for (const std::uint32_t index : description.indexes)
        if (const Item item = lookup(index))
            addItem(item);
}

} // namespace SelectionPrivate
