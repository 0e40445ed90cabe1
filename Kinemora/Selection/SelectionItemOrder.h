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

// Each kind: its snapshot code, count, index (with the kind's answer for an absent item), the item at
// an index, and the items a snapshot's indexes stand for now.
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

template <>
struct ItemOrder<Orbel::MotionFramework::NewObjectClip> : DefaultItemOrder<Orbel::MotionFramework::NewObjectClip> {
    KINEMORA_SELECTION_ORDER_BASICS(Orbel::MotionFramework::NewObjectClip)
    static constexpr SelectionKind Kind = SelectionKind::ObjectClips;
    static ItemVector allItems(const Controller& controller);
    static void selectAllItems(Controller& controller);
};

template <>
struct ItemOrder<Orbel::MotionFramework::NewAudioClip> : DefaultItemOrder<Orbel::MotionFramework::NewAudioClip> {
    KINEMORA_SELECTION_ORDER_BASICS(Orbel::MotionFramework::NewAudioClip)
    static constexpr SelectionKind Kind = SelectionKind::AudioClips;
    static ItemVector allItems(const Controller& controller);
    static void selectAllItems(Controller& controller);
};

template <>
struct ItemOrder<DocumentTrack> : DefaultItemOrder<DocumentTrack> {
    KINEMORA_SELECTION_ORDER_BASICS(DocumentTrack)
    static constexpr SelectionKind Kind = SelectionKind::Tracks;
    static bool isFirstItem(const Controller& controller, const Item& item);
    static ItemVector allItems(const Controller& controller);
};

template <>
struct ItemOrder<PhotoLayout> : DefaultItemOrder<PhotoLayout> {
    KINEMORA_SELECTION_ORDER_BASICS(PhotoLayout)
    static constexpr SelectionKind Kind = SelectionKind::PhotoLayouts;
    static bool isFirstItem(const Controller& controller, const Item& item);
    static ItemVector allItems(const Controller& controller);
    static boost::shared_ptr<PhotoDocumentTrack> photoTrack(const Controller& controller);
    static std::shared_ptr<Orbel::MotionFramework::NewClip> photoTrackClip(const Controller& controller);
    static std::vector<ClipPtr> representedSequenceClips(const Controller& controller);
    static ClipPtr commonSequenceClip(const Controller& controller);
};

template <>
struct ItemOrder<Orbel::MotionFramework::KeyFrame> : DefaultItemOrder<Orbel::MotionFramework::KeyFrame> {
    KINEMORA_SELECTION_ORDER_BASICS(Orbel::MotionFramework::KeyFrame)
    static constexpr SelectionKind Kind = SelectionKind::KeyFrames;
    static ItemVector allItems(const Controller& controller);
    static boost::shared_ptr<PhotoDocumentTrack> photoTrack(const Controller& controller);
    static std::shared_ptr<Orbel::MotionFramework::NewClip> photoTrackClip(const Controller& controller);
    static std::shared_ptr<Orbel::MotionFramework::NewMotionPath> commonMotionPath(const Controller& controller);
    static std::vector<ClipPtr> representedSequenceClips(const Controller& controller);
    static ClipPtr commonSequenceClip(const Controller& controller);
};

template <>
struct ItemOrder<Orbel::MotionFramework::Segment> : DefaultItemOrder<Orbel::MotionFramework::Segment> {
    KINEMORA_SELECTION_ORDER_BASICS(Orbel::MotionFramework::Segment)
    static constexpr SelectionKind Kind = SelectionKind::Paths;
    static ItemVector allItems(const Controller& controller);
    static boost::shared_ptr<PhotoDocumentTrack> photoTrack(const Controller& controller);
    static std::shared_ptr<Orbel::MotionFramework::NewClip> photoTrackClip(const Controller& controller);
    static std::shared_ptr<Orbel::MotionFramework::NewMotionPath> commonMotionPath(const Controller& controller);
    static std::vector<ClipPtr> representedSequenceClips(const Controller& controller);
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
struct ItemOrder<Orbel::MotionFramework::Transition> : DefaultItemOrder<Orbel::MotionFramework::Transition> {
    KINEMORA_SELECTION_ORDER_BASICS(Orbel::MotionFramework::Transition)
    static constexpr SelectionKind Kind = SelectionKind::Transitions;
    static ItemVector allItems(const Controller& controller);
    static boost::shared_ptr<PhotoDocumentTrack> photoTrack(const Controller& controller);
    static std::shared_ptr<Orbel::MotionFramework::NewClip> photoTrackClip(const Controller& controller);
    static std::shared_ptr<Orbel::MotionFramework::NewMotionPath> commonMotionPath(const Controller& controller);
    static std::vector<ClipPtr> representedSequenceClips(const Controller& controller);
    static ClipPtr commonSequenceClip(const Controller& controller);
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
