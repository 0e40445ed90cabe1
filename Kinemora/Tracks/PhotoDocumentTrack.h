#pragma once
// The handle on a photo track: its two levels (layout groups of sequence clips) seen as one sequence of
// clips and transitions, the reordering of that sequence, and its layout groups as PhotoLayout records.
// The sequence operations are the connected clip controller's, forwarded one to one through a fresh
// controller per call: the wrapper keeps nothing, and failures are the controller's.
// Layout records and sequenceClipSeries' entries are snapshots; edits replace nothing in them.
// Thread contract: main thread only.
#include <list>
#include <vector>

#include "Kinemora/Tracks/DocumentTrack.h"
#include "Kinemora/Tracks/SequenceClipSeriesElement.h"

namespace Orbel::Graphics {
class Color;
}

namespace Orbel::MotionFramework {
class ConnectedClipController;
class KeyFrame;
class MediaReferences;
class NewConnectedClip;
class NewMotionPath;
class Path;
class Segment;
} // namespace Orbel::MotionFramework

struct PhotoLayout;

class PhotoDocumentTrack : public DocumentTrack {
public:
    using Clip = std::shared_ptr<Orbel::MotionFramework::NewClip>;
    using TransitionPtr = std::shared_ptr<Orbel::MotionFramework::Transition>;
    using MotionPathPtr = std::shared_ptr<Orbel::MotionFramework::NewMotionPath>;
    using KeyFramePtr = std::shared_ptr<Orbel::MotionFramework::KeyFrame>;
    using SegmentPtr = std::shared_ptr<Orbel::MotionFramework::Segment>;

    // The track clip is a connected clip of clip type 1.
    explicit PhotoDocumentTrack(std::shared_ptr<Orbel::MotionFramework::NewClip> trackClip);

    // A new empty track clip of the movie's aspect ratio, not yet part of any master clip, wrapped.
    static boost::shared_ptr<PhotoDocumentTrack> createPhotoTrack(float aspectRatio);

    // A controller over the track clip, with validation on.
    Orbel::MotionFramework::ConnectedClipController connectedClipController() const;

    boost::shared_ptr<PhotoDocumentTrack> shared_from_this();
    boost::shared_ptr<const PhotoDocumentTrack> shared_from_this() const;

    // Only sequence clips count: not the layout groups, not the track clip.
    bool containsClip(const Clip& clip) const override;

    // The sequence, forwarded to the controller.
    std::list<Clip> sequenceClips() const;
    unsigned int sequenceClipCount() const;
    // Fails with std::out_of_range at or past the count.
    Clip sequenceClipAtIndex(unsigned int index) const;
    unsigned int indexOfSequenceClip(const Clip& clip) const;
    Clip firstSequenceClip() const;
    Clip lastSequenceClip() const;
    Clip sequenceClipAfter(const Clip& clip) const;
    Clip sequenceClipBefore(const Clip& clip) const;
    bool containsSequenceClip(const Clip& clip) const;
    std::list<TransitionPtr> transitions() const;
    // Before `before` (null: at the end); startsGroup makes the clip the first of a new layout group.
    void insertSequenceClip(const Clip& clip, const TransitionPtr& transition, const Clip& before, bool startsGroup);
    void removeSequenceClip(const Clip& clip);
    void setTransitionDurationForSequenceClip(const Clip& clip, float duration);
    void groupSequenceClips(std::vector<Clip> clips);
    void removeAllSequenceClips();
    Clip sequenceClipForTransition(const TransitionPtr& transition) const;
    TransitionPtr transitionForSequenceClip(const Clip& clip) const;
    float startTimeForSequenceClip(const Clip& clip) const;
    void setStartTimeForSequenceClip(const Clip& clip, float time);
    std::vector<Clip> sequenceClipsAtTime(float time) const;
    void calculateStartTimeRangeForSequenceClip(const Clip& clip, float& earliest, float& latest) const;
    float duration() const;
    void adjustTransitionsForVideoClip(const Clip& videoClip, float comingDuration);
    void replaceVideoClip(const Clip& oldVideoClip, const Clip& newVideoClip);

    // Key frames, transitions and segments numbered across the sequence, and their edits.
    void setMotionDurationForMotionPath(const MotionPathPtr& motionPath, const KeyFramePtr& keyFrame, float duration);
    void setHoldDurationForMotionPath(const MotionPathPtr& motionPath, const KeyFramePtr& keyFrame, float duration);
    void setIsMotionEndpointForMotionPath(const MotionPathPtr& motionPath, const KeyFramePtr& keyFrame, bool value);
    float keyFrameAbsoluteTime(const KeyFramePtr& keyFrame) const;
    unsigned int absoluteIndexOfKeyFrame(const KeyFramePtr& keyFrame) const;
    KeyFramePtr keyFrameAtAbsoluteIndex(unsigned int index) const;
    unsigned int absoluteKeyFrameCount() const;
    unsigned int absoluteIndexOfTransition(const TransitionPtr& transition) const;
    TransitionPtr transitionAtAbsoluteIndex(unsigned int index) const;
    unsigned int absoluteTransitionCount() const;
    std::list<SegmentPtr> segments() const;
    unsigned int indexOfSegment(const SegmentPtr& segment) const;
    SegmentPtr segmentAtIndex(unsigned int index) const;
    unsigned int segmentCount() const;
    SegmentPtr firstSegmentAtTime(float time) const;
    SegmentPtr lastSegmentAtTime(float time) const;
    float startTimeForSegment(const SegmentPtr& segment) const;
    void removeSegment(const SegmentPtr& segment);
    void removeKeyFrameForMotionPath(const KeyFramePtr& keyFrame, const MotionPathPtr& motionPath);
    void stretchPaths(const std::vector<std::shared_ptr<Orbel::MotionFramework::Path>>& paths, float change);
    void splitMotionPath(const MotionPathPtr& motionPath, const KeyFramePtr& keyFrame, float aspectRatio,
                         const TransitionPtr& transition);
    void joinMotionPaths(const MotionPathPtr& first, const MotionPathPtr& second);
    void insertBlankImageRelativeToSequenceClip(const Clip& clip, int position, const Orbel::Graphics::Color& color,
                                                float aspectRatio, float holdDuration, const TransitionPtr& transition);
    void validate();
    void buildMediaReferences(const std::shared_ptr<Orbel::MotionFramework::MediaReferences>& references);

    // Every sequence clip with its transition and start time, in order.
    std::list<SequenceClipSeriesElement> sequenceClipSeries() const;

    // Layout groups. The index is below layoutCount(); the wrapper must be held by a boost::shared_ptr.
    unsigned int layoutCount() const;
    boost::shared_ptr<PhotoLayout> layoutAtIndex(unsigned int index) const;
    // The position of the record's group on the track; NOT_FOUND when the group is gone from it.
    unsigned int indexOfLayout(const boost::shared_ptr<PhotoLayout>& layout) const;
    std::list<boost::shared_ptr<PhotoLayout>> layouts() const;

    // Puts the sequence in a new order: element i is the present index of the clip to stand at position i.
    // Every clip and transition becomes a copy; each clip keeps the transition that followed it (its
    // duration limited by the new neighbours) except that the clip that was last hands the track's end to
    // the clip now last. Layout groups keep their sizes. An empty list does nothing; a list that is not a
    // permutation of the whole sequence changes nothing and fails its check. Run in an undo group.
    void reorderByIndex(const std::vector<unsigned int>& indexes);

private:
    std::shared_ptr<Orbel::MotionFramework::NewConnectedClip> connectedClip() const;
};
