// The order of markers: every marker of the document's clip tree, walked from the master clip.
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/MarkerWalk.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Selection/SelectionItemOrder.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/Core/Marker.h"

namespace SelectionPrivate {

using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewClipContainer;
using Orbel::MotionFramework::NewMarker;

namespace {

unsigned int ownMarkerCount(const NewClip& clip)
{
    return static_cast<unsigned int>(clip.markers().size());
}

// Appends a clip's own markers first, then those of its children in order, at any depth. The
// counting and index walks below use the same order; if one changed alone, an index would no
// longer match the place in allItems.
void appendMarkers(const std::shared_ptr<NewClip>& clip, std::vector<std::shared_ptr<NewMarker>>& markers)
{
    markers.insert(markers.end(), clip->markers().begin(), clip->markers().end());
    if (const auto container = std::dynamic_pointer_cast<NewClipContainer>(clip))
        for (const auto& child : container->clips())
            appendMarkers(child, markers);
}

std::shared_ptr<NewClipContainer> masterClip(const DocumentModel& documentModel)
{
    return documentModel.motionModel()->compositedClip();
}

} // namespace

// Counts the container's own markers and those of everything beneath it. A master with 2 markers,
// holding a clip with 1 and a track with 1 whose clip has 3, gives 2 + 1 + 1 + 3 = 7.
unsigned int markerCount(const std::shared_ptr<NewClipContainer>& container)
{
    unsigned int count = ownMarkerCount(*container);
    for (const auto& child : container->clips()) {
        if (const auto inner = std::dynamic_pointer_cast<NewClipContainer>(child))
            count += markerCount(inner);
        else
            count += ownMarkerCount(*child);
    }
    return count;
}

// The index is consumed on the way: each clip passed over takes its marker count off. In the tree
// above, index 4 drops to 2 after the master, 1 after the first clip and 0 after the track's own
// marker, so it names the first marker of the track's clip.
std::shared_ptr<NewMarker> markerAtIndex(const std::shared_ptr<NewClipContainer>& container, unsigned int& index)
{
    const unsigned int own = ownMarkerCount(*container);
    if (index < own)
        return container->markerAtIndex(index);
    index -= own;
    for (const auto& child : container->clips()) {
        if (const auto inner = std::dynamic_pointer_cast<NewClipContainer>(child)) {
            if (auto marker = markerAtIndex(inner, index))
                return marker;
            // The failed inner walk has already taken its whole subtree off the index; subtracting
            // here again would skip markers.
            continue;
        }
        const unsigned int leaf = ownMarkerCount(*child);
        if (index < leaf)
            return child->markerAtIndex(index);
        index -= leaf;
    }
    return nullptr;
}

// The reverse of markerAtIndex: adds to the index the count of every marker that comes before the
// wanted one. The second marker of the track's clip gets 2 + 1 + 1 + 1 = 5.
bool indexOfMarker(const std::shared_ptr<NewClipContainer>& container, const std::shared_ptr<NewMarker>& marker,
                   unsigned int& index)
{
    const unsigned int own = container->indexOfMarker(marker);
    if (own != Orbel::MotionFramework::NOT_FOUND) {
        index += own;
        return true;
    }
    index += ownMarkerCount(*container);
    for (const auto& child : container->clips()) {
        if (const auto inner = std::dynamic_pointer_cast<NewClipContainer>(child)) {
            if (indexOfMarker(inner, marker, index))
                return true;
            // The inner walk has already added the counts of its subtree.
            continue;
        }
        const unsigned int position = child->indexOfMarker(marker);
        if (position != Orbel::MotionFramework::NOT_FOUND) {
            index += position;
            return true;
        }
        index += ownMarkerCount(*child);
    }
    return false;
}

using MarkerOrder = ItemOrder<NewMarker>;

std::uint32_t MarkerOrder::count(const Controller& controller)
{
    return markerCount(masterClip(*documentModel(controller)));
}

// An absent marker gets the count of all markers.
std::uint32_t MarkerOrder::indexOf(const Controller& controller, const Item& item)
{
    // Must start at 0, because indexOfMarker only adds to it.
    unsigned int index = 0;
    indexOfMarker(masterClip(*documentModel(controller)), item, index);
    return index;
}

MarkerOrder::Item MarkerOrder::at(const Controller& controller, std::uint32_t index)
{
    // A copy, since markerAtIndex changes its argument. An index past the last marker gives null.
    unsigned int remaining = index;
    return markerAtIndex(masterClip(*documentModel(controller)), remaining);
}

MarkerOrder::ItemVector MarkerOrder::allItems(const Controller& controller)
{
    ItemVector markers;
    appendMarkers(masterClip(*documentModel(controller)), markers);
    return markers;
}

// The description does not narrow the result.
MarkerOrder::ItemVector MarkerOrder::itemsForDescription(const Controller& controller, const SelectionDescription&)
{
    return allItems(controller);
}

} // namespace SelectionPrivate
