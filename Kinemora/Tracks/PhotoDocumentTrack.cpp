// The sequence operations of a photo track, each through a fresh controller.
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include <boost/make_shared.hpp>

#include "Kinemora/PhotoTrack/ConnectedClipController.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/Clip.h"

using Orbel::Graphics::Color;
using Orbel::MotionFramework::ConnectedClipController;
using Orbel::MotionFramework::MediaReferences;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewConnectedClip;
using Orbel::MotionFramework::NOT_FOUND;
using Orbel::MotionFramework::Path;

// The clip's class is not checked here; a clip that is no NewConnectedClip first shows as a null
// from connectedClip().
PhotoDocumentTrack::PhotoDocumentTrack(std::shared_ptr<NewClip> trackClip)
    : DocumentTrack(std::move(trackClip))
{
}

boost::shared_ptr<PhotoDocumentTrack> PhotoDocumentTrack::createPhotoTrack(float aspectRatio)
{
    const auto trackClip = std::make_shared<NewConnectedClip>(aspectRatio);
    // isPhotoTrack(), photoTrack() and createFromTrackClip() go by this number, so it has to be
    // set before the clip is used as a track. Without it they would depend on whatever type the
    // clip starts with.
    trackClip->setClipType(PhotoTrackType);
    return boost::make_shared<PhotoDocumentTrack>(trackClip);
}

std::shared_ptr<NewConnectedClip> PhotoDocumentTrack::connectedClip() const
{
    return std::dynamic_pointer_cast<NewConnectedClip>(m_track_clip);
}

ConnectedClipController PhotoDocumentTrack::connectedClipController() const
{
    // The controller lives only for the call that asked for it, so an edit lasts only if it lands
    // in the clip. The clip is handed over as non-const even from const methods: const here
    // protects the wrapper's own fields, not the sequence.
    return ConnectedClipController(connectedClip());
}

boost::shared_ptr<PhotoDocumentTrack> PhotoDocumentTrack::shared_from_this()
{
    // Works only while a boost::shared_ptr owns the wrapper, as with those from
    // boost::make_shared; on a stack object, or inside the constructor, the base call throws
    // boost::bad_weak_ptr. The result shares ownership with the existing pointers.
    return boost::static_pointer_cast<PhotoDocumentTrack>(DocumentTrack::shared_from_this());
}

boost::shared_ptr<const PhotoDocumentTrack> PhotoDocumentTrack::shared_from_this() const
{
    return boost::static_pointer_cast<const PhotoDocumentTrack>(DocumentTrack::shared_from_this());
}

bool PhotoDocumentTrack::containsClip(const Clip& clip) const
{
    // Compared with NOT_FOUND and not with 0, since an index of 0 is a position like any other and
    // has to count as held.
    return indexOfSequenceClip(clip) != NOT_FOUND;
}

std::list<PhotoDocumentTrack::Clip> PhotoDocumentTrack::sequenceClips() const
{
    return connectedClipController().sequenceClips();
}

unsigned int PhotoDocumentTrack::sequenceClipCount() const
{
    return connectedClipController().clipConnectorCount();
}

PhotoDocumentTrack::Clip PhotoDocumentTrack::sequenceClipAtIndex(unsigned int index) const
{
    // The clip is returned by value, so it stays usable after the temporary controller and
    // connector are gone. The index is not checked against sequenceClipCount() here.
    return connectedClipController().clipConnectorAtIndex(index).clip;
}

unsigned int PhotoDocumentTrack::indexOfSequenceClip(const Clip& clip) const
{
    // Two steps, clip to connector and connector to index, share one controller, so the connector
    // is looked up in the controller that supplied it. containsClip() relies on NOT_FOUND coming
    // back for a clip that is not in the sequence.
    const auto controller = connectedClipController();
    return controller.indexOfClipConnector(controller.clipConnectorForClip(clip));
}

PhotoDocumentTrack::Clip PhotoDocumentTrack::firstSequenceClip() const
{
    return connectedClipController().firstClip();
}

PhotoDocumentTrack::Clip PhotoDocumentTrack::lastSequenceClip() const
{
    return connectedClipController().lastClip();
}

PhotoDocumentTrack::Clip PhotoDocumentTrack::sequenceClipAfter(const Clip& clip) const
{
    return connectedClipController().clipAfter(clip);
}

PhotoDocumentTrack::Clip PhotoDocumentTrack::sequenceClipBefore(const Clip& clip) const
{
    return connectedClipController().clipBefore(clip);
}

bool PhotoDocumentTrack::containsSequenceClip(const Clip& clip) const
{
    return connectedClipController().containsClip(clip);
}

std::list<PhotoDocumentTrack::TransitionPtr> PhotoDocumentTrack::transitions() const
{
    return connectedClipController().transitions();
}

void PhotoDocumentTrack::insertSequenceClip(const Clip& clip, const TransitionPtr& transition, const Clip& before,
                                            bool startsGroup)
{
    connectedClipController().insertClip(clip, transition, before, startsGroup);
}

void PhotoDocumentTrack::removeSequenceClip(const Clip& clip)
{
    connectedClipController().removeClip(clip);
}

void PhotoDocumentTrack::setTransitionDurationForSequenceClip(const Clip& clip, float duration)
{
    // The transition is addressed through its clip. A caller that holds only the transition gets
    // the clip from sequenceClipForTransition() first.
    connectedClipController().setTransitionDurationForClip(clip, duration);
}

void PhotoDocumentTrack::groupSequenceClips(std::vector<Clip> clips)
{
    // The vector was taken by value, so reordering or shortening it in the controller would leave
    // the caller's list as it was.
    connectedClipController().groupClips(clips);
}

void PhotoDocumentTrack::removeAllSequenceClips()
{
    // The wrapper stays usable afterwards: m_track_clip is const and still names the same track
    // clip, so clips can be inserted again through it.
    connectedClipController().removeAllClipConnectors();
}

PhotoDocumentTrack::Clip PhotoDocumentTrack::sequenceClipForTransition(const TransitionPtr& transition) const
{
    return connectedClipController().clipForTransition(transition);
}

PhotoDocumentTrack::TransitionPtr PhotoDocumentTrack::transitionForSequenceClip(const Clip& clip) const
{
    return connectedClipController().transitionForClip(clip);
}

float PhotoDocumentTrack::startTimeForSequenceClip(const Clip& clip) const
{
    return connectedClipController().startTimeForClip(clip);
}

void PhotoDocumentTrack::setStartTimeForSequenceClip(const Clip& clip, float time)
{
    // The time is passed on as given, with no clamping at this level;
    // calculateStartTimeRangeForSequenceClip() is the way to ask for the limits beforehand.
    connectedClipController().setStartTimeForClip(clip, time);
}

std::vector<PhotoDocumentTrack::Clip> PhotoDocumentTrack::sequenceClipsAtTime(float time) const
{
    // Kept in a local because begin() and end() must come from the same container; asking the
    // controller twice would pair iterators of two separate results. An empty result gives an
    // empty vector.
    const auto clips = connectedClipController().clipsAtTime(time);
    return std::vector<Clip>(clips.begin(), clips.end());
}

void PhotoDocumentTrack::calculateStartTimeRangeForSequenceClip(const Clip& clip, float& earliest, float& latest) const
{
    // Both results come back through the reference parameters. They have the same type, so
    // swapping them would compile and silently exchange the limits.
    connectedClipController().calculateStartTimeRangeForClip(clip, earliest, latest);
}

float PhotoDocumentTrack::duration() const
{
    return connectedClipController().duration();
}

void PhotoDocumentTrack::adjustTransitionsForVideoClip(const Clip& videoClip, float comingDuration)
{
    // The duration is the caller's argument and is not read from the clip here, so it may differ
    // from the one the clip has at this moment.
    connectedClipController().adjustTransitionsForVideoClip(videoClip, comingDuration);
}

void PhotoDocumentTrack::replaceVideoClip(const Clip& oldVideoClip, const Clip& newVideoClip)
{
    // Old first, new second: both have the same type, so the compiler would not notice a swap.
    connectedClipController().replaceVideoClip(oldVideoClip, newVideoClip);
}

void PhotoDocumentTrack::setMotionDurationForMotionPath(const MotionPathPtr& motionPath, const KeyFramePtr& keyFrame,
                                                        float duration)
{
    // This setter and the two after it take the path first and then its key frame, while
    // removeKeyFrameForMotionPath() takes them the other way round.
    connectedClipController().setMotionDurationForMotionPath(motionPath, keyFrame, duration);
}

void PhotoDocumentTrack::setHoldDurationForMotionPath(const MotionPathPtr& motionPath, const KeyFramePtr& keyFrame,
                                                      float duration)
{
    connectedClipController().setHoldDurationForMotionPath(motionPath, keyFrame, duration);
}

void PhotoDocumentTrack::setIsMotionEndpointForMotionPath(const MotionPathPtr& motionPath, const KeyFramePtr& keyFrame,
                                                          bool value)
{
    connectedClipController().setIsMotionEndpointForMotionPath(motionPath, keyFrame, value);
}

float PhotoDocumentTrack::keyFrameAbsoluteTime(const KeyFramePtr& keyFrame) const
{
    return connectedClipController().keyFrameAbsoluteTime(keyFrame);
}

unsigned int PhotoDocumentTrack::absoluteIndexOfKeyFrame(const KeyFramePtr& keyFrame) const
{
    // The absolute calls take no motion path, so their index has to count over the whole track and
    // not within one path. It is a position and not an identity: an insertion or removal can shift
    // it, so keep the key frame itself across an edit.
    return connectedClipController().absoluteIndexOfKeyFrame(keyFrame);
}

PhotoDocumentTrack::KeyFramePtr PhotoDocumentTrack::keyFrameAtAbsoluteIndex(unsigned int index) const
{
    return connectedClipController().keyFrameAtAbsoluteIndex(index);
}

unsigned int PhotoDocumentTrack::absoluteKeyFrameCount() const
{
    return connectedClipController().absoluteKeyFrameCount();
}

unsigned int PhotoDocumentTrack::absoluteIndexOfTransition(const TransitionPtr& transition) const
{
    // Transitions have a numbering and a count of their own; an index from here must not be used
    // with keyFrameAtAbsoluteIndex().
    return connectedClipController().absoluteIndexOfTransition(transition);
}

PhotoDocumentTrack::TransitionPtr PhotoDocumentTrack::transitionAtAbsoluteIndex(unsigned int index) const
{
    return connectedClipController().transitionAtAbsoluteIndex(index);
}

unsigned int PhotoDocumentTrack::absoluteTransitionCount() const
{
    return connectedClipController().absoluteTransitionCount();
}

std::list<PhotoDocumentTrack::SegmentPtr> PhotoDocumentTrack::segments() const
{
    // Segments are a third numbering beside clips and key frames: indexes from indexOfSegment()
    // belong with segmentAtIndex() and segmentCount(), not with the sequence clip calls.
    return connectedClipController().segments();
}

unsigned int PhotoDocumentTrack::indexOfSegment(const SegmentPtr& segment) const
{
    return connectedClipController().indexOfSegment(segment);
}

PhotoDocumentTrack::SegmentPtr PhotoDocumentTrack::segmentAtIndex(unsigned int index) const
{
    return connectedClipController().segmentAtIndex(index);
}

unsigned int PhotoDocumentTrack::segmentCount() const
{
    return connectedClipController().segmentCount();
}

PhotoDocumentTrack::SegmentPtr PhotoDocumentTrack::firstSegmentAtTime(float time) const
{
    return connectedClipController().firstSegmentAtTime(time);
}

PhotoDocumentTrack::SegmentPtr PhotoDocumentTrack::lastSegmentAtTime(float time) const
{
    return connectedClipController().lastSegmentAtTime(time);
}

float PhotoDocumentTrack::startTimeForSegment(const SegmentPtr& segment) const
{
    return connectedClipController().startTimeForSegment(segment);
}

void PhotoDocumentTrack::removeSegment(const SegmentPtr& segment)
{
    connectedClipController().removeSegment(segment);
}

void PhotoDocumentTrack::removeKeyFrameForMotionPath(const KeyFramePtr& keyFrame, const MotionPathPtr& motionPath)
{
    connectedClipController().removeKeyFrameForMotionPath(keyFrame, motionPath);
}

void PhotoDocumentTrack::stretchPaths(const std::vector<std::shared_ptr<Path>>& paths, float change)
{
    // The whole list goes to one controller in one call, with a single change for all the paths. A
    // vector of pointers to a derived class does not convert to this parameter, so such a list has
    // to be rebuilt as Path pointers.
    connectedClipController().stretchPaths(paths, change);
}

void PhotoDocumentTrack::splitMotionPath(const MotionPathPtr& motionPath, const KeyFramePtr& keyFrame,
                                         float aspectRatio, const TransitionPtr& transition)
{
    connectedClipController().splitMotionPath(motionPath, keyFrame, aspectRatio, transition);
}

void PhotoDocumentTrack::joinMotionPaths(const MotionPathPtr& first, const MotionPathPtr& second)
{
    // The order of the two paths is passed on unchanged and both have one type, so a swapped call
    // compiles without complaint.
    connectedClipController().joinMotionPaths(first, second);
}

void PhotoDocumentTrack::insertBlankImageRelativeToSequenceClip(const Clip& clip, int position, const Color& color,
                                                                float aspectRatio, float holdDuration,
                                                                const TransitionPtr& transition)
{
    // aspectRatio and holdDuration are neighbouring floats, so their order has to be kept by hand;
    // position goes on as a plain int without a range check.
    connectedClipController().insertBlankImageRelativeToSequenceClip(clip, position, color, aspectRatio, holdDuration,
                                                                     transition);
}

void PhotoDocumentTrack::validate()
{
    // Nothing is returned, so a caller cannot read a verdict from this call.
    connectedClipController().validate();
}

void PhotoDocumentTrack::buildMediaReferences(const std::shared_ptr<MediaReferences>& references)
{
    // The references are gathered in the caller's object, which must exist beforehand; this method
    // neither creates one nor returns one.
    connectedClipController().buildMediaReferences(references);
}
