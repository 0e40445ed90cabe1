#pragma once
// What the kinds of a selection do differently: how their items are numbered over the document, the
// photo track their order is confined to, the clips they stand for, and where a snapshot's indexes are
// looked up. Private to the selection's sources.
// Thread contract: main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "Kinemora/Selection/Selection.h"

namespace SelectionPrivate {

// The answers every kind shares unless its order says otherwise.
template <typename T>
struct DefaultItemOrder {
    using Controller = SelectionController<T>;
    using Item = typename Controller::Item;
    using ItemVector = typename Controller::ItemVector;
    using ClipPtr = typename Controller::ClipPtr;

    static const typename Controller::ItemSet& selected(const Controller& controller) { return controller.m_items; }
    static const Selection& owner(const Controller& controller) { return *controller.m_owner; }
    static const std::shared_ptr<DocumentModel>& documentModel(const Controller& controller)
    {
        return controller.m_owner->documentModel();
    }
    // Puts the first item back after adding items and marks the selection changed.
    static void restoreFirstItem(Controller& controller, const Item& first)
    {
        controller.m_first_item = first;
        controller.m_owner->changed();
    }

    // The click rule's test for the anchor: the same object.
    static bool isFirstItem(const Controller& controller, const Item& item)
    {
        return item.get() == controller.m_first_item.get();
    }
    // The items at every index below the count.
    static ItemVector allItems(const Controller& controller);
    static boost::shared_ptr<PhotoDocumentTrack> photoTrack(const Controller&) { return {}; }
    static std::shared_ptr<Orbel::MotionFramework::NewMotionPath> commonMotionPath(const Controller&) { return {}; }
    static std::vector<ClipPtr> representedSequenceClips(const Controller&) { return {}; }
    static ClipPtr commonSequenceClip(const Controller&) { return {}; }
    // Removes the selected items that the kind's order no longer holds.
    static void validateItems(Controller& controller);
    // Adds every item of the order and keeps the first item.
    static void selectAllItems(Controller& controller);
    // The track clip a snapshot's indexes are counted in; none for kinds numbered over the document.
    static std::shared_ptr<Orbel::MotionFramework::NewClip> photoTrackClip(const Controller&) { return {}; }
};

// What every order answers: the count, index (with the kind's answer for an absent item), the item at an
// index, and the items a snapshot's indexes stand for now.
#define KINEMORA_SELECTION_ORDER_BASICS(T)                                                                             \
    using Base = DefaultItemOrder<T>;                                                                                  \
    using typename Base::Controller;                                                                                   \
    using typename Base::Item;                                                                                         \
    using typename Base::ItemVector;                                                                                   \
    using typename Base::ClipPtr;                                                                                      \
    static std::uint32_t count(const Controller& controller);                                                          \
    static std::uint32_t indexOf(const Controller& controller, const Item& item);                                      \
    static Item at(const Controller& controller, std::uint32_t index);                                                 \
    static ItemVector itemsForDescription(const Controller& controller, const SelectionDescription& description);

// The kinds counted within the photo track of the selection (key frames, path segments, transitions and
// photo layouts): their count, indexes and items are those of that track; none without one.
template <typename T>
struct PhotoTrackItemOrder : DefaultItemOrder<T> {
    KINEMORA_SELECTION_ORDER_BASICS(T)
    static ItemVector allItems(const Controller& controller);
    static std::shared_ptr<Orbel::MotionFramework::NewClip> photoTrackClip(const Controller& controller);
};

// The kinds whose every item lies in one sequence clip, the one the kind's sequenceClipOf names (key
// frames, path segments, transitions): the photo track is that of the first selected item whose clip
// lies on one, and the common motion path the clip of the first item when every selected item lies in it.
template <typename T>
struct SequenceClipItemOrder : PhotoTrackItemOrder<T> {
    using typename DefaultItemOrder<T>::Controller;
    using typename DefaultItemOrder<T>::ClipPtr;

    static boost::shared_ptr<PhotoDocumentTrack> photoTrack(const Controller& controller);
    static std::shared_ptr<Orbel::MotionFramework::NewMotionPath> commonMotionPath(const Controller& controller);
    // The selected items' clips, distinct and sorted by start time; the one clip they all lie in, else null.
    static std::vector<ClipPtr> representedSequenceClips(const Controller& controller);
    static ClipPtr commonSequenceClip(const Controller& controller);
};

// Object and audio clips: numbered over the tracks of their role under the master clip that holds the
// first selected clip, track by track; select all adds the clips on the tracks of the selected ones.
template <typename T>
struct TrackClipItemOrder : DefaultItemOrder<T> {
    KINEMORA_SELECTION_ORDER_BASICS(T)
    static ItemVector allItems(const Controller& controller);
    static void selectAllItems(Controller& controller);
};

template <>
struct ItemOrder<Orbel::MotionFramework::NewObjectClip> : TrackClipItemOrder<Orbel::MotionFramework::NewObjectClip> {
    static constexpr SelectionKind Kind = SelectionKind::ObjectClips;
};

template <>
struct ItemOrder<Orbel::MotionFramework::NewAudioClip> : TrackClipItemOrder<Orbel::MotionFramework::NewAudioClip> {
    static constexpr SelectionKind Kind = SelectionKind::AudioClips;
};

template <>
struct ItemOrder<DocumentTrack> : DefaultItemOrder<DocumentTrack> {
    KINEMORA_SELECTION_ORDER_BASICS(DocumentTrack)
    static constexpr SelectionKind Kind = SelectionKind::Tracks;
    static bool isFirstItem(const Controller& controller, const Item& item);
    static ItemVector allItems(const Controller& controller);
};

template <>
struct ItemOrder<PhotoLayout> : PhotoTrackItemOrder<PhotoLayout> {
    static constexpr SelectionKind Kind = SelectionKind::PhotoLayouts;
    static bool isFirstItem(const Controller& controller, const Item& item);
    static boost::shared_ptr<PhotoDocumentTrack> photoTrack(const Controller& controller);
    static std::vector<ClipPtr> representedSequenceClips(const Controller& controller);
    static ClipPtr commonSequenceClip(const Controller& controller);
};

template <>
struct ItemOrder<Orbel::MotionFramework::KeyFrame> : SequenceClipItemOrder<Orbel::MotionFramework::KeyFrame> {
    static constexpr SelectionKind Kind = SelectionKind::KeyFrames;
    static ClipPtr sequenceClipOf(const Controller& controller, const Item& item);
};

template <>
struct ItemOrder<Orbel::MotionFramework::Segment> : SequenceClipItemOrder<Orbel::MotionFramework::Segment> {
    static constexpr SelectionKind Kind = SelectionKind::Paths;
    static ClipPtr sequenceClipOf(const Controller& controller, const Item& item);
    // The clips of the track's paths that hold a selected path, in the track's order.
    static std::vector<ClipPtr> representedSequenceClips(const Controller& controller);
    // The clip of the first item when every selected path lies in it; else null.
    static ClipPtr commonSequenceClip(const Controller& controller);
    static void validateItems(Controller& controller);
};

template <>
struct ItemOrder<Orbel::MotionFramework::NewMarker> : DefaultItemOrder<Orbel::MotionFramework::NewMarker> {
    KINEMORA_SELECTION_ORDER_BASICS(Orbel::MotionFramework::NewMarker)
    static constexpr SelectionKind Kind = SelectionKind::Markers;
    static ItemVector allItems(const Controller& controller);
};

template <>
struct ItemOrder<Orbel::MotionFramework::Transition> : SequenceClipItemOrder<Orbel::MotionFramework::Transition> {
    static constexpr SelectionKind Kind = SelectionKind::Transitions;
    static ClipPtr sequenceClipOf(const Controller& controller, const Item& item);
};

#undef KINEMORA_SELECTION_ORDER_BASICS

// The photo track of the document whose track clip is `trackClip`; for a snapshot that names no track,
// the document's first photo track; null when the named track is no longer in the document.
boost::shared_ptr<PhotoDocumentTrack> photoTrackForDescription(const DocumentModel& documentModel,
                                                               const SelectionDescription& description);

// Distinct clips in their first order, sorted by start time on their photo tracks.
std::vector<std::shared_ptr<Orbel::MotionFramework::NewClip>>
sortedDistinctClips(const std::shared_ptr<DocumentModel>& documentModel,
                    std::vector<std::shared_ptr<Orbel::MotionFramework::NewClip>> clips);

} // namespace SelectionPrivate
