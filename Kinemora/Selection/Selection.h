#pragma once
// The selection of one document window: the items of one kind that the user has picked (object clips,
// audio clips, tracks, photo layouts, key frames, path segments, markers or transitions), each kind
// held by its own controller with its first item, the anchor. Picking an item of another kind clears
// the first. Every change runs inside a change bracket; changedSignal goes out once when the outermost
// bracket closes with something changed. Snapshots record the selection by absolute indexes so that
// undo can put it back after the items were made anew.
// Held by a std::shared_ptr; views and commands share one. Not copyable: the controllers point back.
// Thread contract: main thread only.
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include <boost/signals2/signal.hpp>

#include "Kinemora/Selection/InsertionPosition.h"
#include "Kinemora/Selection/SelectionController.h"
#include "MotionFramework/Core/MediaTime.h"

namespace Orbel::Foundation {
class Data;
}

class AudioDocumentTrack;
class ObjectDocumentTrack;
class PhotoDocumentTrack;

class Selection {
public:
    template <typename T>
    using Controller = SelectionPrivate::SelectionController<T>;

    using ObjectClipPtr = std::shared_ptr<Orbel::MotionFramework::NewObjectClip>;
    using AudioClipPtr = std::shared_ptr<Orbel::MotionFramework::NewAudioClip>;
    using TrackPtr = boost::shared_ptr<DocumentTrack>;
    using PhotoLayoutPtr = boost::shared_ptr<PhotoLayout>;
    using KeyFramePtr = std::shared_ptr<Orbel::MotionFramework::KeyFrame>;
    using SegmentPtr = std::shared_ptr<Orbel::MotionFramework::Segment>;
    using MarkerPtr = std::shared_ptr<Orbel::MotionFramework::NewMarker>;
    using TransitionPtr = std::shared_ptr<Orbel::MotionFramework::Transition>;
    using ClipPtr = std::shared_ptr<Orbel::MotionFramework::NewClip>;
    using MotionPathPtr = std::shared_ptr<Orbel::MotionFramework::NewMotionPath>;

    using ObjectClipSet = Controller<Orbel::MotionFramework::NewObjectClip>::ItemSet;
    using AudioClipSet = Controller<Orbel::MotionFramework::NewAudioClip>::ItemSet;
    using TrackSet = Controller<DocumentTrack>::ItemSet;
    using PhotoLayoutSet = Controller<PhotoLayout>::ItemSet;
    using KeyFrameSet = Controller<Orbel::MotionFramework::KeyFrame>::ItemSet;
    using SegmentSet = Controller<Orbel::MotionFramework::Segment>::ItemSet;
    using MarkerSet = Controller<Orbel::MotionFramework::NewMarker>::ItemSet;
    using TransitionSet = Controller<Orbel::MotionFramework::Transition>::ItemSet;

    // An empty selection of the document's items.
    explicit Selection(std::shared_ptr<DocumentModel> documentModel);
    // A snapshot of another selection: its document and items, with no subscribers of its own.
    explicit Selection(const std::shared_ptr<Selection>& other);
    ~Selection();
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

    // Every kind's items taken from the other selection, in one bracket that always notifies.
    void copyFrom(const std::shared_ptr<Selection>& other);
    const std::shared_ptr<DocumentModel>& documentModel() const { return m_document_model; }
    std::shared_ptr<Orbel::MotionFramework::NewMotionModel> motionModel() const;

    // The change bracket. The outermost endChanges emits changedSignal when something changed inside.
    void beginChanges();
    void endChanges();
    // Marks the selection changed; emits nothing.
    void changed();
    // Emits changedSignal at once.
    void sendChanged();

    boost::signals2::signal<void()> changedSignal;

    // The kind selected now; None when nothing is.
    SelectionKind selectedKind() const;

    // The click rule (Shift extends, the command key toggles).
    void adjustSelectionUsingObjectClip(const ObjectClipPtr& item, bool extend, bool toggle);
    void adjustSelectionUsingAudioClip(const AudioClipPtr& item, bool extend, bool toggle);
    void adjustSelectionUsingTrack(const TrackPtr& item, bool extend, bool toggle);
    void adjustSelectionUsingPhotoLayout(const PhotoLayoutPtr& item, bool extend, bool toggle);
    void adjustSelectionUsingKeyFrame(const KeyFramePtr& item, bool extend, bool toggle);
    void adjustSelectionUsingSegment(const SegmentPtr& item, bool extend, bool toggle);
    void adjustSelectionUsingMarker(const MarkerPtr& item, bool extend, bool toggle);
    void adjustSelectionUsingTransition(const TransitionPtr& item, bool extend, bool toggle);

    // From the anchor to the item, only when the kind already has a selection.
    void extendSelectionToObjectClip(const ObjectClipPtr& item);
    void extendSelectionToAudioClip(const AudioClipPtr& item);
    void extendSelectionToTrack(const TrackPtr& item);
    void extendSelectionToPhotoLayout(const PhotoLayoutPtr& item);
    void extendSelectionToSegment(const SegmentPtr& item);

    void toggleSelectionOfObjectClip(const ObjectClipPtr& item);
    void toggleSelectionOfAudioClip(const AudioClipPtr& item);
    void toggleSelectionOfKeyFrame(const KeyFramePtr& item);
    void toggleSelectionOfTransition(const TransitionPtr& item);
    void toggleSelectionOfSegment(const SegmentPtr& item);
    void toggleSelectionOfMarker(const MarkerPtr& item);

    void setSingleSelectedObjectClip(const ObjectClipPtr& item);
    void setSingleSelectedAudioClip(const AudioClipPtr& item);
    void setSingleSelectedTrack(const TrackPtr& item);
    void setSingleSelectedPhotoLayout(const PhotoLayoutPtr& item);
    void setSingleSelectedKeyFrame(const KeyFramePtr& item);
    void setSingleSelectedSegment(const SegmentPtr& item);
    void setSingleSelectedMarker(const MarkerPtr& item);
    void setSingleSelectedTransition(const TransitionPtr& item);

    // Clears everything, then the first element becomes the single selection and each later one is
    // toggled, in order (an element listed twice is toggled off again).
    void setSelectedTracks(std::vector<TrackPtr> items);
    void setSelectedPhotoLayouts(const std::list<PhotoLayoutPtr>& items);
    void setSelectedTransitions(std::vector<TransitionPtr> items);
    void setSelectedSegments(std::vector<SegmentPtr> items);
    void setSelectedMarkers(std::vector<MarkerPtr> items);

    // False when the kind has nothing selected.
    bool selectionContainsObjectClip(const ObjectClipPtr& item) const;
    bool selectionContainsAudioClip(const AudioClipPtr& item) const;
    bool selectionContainsTrack(const TrackPtr& item) const;
    bool selectionContainsPhotoLayout(const PhotoLayoutPtr& item) const;
    bool selectionContainsKeyFrame(const KeyFramePtr& item) const;
    bool selectionContainsSegment(const SegmentPtr& item) const;
    bool selectionContainsMarker(const MarkerPtr& item) const;
    bool selectionContainsTransition(const TransitionPtr& item) const;

    // Copies of the selected items of a kind; empty when the kind has nothing selected.
    ObjectClipSet selectedObjectClips() const;
    AudioClipSet selectedAudioClips() const;
    TrackSet selectedTracks() const;
    PhotoLayoutSet selectedPhotoLayouts() const;
    KeyFrameSet selectedKeyFrames() const;
    SegmentSet selectedSegments() const;
    MarkerSet selectedMarkers() const;
    TransitionSet selectedTransitions() const;

    // The anchor when it is the kind's only selected item, else null.
    ObjectClipPtr singleSelectedObjectClip() const;
    AudioClipPtr singleSelectedAudioClip() const;
    SegmentPtr singleSelectedSegment() const;
    MarkerPtr singleSelectedMarker() const;
    KeyFramePtr singleSelectedKeyFrame() const;

    // The anchor of the kind, null when the kind has nothing selected.
    KeyFramePtr firstKeyFrame() const;
    SegmentPtr firstSegment() const;
    TransitionPtr firstTransition() const;

    // The selected items as one run of absolute indexes; (0, 0) when the kind has nothing selected.
    SelectionRange selectedKeyFrameRange() const;
    SelectionRange selectedSegmentRange() const;
    // The selected segments in absolute order.
    std::vector<SegmentPtr> sortedSegments() const;

    // Over the kind selected, tried in the order object clips, audio clips, tracks, photo layouts, key
    // frames, segments, markers, transitions.
    void removeAllSelections();
    // Moves the selection off the items about to be deleted.
    void aboutToClear();
    // The next or previous item of the selected kind alone.
    void moveForward();
    void moveBackward();
    // Every item of the selected kind's order (object and audio clips: of the tracks already selected
    // from), the anchor kept; nothing when nothing is selected.
    void selectAll();
    // Drops the items no longer in the document; when nothing remains, the first segment of the first
    // non-empty track becomes the selection if that track is a photo track.
    void validate();

    // The one motion path the selected key frames, segments or transition stand for; else null.
    MotionPathPtr commonMotionPath() const;
    // The sequence clips the selected photo layouts, key frames, segments or transitions stand for.
    std::vector<ClipPtr> representedSequenceClips() const;
    ClipPtr commonSequenceClip() const;
    // The clips of the selected segments in absolute order, without repeats; empty for other kinds.
    std::vector<ClipPtr> selectedSequenceClips() const;
    std::vector<MotionPathPtr> selectedMotionPaths() const;
    // The sequence clip the transition follows on any photo track of the document; null when none.
    ClipPtr sequenceClipForTransition(const TransitionPtr& transition) const;

    // Where new material goes: a selected track of the kind, else (photo: the anchor layout's track,
    // null when that track is gone) the first track of the kind (audio and object clips: the first
    // free from start to start + duration, touching clips allowed), else a new track added to the
    // document in the caller's undo group. The selection is not changed.
    boost::shared_ptr<PhotoDocumentTrack> targetPhotoTrack();
    boost::shared_ptr<AudioDocumentTrack> targetAudioTrack();
    boost::shared_ptr<AudioDocumentTrack> targetAudioTrackForTime(float start, float duration);
    boost::shared_ptr<ObjectDocumentTrack> targetObjectTrackForTime(float start, float duration);
    // The earliest start and the latest end of the selected items (a key frame counts with its whole
    // motion path); markers and items on no photo track add nothing. With nothing counted: the movie's
    // total duration and 0.
    void getSelectedTimeMinimum(float& minimum, float& maximum) const;

    // The first and last key frame, in the photo track's order, that the selected key frames, paths or
    // transitions between two motion paths cover; both null for other kinds.
    void findSelectionKeyFrames(KeyFramePtr& first, KeyFramePtr& last) const;
    // The first and last sequence clip that the selected key frames (one is consulted), segments or
    // transitions cover; both null for other kinds.
    void findSelectionSequenceClips(ClipPtr& first, ClipPtr& last) const;
    // The span of the selected key frames, object clips and audio clips; FLT_MIN and FLT_MAX stand for
    // no start and no end.
    void findSelectionTimeStart(float& start, float& end) const;
    // The start, 0 when below 0; the end, 0 when there is none.
    Orbel::MotionFramework::MediaTime findSelectionStartTime() const;
    Orbel::MotionFramework::MediaTime findSelectionEndTime() const;

    // The selection as timeline data (PasteboardArchiveNames.h): the selected key frames of one photo
    // track as detached copies whose first and last are motion endpoints, else the selected path
    // segments as path descriptors (the touched sequence clips whole when a selected segment is no
    // path), then the object clips, audio clips and tracks. Other kinds give an empty root.
    Orbel::Foundation::Data dataInSelection() const;
    // Pastes timeline data before or after the selection, in one change bracket, and selects what the
    // last pasted list brought. Data from any program is safe: what cannot be read is skipped, and
    // nothing readable pastes nothing. A position of neither kind fails "ASSERT FAILED false" before
    // anything changes. Opens no undo group: the caller does.
    void pasteDataWithPosition(InsertionPosition position, const Orbel::Foundation::Data& data);
    // The sequence clip before which pasted photos go, null for the end of `track`, which is set to the
    // photo track to paste into (null when there is none). A motion-endpoint key frame inside a path at
    // the insertion point splits the path there.
    ClipPtr findReferenceSequenceClip(InsertionPosition position, boost::shared_ptr<PhotoDocumentTrack>& track);

    // Cuts the photo at the selected motion-endpoint key frame (not its first or last), or at the key frame
    // between two selected neighbouring paths of one photo, and selects the paths on both sides of the cut.
    // False when the selection is neither, and nothing was cut.
    bool split();
    // Joins two neighbouring paths of one photo: those whose adjoining ends are the two selected key frames,
    // the two selected neighbouring paths, or the clips around the one selected transition; selects the
    // seam key frame or the paths around the seam. Both refuse silently: a selection that does not fit
    // changes neither document nor selection. One change bracket each; no undo group of their own.
    void join();

    // The align commands: the edges and centres apply to key frames of one motion path or to object clips,
    // the sizes to two or more key frames of one motion path.
    bool alignmentEdgesEnabled() const;
    bool alignmentSizesEnabled() const;
    // Lines the selected key frames or object clips up against the union of their frames (one key frame:
    // its photo's bounds; one object clip: the movie frame). Modes: 0 left, 1 right, 2 top, 3 bottom,
    // 4 horizontal centre, 5 vertical centre; any other changes nothing. Key frames widen for 1 and grow
    // for 2 with the opposite edge kept; everything else moves. No undo group of its own.
    void alignItems(std::int32_t mode);
    void alignLefts();
    void alignRights();
    void alignTops();
    void alignBottoms();
    void alignHorizontals();
    void alignVerticals();
    void alignCenters();
    // Every selected key frame takes the anchor's size about its own centre.
    void alignSizes();

    // The selection by absolute indexes; restoring opens no bracket of its own (the caller brackets it)
    // and changes nothing when the anchor is not found.
    SelectionDescription selectionDescription() const;
    void copyFromSelectionDescription(const SelectionDescription& description);
    // Prints the selection of every kind on standard output, for debugging.
    void describe() const;

private:
    template <typename T>
    friend class SelectionPrivate::SelectionController;

    // The selected kind's controller, tried in query order; false when nothing is selected.
    template <typename Visitor>
    bool forSelectedKind(Visitor&& visitor);
    template <typename Visitor>
    bool forSelectedKind(Visitor&& visitor) const;

    const std::shared_ptr<DocumentModel> m_document_model;
    Controller<Orbel::MotionFramework::NewObjectClip> m_object_clips;
    Controller<Orbel::MotionFramework::NewAudioClip> m_audio_clips;
    Controller<DocumentTrack> m_tracks;
    Controller<PhotoLayout> m_photo_layouts;
    Controller<Orbel::MotionFramework::KeyFrame> m_key_frames;
    Controller<Orbel::MotionFramework::Segment> m_segments;
    Controller<Orbel::MotionFramework::Transition> m_transitions;
    Controller<Orbel::MotionFramework::NewMarker> m_markers;
    std::int32_t m_batch_depth = 0;
    bool m_dirty = false;
};
