// The orders of tracks and of object and audio clips: numbered over the whole document, tracks in the
// master clip's order and the clips of every track of their kind track by track.
#include <algorithm>

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Selection/SelectionChecks.h"
#include "Kinemora/Selection/SelectionItemOrder.h"
#include "Kinemora/Tracks/DocumentTrack.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"

namespace SelectionPrivate {

using Orbel::MotionFramework::NewAudioClip;
using Orbel::MotionFramework::NewClipContainer;
using Orbel::MotionFramework::NewObjectClip;
using Orbel::MotionFramework::NOT_FOUND;

// Tracks.

using TrackOrder = ItemOrder<DocumentTrack>;

bool TrackOrder::isFirstItem(const Controller& controller, const Item& item)
{
    return item && controller.firstItem() && !(item != controller.firstItem());
}

std::uint32_t TrackOrder::count(const Controller& controller)
{
    return static_cast<std::uint32_t>(documentModel(controller)->allTracks().size());
}

std::uint32_t TrackOrder::indexOf(const Controller& controller, const Item& item)
{
    const auto tracks = documentModel(controller)->allTracks();
    for (std::size_t index = 0; index < tracks.size(); ++index)
        if (item && tracks[index] == item)
            return static_cast<std::uint32_t>(index);
    return NOT_FOUND;
}

// Past the end is an error, as for any list.
TrackOrder::Item TrackOrder::at(const Controller& controller, std::uint32_t index)
{
    return documentModel(controller)->allTracks().at(index);
}

TrackOrder::ItemVector TrackOrder::allItems(const Controller& controller)
{
    return documentModel(controller)->allTracks();
}

TrackOrder::ItemVector TrackOrder::itemsForDescription(const Controller& controller, const SelectionDescription&)
{
    return allItems(controller);
}

// Object and audio clips.

namespace {

// The clips of the kind on every track of the role, in the master clip's order; other clips are skipped.
template <typename ClipType>
std::vector<std::shared_ptr<ClipType>> clipsOfTracks(const std::shared_ptr<NewClipContainer>& master, int trackType)
{
    std::vector<std::shared_ptr<ClipType>> clips;
    if (!master)
        return clips;
    for (const auto& child : master->clips()) {
        const auto track = std::dynamic_pointer_cast<NewClipContainer>(child);
        if (!track || track->clipType() != trackType)
            continue;
        for (unsigned int index = 0; index < track->clipCount(); ++index)
            if (auto clip = std::dynamic_pointer_cast<ClipType>(track->clipAtIndex(index)))
                clips.push_back(std::move(clip));
    }
    return clips;
}

// The track role and the select-all check of each kind.
template <typename T>
struct TrackRole;

template <>
struct TrackRole<NewObjectClip> {
    static constexpr int TrackType = DocumentTrack::ObjectTrackType;
    static constexpr const Checks::Check& SelectAllCheck = Checks::SelectAllObjectClipsHasFirst;
};

template <>
struct TrackRole<NewAudioClip> {
    static constexpr int TrackType = DocumentTrack::AudioTrackType;
    static constexpr const Checks::Check& SelectAllCheck = Checks::SelectAllAudioClipsHasFirst;
};

} // namespace

// The clip list of the order: the clips of every track of the role under the master clip that holds
// the first selected clip; empty without a selected clip or when its track or master is gone.
template <typename T>
typename TrackClipItemOrder<T>::ItemVector TrackClipItemOrder<T>::allItems(const Controller& controller)
{
    const auto& items = DefaultItemOrder<T>::selected(controller);
    if (items.empty())
        return {};
    const auto track = (*items.begin())->clipContainer();
    const auto master = track ? track->clipContainer() : nullptr;
    return clipsOfTracks<T>(master, TrackRole<T>::TrackType);
}

template <typename T>
std::uint32_t TrackClipItemOrder<T>::count(const Controller& controller)
{
    return static_cast<std::uint32_t>(allItems(controller).size());
}

template <typename T>
std::uint32_t TrackClipItemOrder<T>::indexOf(const Controller& controller, const Item& item)
{
    const ItemVector list = allItems(controller);
    return static_cast<std::uint32_t>(std::find(list.begin(), list.end(), item) - list.begin());
}

template <typename T>
typename TrackClipItemOrder<T>::Item TrackClipItemOrder<T>::at(const Controller& controller, std::uint32_t index)
{
    const ItemVector list = allItems(controller);
    return index < list.size() ? list[index] : nullptr;
}

template <typename T>
typename TrackClipItemOrder<T>::ItemVector TrackClipItemOrder<T>::itemsForDescription(const Controller& controller,
                                                                                      const SelectionDescription&)
{
    return clipsOfTracks<T>(DefaultItemOrder<T>::documentModel(controller)->motionModel()->compositedClip(),
                            TrackRole<T>::TrackType);
}

// Every clip of the order that lies on a track of a selected clip, keeping the first item.
template <typename T>
void TrackClipItemOrder<T>::selectAllItems(Controller& controller)
{
    const auto items = controller.items();
    if (items.empty())
        return;
    const auto first_item = controller.firstItem();
    Checks::require(first_item != nullptr, TrackRole<T>::SelectAllCheck);
    std::vector<std::shared_ptr<NewClipContainer>> tracks;
    for (const auto& clip : items)
        tracks.push_back(clip->clipContainer());
    for (const auto& clip : allItems(controller))
        if (std::find(tracks.begin(), tracks.end(), clip->clipContainer()) != tracks.end())
            controller.addItem(clip);
    DefaultItemOrder<T>::restoreFirstItem(controller, first_item);
}

template struct TrackClipItemOrder<NewObjectClip>;
template struct TrackClipItemOrder<NewAudioClip>;

} // namespace SelectionPrivate
