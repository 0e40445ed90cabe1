// The video clip's archive element, copies and timeline memento.
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/MalformedData.h"
#include "MotionFramework/Core/ReadValueRepair.h"
#include "MotionFramework/Video/VideoClip.h"
#include "MotionFramework/Video/VideoClipTimelineState.h"
#include "MotionFramework/Video/VideoSource.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/KeyedArchiving.h"

namespace Orbel::MotionFramework {

using Foundation::ArchiverNode;
using Foundation::String;
using Foundation::UnarchiverNode;

namespace Names = ArchiveNames;

namespace {

// Failed checks name the unit of the video clip.
constexpr std::string_view VideoClipSourceUnit = "MotionFramework/VideoClip";

} // namespace

// Writes the stored values as they are. The base class goes first and the type name is set last,
// so the name left for the caller is the video clip's.
void VideoClip::archive(const boost::shared_ptr<ArchiverNode>& node, String& typeName)
{
    NewClip::archive(node, typeName);
    if (m_video_source) {
        node->addChild(Names::VideoClipVideoSource, archivableHandle(m_video_source));
    } else {
        // A clip without a source reads back as one: the bare source type recreates nothing.
        const auto empty = boost::shared_ptr<ArchiverNode>(new ArchiverNode(Names::VideoClipVideoSource));
        empty->attributes[Names::TypeAttribute] = Names::VideoSourceType;
        node->children.push_back(empty);
    }
    node->addChildValue<float>(Names::VideoClipAspectRatio, m_aspect_ratio);
    node->addChildValue<bool>(Names::VideoClipZoom, m_zoom);
    node->addChildValue<float>(Names::VideoClipInTime, m_in_time.seconds());
    node->addChildValue<float>(Names::VideoClipOutTime, m_out_time.seconds());
    node->addChildValue<float>(Names::VideoClipVolume, m_volume);
    typeName = Names::VideoClipType;
}

// Reads everything that can be refused, the ratio and the source, into locals before the base
// class or any field is touched, so a MalformedData thrown by these checks leaves the clip as it
// was.
void VideoClip::unarchive(const boost::shared_ptr<UnarchiverNode>& node)
{
    DoThrowIn(VideoClipSourceUnit, node != NULL);
    float aspect_ratio = 0;
    if (!node->readChildValue(Names::VideoClipAspectRatio, aspect_ratio))
        throw MalformedData("a video clip without \"aspect-ratio\"");
    const auto source_node = node->child(Names::VideoClipVideoSource);
    if (!source_node)
        throw MalformedData("a video clip without \"video-source\"");
    // Throws MalformedData for a file source lacking its facts, before the clip changes.
    const auto source = VideoSource::unarchiveVideoSource(source_node);

    NewClip::unarchive(node);
    m_aspect_ratio = ReadValueRepair::repairedProportion(aspect_ratio, m_aspect_ratio);
    // The defaults are set before reading, so an element without zoom or volume does not leave the
    // clip with its earlier values.
    m_zoom = false;
    node->readChildValue(Names::VideoClipZoom, m_zoom);
    m_volume = 1.0f;
    if (node->readChildValue(Names::VideoClipVolume, m_volume))
        m_volume = ReadValueRepair::repairedLevel(m_volume, MaximumVolume, 1.0f);
    // Must come before the times, because a missing out-time falls back to maxDuration(), which
    // asks the new source. The source may be null, and that duration is then 0.
    setVideoSource(source);
    float seconds = 0;
    // Assigned directly, because the setters would limit one time against a stale other one: with
    // the out-time still 0, setInTime(3 s) would store 0.
    m_in_time = node->readChildValue(Names::VideoClipInTime, seconds) ? ReadValueRepair::repairedSeconds(seconds)
                                                                      : MEDIA_TIME_ZERO;
    m_out_time = node->readChildValue(Names::VideoClipOutTime, seconds) ? ReadValueRepair::repairedSeconds(seconds)
                                                                        : maxDuration();
}

std::shared_ptr<NewClip> VideoClip::copy(bool keepIdentity) const
{
    // The new clip is owned by a shared_ptr before copyFrom runs, which linkVideoSource needs for
    // shared_from_this.
    const auto clip = std::make_shared<VideoClip>();
    clip->copyFrom(NewClip::shared_from_this(), keepIdentity);
    return clip;
}

void VideoClip::copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity)
{
    NewClip::copyFrom(other, keepIdentity);
    const auto video_clip = std::dynamic_pointer_cast<const VideoClip>(other);
    DoThrowIn(VideoClipSourceUnit, video_clip != NULL);
    // The old source is released before the field is replaced; afterwards this clip could no
    // longer reach it to clear its owner.
    detachVideoSource();
    // Each clip gets a source of its own, because a source has a single owning clip. Sharing one
    // would leave the second clip without the link back.
    m_video_source = video_clip->m_video_source ? video_clip->m_video_source->copy(keepIdentity) : nullptr;
    linkVideoSource();
    m_aspect_ratio = video_clip->aspectRatio();
    m_zoom = video_clip->m_zoom;
    // Both times come from a clip that already holds them, so they are taken over without the
    // setters' limits and without a report to the container.
    m_in_time = video_clip->m_in_time;
    m_out_time = video_clip->m_out_time;
    m_volume = video_clip->m_volume;
}

std::shared_ptr<TimelineState> VideoClip::getTimelineState() const
{
    // Gathers the base clip's state, the source's state, which is null without a source, and the
    // two times. setTimelineState takes the same four parts back.
    return std::make_shared<VideoClipTimelineState>(NewClip::getTimelineState(),
                                                    m_video_source ? m_video_source->getTimelineState() : nullptr,
                                                    m_in_time, m_out_time);
}

void VideoClip::setTimelineState(const std::shared_ptr<TimelineState>& state)
{
    const auto video_clip_state = std::dynamic_pointer_cast<VideoClipTimelineState>(state);
    // A state of another kind is refused here, before the source or the clip has changed.
    DoThrowIn(VideoClipSourceUnit, video_clip_state != NULL);
    if (video_clip_state->sourceState() && m_video_source)
        m_video_source->setTimelineState(video_clip_state->sourceState());
    // The recorded times go back as they were, announced, without the setters' limits.
    const MediaTime old_duration = duration();
    const MediaTime old_in = m_in_time;
    beginNotifyChangeAttribute(InTimeKey, old_in.seconds());
    // A recorded empty clip shows why the limits are left out: with both times at 3 s, setOutTime
    // would stretch the out-time to 3.5 s if the source is long enough.
    m_in_time = video_clip_state->inTime();
    endNotifyChangeAttribute(InTimeKey, old_in.seconds(), m_in_time.seconds());
    const MediaTime old_out = m_out_time;
    beginNotifyChangeAttribute(OutTimeKey, old_out.seconds());
    m_out_time = video_clip_state->outTime();
    endNotifyChangeAttribute(OutTimeKey, old_out.seconds(), m_out_time.seconds());
    // One report covers both times, so the container sees a single step from the old duration to
    // the restored one and not the mixed state between the two assignments.
    durationChangedFrom(old_duration);
    NewClip::setTimelineState(video_clip_state->clipState());
}

} // namespace Orbel::MotionFramework
