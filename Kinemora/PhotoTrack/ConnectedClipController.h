#pragma once
// A photo track seen as one flat sequence of clips, each followed by the transition into the next.
// The track clip holds layout groups, each a connected clip of sequence clips; the last clip of a group is
// followed by the transition of the group's connector on the track. The controller answers positional and
// timing questions about the sequence and makes every structural and transition edit through the model
// objects' own setters, so each change is observed and recorded for undo; the caller brackets an edit in
// an undo group. It holds nothing but the track clip: every call reads the two levels afresh, except that
// key-frame numbers come from a numbering kept until the model's structure changes (KeyFrameNumbering.h).
// An edit that fails a check stops where it is, and what it already changed stays changed.
// Indexes are flat positions; absent items give NOT_FOUND, empty connectors or null pointers.
// Thread contract: main thread only.
#include <list>
#include <memory>
#include <vector>

#include "Kinemora/PhotoTrack/Connector.h"

namespace Orbel::Graphics {
class Color;
}

namespace Orbel::MotionFramework::PhotoTrackChecks {
struct Check;
}

namespace Orbel::MotionFramework {

class BlankImageSource;
class ClipConnector;
class KeyFrame;
class MediaReferences;
class NewConnectedClip;
class NewMotionPath;
class Path;
class Segment;

class ConnectedClipController {
public:
    explicit ConnectedClipController(std::shared_ptr<NewConnectedClip> trackClip);

    // While suspended, validate() does nothing (a run of edits that passes through invalid states); so also
    // while a TrackValidationPause of the track clip is open.
    bool validationSuspended() const { return m_validation_suspended; }
    void setValidationSuspended(bool suspended) { m_validation_suspended = suspended; }

    const std::shared_ptr<NewConnectedClip>& trackClip() const { return m_track_clip; }

    // The sequence.
    std::vector<Connector> clipConnectors() const;
    unsigned int clipConnectorCount() const;
    // Fails with std::out_of_range at or past the count.
    Connector clipConnectorAtIndex(unsigned int index) const;
    // By the connector's clip.
    unsigned int indexOfClipConnector(const Connector& connector) const;
    Connector firstClipConnector() const;
    Connector lastClipConnector() const;
    Connector clipConnectorAfter(const Connector& connector) const;
    Connector clipConnectorBefore(const Connector& connector) const;
    Connector clipConnectorForClip(const std::shared_ptr<NewClip>& clip) const;
    Connector clipConnectorForTransition(const std::shared_ptr<Transition>& transition) const;
    std::shared_ptr<NewClip> clipForTransition(const std::shared_ptr<Transition>& transition) const;
    std::shared_ptr<Transition> transitionForClip(const std::shared_ptr<NewClip>& clip) const;
    // The connector's own transition when it has a clip.
    std::shared_ptr<Transition> transitionForClipConnector(const Connector& connector) const;
    std::shared_ptr<NewClip> clipAfter(const std::shared_ptr<NewClip>& clip) const;
    std::shared_ptr<NewClip> clipBefore(const std::shared_ptr<NewClip>& clip) const;
    std::shared_ptr<NewClip> firstClip() const;
    std::shared_ptr<NewClip> lastClip() const;
    bool containsClip(const std::shared_ptr<NewClip>& clip) const;
    std::list<std::shared_ptr<NewClip>> sequenceClips() const;
    // The transitions present, in order, and positions among them.
    std::list<std::shared_ptr<Transition>> transitions() const;
    unsigned int absoluteTransitionCount() const;
    unsigned int absoluteIndexOfTransition(const std::shared_ptr<Transition>& transition) const;
    std::shared_ptr<Transition> transitionAtAbsoluteIndex(unsigned int index) const;

    // Times in seconds on the track: a clip starts where its group starts plus its start in the group.
    float startTimeForClipConnector(const Connector& connector) const;
    float startTimeForClip(const std::shared_ptr<NewClip>& clip) const;
    float duration() const;
    // The clips whose span [start, start + duration) holds the time; inside a transition the outgoing
    // clip comes first.
    std::list<std::shared_ptr<NewClip>> clipsAtTime(float time) const;

    // The longest the transition after the connector's clip may be: half of each neighbour, except that a
    // clip at either end of the sequence that does not limit overlaps (a blank slide) gives all of itself.
    float calculateMaxTransitionDurationFromClipConnector(const Connector& connector) const;
    float calculateMaxTransitionDurationFromClip(const std::shared_ptr<NewClip>& clip) const;
    // The same with the track's sequence at hand (what clipConnectors() gives now), for a run of questions
    // that would otherwise read the two levels each time.
    float calculateMaxTransitionDurationFromClipConnector(const std::vector<Connector>& sequence,
                                                          const Connector& connector) const;
    // The same for the sequence's entry at the index (below the size), without searching for it.
    float calculateMaxTransitionDurationAtIndex(const std::vector<Connector>& sequence, unsigned int index) const;
    // Where the clip may start: between the end of the clip before it less that transition's limit and
    // that end; (0, 0) for the first clip or one without a transition before it.
    void calculateStartTimeRangeForClip(const std::shared_ptr<NewClip>& clip, float& earliest, float& latest) const;

    void buildMediaReferences(const std::shared_ptr<MediaReferences>& references);

    // Transitions. Durations are kept within [0, the limit]; a NaN counts as 0.
    // Gives the connector's clip the transition (null: none), limited first.
    void setTransitionForClipConnector(const Connector& connector, const std::shared_ptr<Transition>& transition);
    // The connector must carry a transition and not be the last.
    void setTransitionDurationForClipConnector(const Connector& connector, float duration);
    // The same with the track's sequence at hand (what clipConnectors() gives now).
    void setTransitionDurationForClipConnector(const std::vector<Connector>& sequence, const Connector& connector,
                                               float duration);
    void setTransitionDurationAtIndex(const std::vector<Connector>& sequence, unsigned int index, float duration);
    void setTransitionDurationForClip(const std::shared_ptr<NewClip>& clip, float duration);
    // Moves the clip's overlap with the clip before it; the first clip does not move.
    void setStartTimeForClipConnector(const Connector& connector, float time);
    void setStartTimeForClip(const std::shared_ptr<NewClip>& clip, float time);
    // Called before the clip takes a new duration: shortens (never lengthens) the transitions on both sides
    // to what the coming duration allows.
    void checkTransitionsForClipConnector(const Connector& connector, float comingDuration);
    void checkTransitionsForClip(const std::shared_ptr<NewClip>& clip, float comingDuration);
    void adjustTransitionsForVideoClip(const std::shared_ptr<NewClip>& clip, float comingDuration);

    // Structure. startsGroup makes the new clip the first of a new layout group.
    // The structural step alone: the connector's clip and transition at the flat index (at or past the
    // count: at the end); leaves the neighbours' transitions to the caller and does not validate. Returns
    // the inner connector that holds the clip.
    std::shared_ptr<ClipConnector> insertClipConnector(const Connector& connector, unsigned int index,
                                                       bool startsGroup);
    // Inserts the clip before `before` with the transition into it, or appends it (empty connector or
    // one not on the track) with the transition leading into it from the old last clip; validates.
    void insertClip(const std::shared_ptr<NewClip>& clip, const std::shared_ptr<Transition>& transition,
                    const Connector& before, bool startsGroup);
    void insertClip(const std::shared_ptr<NewClip>& clip, const std::shared_ptr<Transition>& transition,
                    const std::shared_ptr<NewClip>& before, bool startsGroup);
    // The transition of the clip before survives, limited by its new neighbour. An absent connector fails
    // with std::out_of_range before anything changes. Validates.
    void removeClipConnector(const Connector& connector);
    void removeClip(const std::shared_ptr<NewClip>& clip);
    // The structural step of a removal; a group that loses its only clip goes.
    void uninsertClipConnectorAtIndex(unsigned int index);
    void removeAllClipConnectors();
    void removeAllClips();
    // Makes the clips (in sequence order) one new layout group at their place. The track then holds copies
    // of them with copies of their transitions; the given clips leave it. Every clip keeps its time. Clips
    // that already are one whole layout group change nothing.
    void groupClips(const std::vector<std::shared_ptr<NewClip>>& clips);
    // Puts the new clip in the old one's place, keeping the kind of the transition after it and, as far as
    // the limits allow, its duration.
    void replaceVideoClip(const std::shared_ptr<NewClip>& oldClip, const std::shared_ptr<NewClip>& newClip);

    // Key frames and segments, numbered across the sequence: each clip adds its own in order (a clip that is
    // not a motion path adds no key frames and one segment). Lookups of absent items give NOT_FOUND or null.
    unsigned int absoluteKeyFrameCount() const;
    unsigned int absoluteIndexOfKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame) const;
    std::shared_ptr<KeyFrame> keyFrameAtAbsoluteIndex(unsigned int index) const;
    // The start of the key frame's motion path plus its time in the path (0 for a pass-through key frame).
    float keyFrameAbsoluteTime(const std::shared_ptr<KeyFrame>& keyFrame) const;
    std::list<std::shared_ptr<Segment>> segments() const;
    unsigned int segmentCount() const;
    unsigned int indexOfSegment(const std::shared_ptr<Segment>& segment) const;
    std::shared_ptr<Segment> segmentAtIndex(unsigned int index) const;
    float startTimeForSegment(const std::shared_ptr<Segment>& segment) const;
    // The last segment of the first clip at the time, and the first segment of that clip ending after it;
    // null when no clip is there.
    std::shared_ptr<Segment> firstSegmentAtTime(float time) const;
    std::shared_ptr<Segment> lastSegmentAtTime(float time) const;

    // Key-frame timing: the transitions around the path are shortened first for its coming duration, and
    // the other value of the key frame is kept. The first and last key frames stay endpoints.
    void setMotionDurationForMotionPath(const std::shared_ptr<NewMotionPath>& motionPath,
                                        const std::shared_ptr<KeyFrame>& keyFrame, float duration);
    void setHoldDurationForMotionPath(const std::shared_ptr<NewMotionPath>& motionPath,
                                      const std::shared_ptr<KeyFrame>& keyFrame, float duration);
    void setIsMotionEndpointForMotionPath(const std::shared_ptr<NewMotionPath>& motionPath,
                                          const std::shared_ptr<KeyFrame>& keyFrame, bool value);

    // Motion-path edits that keep the transitions around the changed clips within their limits.
    // A path left with one key frame holds at least 1 s when its hold was 0.
    void removeKeyFrameForMotionPath(const std::shared_ptr<KeyFrame>& keyFrame,
                                     const std::shared_ptr<NewMotionPath>& motionPath);
    // The only segment of a clip removes the clip.
    void removeSegment(const std::shared_ptr<Segment>& segment);
    // Scales the paths (consecutive, in sequence order) so that their total changes by `change` seconds; the
    // transitions between their clips scale with them. A total that is not positive and finite changes
    // nothing.
    void stretchPaths(const std::vector<std::shared_ptr<Path>>& paths, float change);
    // The key frames from the endpoint on become a new clip right after the path, met with a 0 s transition;
    // at the first or last key frame nothing happens.
    void splitMotionPath(const std::shared_ptr<NewMotionPath>& motionPath, const std::shared_ptr<KeyFrame>& keyFrame,
                         float aspectRatio, const std::shared_ptr<Transition>& transition);
    // Neighbouring paths of one picture become the earlier one; otherwise nothing happens.
    void joinMotionPaths(const std::shared_ptr<NewMotionPath>& first, const std::shared_ptr<NewMotionPath>& second);
    void joinOrderedMotionPaths(const std::shared_ptr<NewMotionPath>& first,
                                const std::shared_ptr<NewMotionPath>& second);
    // Position 1 puts the slide before the clip, any other after it; the hold is at least 0.1 s.
    void insertBlankImageRelativeToSequenceClip(const std::shared_ptr<NewClip>& clip, int position,
                                                const Graphics::Color& color, float aspectRatio, float holdDuration,
                                                const std::shared_ptr<Transition>& transition);

    // Checks the two levels: every group has clips, every clip is present once, every entry but the last of
    // the sequence has a transition of its own. The first fault fails its check; nothing is repaired.
    void validate() const;

private:
    // The longest transition out of a clip at the given place into the next clip (null: none).
    static float maxTransitionDurationOutOf(const NewClip& clip, bool first, const NewClip* next, bool nextIsLast);
    // setTransitionForClipConnector for the connector at the flat index, with the limit there: an insert
    // knows both before the sequence changes, and so spares walks of the changed track.
    void setTransitionAtIndexWithLimit(unsigned int flatIndex, const Connector& connector,
                                       const std::shared_ptr<Transition>& transition, float limit);

    // The segments of the first clip at the time (none without a clip there); an unset clip fails the check.
    std::list<std::shared_ptr<Segment>> segmentsOfFirstClipAt(float time, const PhotoTrackChecks::Check& check) const;

    bool m_validation_suspended = false;
    std::shared_ptr<NewConnectedClip> m_track_clip;
};

} // namespace Orbel::MotionFramework
