#include "Kinemora/Selection/Selection.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/SelectionItemOrder.h"
#include "Kinemora/Selection/SelectionKinds.h"
#include "Kinemora/Tracks/DocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"

namespace {

template <typename T>
using ItemOf = typename SelectionPrivate::SelectionController<T>::Item;

template <typename T>
void adjust(Selection& selection, SelectionPrivate::SelectionController<T>& controller, const ItemOf<T>& item,
            bool extend, bool toggle)
{
    inChangeBracket(selection, [&] { controller.adjustSelection(item, extend, toggle); });
}

template <typename T>
void extend(Selection& selection, SelectionPrivate::SelectionController<T>& controller, const ItemOf<T>& item)
{
    inChangeBracket(selection, [&] {
        if (controller.firstItem())
            controller.extendToItem(item);
    });
}

template <typename T>
void toggle(Selection& selection, SelectionPrivate::SelectionController<T>& controller, const ItemOf<T>& item)
{
    inChangeBracket(selection, [&] { controller.toggleSelectionOfItem(item); });
}

template <typename T>
void single(Selection& selection, SelectionPrivate::SelectionController<T>& controller, const ItemOf<T>& item)
{
    inChangeBracket(selection, [&] { controller.setSingleSelectedItem(item); });
}

// Clears everything, single-selects the first element and toggles the rest, in order.
template <typename T, typename Items>
void setList(Selection& selection, SelectionPrivate::SelectionController<T>& controller, const Items& items)
{
    inChangeBracket(selection, [&] {
        selection.removeAllSelections();
        bool first = true;
        for (const auto& item : items) {
            if (first)
                controller.setSingleSelectedItem(item);
            else
                controller.toggleSelectionOfItem(item);
            first = false;
        }
    });
}

template <typename T>
bool contains(const SelectionPrivate::SelectionController<T>& controller, const ItemOf<T>& item)
{
    return controller.firstItem() && controller.containsItem(item);
}

template <typename T>
typename SelectionPrivate::SelectionController<T>::ItemSet
selected(const SelectionPrivate::SelectionController<T>& controller)
{
    return controller.firstItem() ? controller.items() : typename SelectionPrivate::SelectionController<T>::ItemSet();
}

template <typename T>
ItemOf<T> onlyItem(const SelectionPrivate::SelectionController<T>& controller)
{
    return controller.firstItem() && controller.itemCount() == 1 ? controller.firstItem() : ItemOf<T>();
}

template <typename T>
SelectionRange rangeOf(const SelectionPrivate::SelectionController<T>& controller)
{
    return controller.firstItem() ? controller.selectedItemRange() : SelectionRange{0, 0};
}

} // namespace

Selection::Selection(std::shared_ptr<DocumentModel> documentModel)
    : m_document_model(std::move(documentModel))
    , m_object_clips(this)
    , m_audio_clips(this)
    , m_tracks(this)
    , m_photo_layouts(this)
    , m_key_frames(this)
    , m_segments(this)
    , m_transitions(this)
    , m_markers(this)
{
}

Selection::Selection(const std::shared_ptr<Selection>& other)
    : Selection(other->m_document_model)
{
    m_object_clips.copyFrom(other->m_object_clips, this);
    m_audio_clips.copyFrom(other->m_audio_clips, this);
    m_tracks.copyFrom(other->m_tracks, this);
    m_photo_layouts.copyFrom(other->m_photo_layouts, this);
    m_key_frames.copyFrom(other->m_key_frames, this);
    m_segments.copyFrom(other->m_segments, this);
    m_transitions.copyFrom(other->m_transitions, this);
    m_markers.copyFrom(other->m_markers, this);
}

Selection::~Selection() = default;

void Selection::copyFrom(const std::shared_ptr<Selection>& other)
{
    inChangeBracket(*this, [&] {
        // Each from a copy, so that copying from this selection itself is harmless.
        m_object_clips.copyFrom(Controller<Orbel::MotionFramework::NewObjectClip>(other->m_object_clips), this);
        m_audio_clips.copyFrom(Controller<Orbel::MotionFramework::NewAudioClip>(other->m_audio_clips), this);
        m_tracks.copyFrom(Controller<DocumentTrack>(other->m_tracks), this);
        m_photo_layouts.copyFrom(Controller<PhotoLayout>(other->m_photo_layouts), this);
        m_key_frames.copyFrom(Controller<Orbel::MotionFramework::KeyFrame>(other->m_key_frames), this);
        m_segments.copyFrom(Controller<Orbel::MotionFramework::Segment>(other->m_segments), this);
        m_transitions.copyFrom(Controller<Orbel::MotionFramework::Transition>(other->m_transitions), this);
        m_markers.copyFrom(Controller<Orbel::MotionFramework::NewMarker>(other->m_markers), this);
        changed();
    });
}

std::shared_ptr<Orbel::MotionFramework::NewMotionModel> Selection::motionModel() const
{
    return m_document_model->motionModel();
}

void Selection::beginChanges()
{
    if (m_batch_depth == 0)
        m_dirty = false;
    ++m_batch_depth;
}

void Selection::endChanges()
{
    --m_batch_depth;
    if (m_batch_depth == 0 && m_dirty)
        changedSignal();
}

void Selection::changed()
{
    m_dirty = true;
}

void Selection::sendChanged()
{
    changedSignal();
}

SelectionKind Selection::selectedKind() const
{
    SelectionKind kind = SelectionKind::None;
    forSelectedKind([&kind](const auto& controller) {
        using Kind = typename std::decay_t<decltype(controller)>::Item::element_type;
        kind = SelectionPrivate::ItemOrder<Kind>::Kind;
    });
    return kind;
}

void Selection::adjustSelectionUsingObjectClip(const ObjectClipPtr& item, bool extend, bool toggle)
{
    adjust(*this, m_object_clips, item, extend, toggle);
}

void Selection::adjustSelectionUsingAudioClip(const AudioClipPtr& item, bool extend, bool toggle)
{
    adjust(*this, m_audio_clips, item, extend, toggle);
}

void Selection::adjustSelectionUsingTrack(const TrackPtr& item, bool extend, bool toggle)
{
    adjust(*this, m_tracks, item, extend, toggle);
}

void Selection::adjustSelectionUsingPhotoLayout(const PhotoLayoutPtr& item, bool extend, bool toggle)
{
    adjust(*this, m_photo_layouts, item, extend, toggle);
}

void Selection::adjustSelectionUsingKeyFrame(const KeyFramePtr& item, bool extend, bool toggle)
{
    adjust(*this, m_key_frames, item, extend, toggle);
}

void Selection::adjustSelectionUsingSegment(const SegmentPtr& item, bool extend, bool toggle)
{
    adjust(*this, m_segments, item, extend, toggle);
}

void Selection::adjustSelectionUsingMarker(const MarkerPtr& item, bool extend, bool toggle)
{
    adjust(*this, m_markers, item, extend, toggle);
}

void Selection::adjustSelectionUsingTransition(const TransitionPtr& item, bool extend, bool toggle)
{
    adjust(*this, m_transitions, item, extend, toggle);
}

void Selection::extendSelectionToObjectClip(const ObjectClipPtr& item)
{
    extend(*this, m_object_clips, item);
}

void Selection::extendSelectionToAudioClip(const AudioClipPtr& item)
{
    extend(*this, m_audio_clips, item);
}

void Selection::extendSelectionToTrack(const TrackPtr& item)
{
    extend(*this, m_tracks, item);
}

void Selection::extendSelectionToPhotoLayout(const PhotoLayoutPtr& item)
{
    extend(*this, m_photo_layouts, item);
}

void Selection::extendSelectionToSegment(const SegmentPtr& item)
{
    extend(*this, m_segments, item);
}

void Selection::toggleSelectionOfObjectClip(const ObjectClipPtr& item)
{
    toggle(*this, m_object_clips, item);
}

void Selection::toggleSelectionOfAudioClip(const AudioClipPtr& item)
{
    toggle(*this, m_audio_clips, item);
}

void Selection::toggleSelectionOfKeyFrame(const KeyFramePtr& item)
{
    toggle(*this, m_key_frames, item);
}

void Selection::toggleSelectionOfTransition(const TransitionPtr& item)
{
    toggle(*this, m_transitions, item);
}

void Selection::toggleSelectionOfSegment(const SegmentPtr& item)
{
    toggle(*this, m_segments, item);
}

void Selection::toggleSelectionOfMarker(const MarkerPtr& item)
{
    toggle(*this, m_markers, item);
}

void Selection::setSingleSelectedObjectClip(const ObjectClipPtr& item)
{
    single(*this, m_object_clips, item);
}

void Selection::setSingleSelectedAudioClip(const AudioClipPtr& item)
{
    single(*this, m_audio_clips, item);
}

void Selection::setSingleSelectedTrack(const TrackPtr& item)
{
    single(*this, m_tracks, item);
}

void Selection::setSingleSelectedPhotoLayout(const PhotoLayoutPtr& item)
{
    single(*this, m_photo_layouts, item);
}

void Selection::setSingleSelectedKeyFrame(const KeyFramePtr& item)
{
    single(*this, m_key_frames, item);
}

void Selection::setSingleSelectedSegment(const SegmentPtr& item)
{
    single(*this, m_segments, item);
}

void Selection::setSingleSelectedMarker(const MarkerPtr& item)
{
    single(*this, m_markers, item);
}

void Selection::setSingleSelectedTransition(const TransitionPtr& item)
{
    single(*this, m_transitions, item);
}

void Selection::setSelectedTracks(std::vector<TrackPtr> items)
{
    setList(*this, m_tracks, items);
}

void Selection::setSelectedPhotoLayouts(const std::list<PhotoLayoutPtr>& items)
{
    setList(*this, m_photo_layouts, items);
}

void Selection::setSelectedTransitions(std::vector<TransitionPtr> items)
{
    setList(*this, m_transitions, items);
}

void Selection::setSelectedSegments(std::vector<SegmentPtr> items)
{
    setList(*this, m_segments, items);
}

void Selection::setSelectedMarkers(std::vector<MarkerPtr> items)
{
    setList(*this, m_markers, items);
}

bool Selection::selectionContainsObjectClip(const ObjectClipPtr& item) const
{
    return contains(m_object_clips, item);
}

bool Selection::selectionContainsAudioClip(const AudioClipPtr& item) const
{
    return contains(m_audio_clips, item);
}

bool Selection::selectionContainsTrack(const TrackPtr& item) const
{
    return contains(m_tracks, item);
}

bool Selection::selectionContainsPhotoLayout(const PhotoLayoutPtr& item) const
{
    return contains(m_photo_layouts, item);
}

bool Selection::selectionContainsKeyFrame(const KeyFramePtr& item) const
{
    return contains(m_key_frames, item);
}

bool Selection::selectionContainsSegment(const SegmentPtr& item) const
{
    return contains(m_segments, item);
}

bool Selection::selectionContainsMarker(const MarkerPtr& item) const
{
    return contains(m_markers, item);
}

bool Selection::selectionContainsTransition(const TransitionPtr& item) const
{
    return contains(m_transitions, item);
}

Selection::ObjectClipSet Selection::selectedObjectClips() const
{
    return selected(m_object_clips);
}

Selection::AudioClipSet Selection::selectedAudioClips() const
{
    return selected(m_audio_clips);
}

Selection::TrackSet Selection::selectedTracks() const
{
    return selected(m_tracks);
}

Selection::PhotoLayoutSet Selection::selectedPhotoLayouts() const
{
    return selected(m_photo_layouts);
}

Selection::KeyFrameSet Selection::selectedKeyFrames() const
{
    return selected(m_key_frames);
}

Selection::SegmentSet Selection::selectedSegments() const
{
    return selected(m_segments);
}

Selection::MarkerSet Selection::selectedMarkers() const
{
    return selected(m_markers);
}

Selection::TransitionSet Selection::selectedTransitions() const
{
    return selected(m_transitions);
}

Selection::ObjectClipPtr Selection::singleSelectedObjectClip() const
{
    return onlyItem(m_object_clips);
}

Selection::AudioClipPtr Selection::singleSelectedAudioClip() const
{
    return onlyItem(m_audio_clips);
}

Selection::SegmentPtr Selection::singleSelectedSegment() const
{
    return onlyItem(m_segments);
}

Selection::MarkerPtr Selection::singleSelectedMarker() const
{
    return onlyItem(m_markers);
}

Selection::KeyFramePtr Selection::singleSelectedKeyFrame() const
{
    return onlyItem(m_key_frames);
}

Selection::KeyFramePtr Selection::firstKeyFrame() const
{
    return m_key_frames.firstItem();
}

Selection::SegmentPtr Selection::firstSegment() const
{
    return m_segments.firstItem();
}

Selection::TransitionPtr Selection::firstTransition() const
{
    return m_transitions.firstItem();
}

SelectionRange Selection::selectedKeyFrameRange() const
{
    return rangeOf(m_key_frames);
}

SelectionRange Selection::selectedSegmentRange() const
{
    return rangeOf(m_segments);
}

std::vector<Selection::SegmentPtr> Selection::sortedSegments() const
{
    return m_segments.sortedItems();
}

void Selection::removeAllSelections()
{
    inChangeBracket(*this, [this] {
        m_object_clips.clear();
        m_audio_clips.clear();
        m_tracks.clear();
        m_photo_layouts.clear();
        m_key_frames.clear();
        m_segments.clear();
        m_markers.clear();
        m_transitions.clear();
        changed();
    });
}

void Selection::aboutToClear()
{
    inChangeBracket(*this, [this] { forSelectedKind([](auto& controller) { controller.aboutToClear(); }); });
}

void Selection::moveForward()
{
    inChangeBracket(*this, [this] { forSelectedKind([](auto& controller) { controller.moveForward(); }); });
}

void Selection::moveBackward()
{
    inChangeBracket(*this, [this] { forSelectedKind([](auto& controller) { controller.moveBackward(); }); });
}

void Selection::selectAll()
{
    inChangeBracket(*this, [this] { forSelectedKind([](auto& controller) { controller.selectAllItems(); }); });
}
