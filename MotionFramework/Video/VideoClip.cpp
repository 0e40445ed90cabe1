/*
 * Keeps a clip's source, its in- and out-time, and its look and volume, and tells observers and
 * the container when they change. Setters wrap each assignment in a begin and end notification,
 * and those that move a time then report the old and new duration to the container. Key-value
 * writes run through the same setters, so they get the same limits and announcements. A source
 * points back to its clip weakly, and that link can only be made once a shared_ptr owns the clip,
 * which is why newVideoClip links after construction.
 */
#include "MotionFramework/Video/VideoClip.h"

#include <algorithm>

#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "MotionFramework/Video/VideoSegment.h"
#include "MotionFramework/Video/VideoSource.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/Properties.h"

namespace Orbel::MotionFramework {

using Foundation::String;

namespace {

// The shortest clip the in- and out-time setters leave, unless the in-time empties it.
const MediaTime MinimumGap(0.5f);

} // namespace

VideoClip::VideoClip() = default;

// Does not link the source: shared_from_this has no owner to share with until the constructor has
// returned. A null source is accepted here and gives an out-time of 0.
VideoClip::VideoClip(const std::shared_ptr<VideoSource>& source, float aspectRatio)
    : m_video_source(source)
    , m_aspect_ratio(aspectRatio)
    , m_out_time(source ? source->duration() : MEDIA_TIME_ZERO)
{
}

VideoClip::~VideoClip()
{
    // No shared_ptr to this clip can be had any more at this point, so the detaching compares
    // plain addresses instead of calling shared_from_this.
    detachVideoSource();
}

std::shared_ptr<VideoClip> VideoClip::newVideoClip(const std::shared_ptr<VideoSource>& source, float aspectRatio)
{
    DoThrowCheck(source != NULL);
    const auto clip = std::make_shared<VideoClip>(source, aspectRatio);
    clip->linkVideoSource();
    return clip;
}

// Hides the base's version to give back the derived type. Calls that need the base pointer, such
// as those to the container, name NewClip::shared_from_this explicitly.
std::shared_ptr<VideoClip> VideoClip::shared_from_this()
{
    return std::static_pointer_cast<VideoClip>(NewClip::shared_from_this());
}

std::shared_ptr<const VideoClip> VideoClip::shared_from_this() const
{
    return std::static_pointer_cast<const VideoClip>(NewClip::shared_from_this());
}

void VideoClip::linkVideoSource()
{
    if (m_video_source)
        m_video_source->setVideoSourceContainer(shared_from_this());
}

void VideoClip::detachVideoSource()
{
    // A source another live clip owns (this clip was refused as its owner) keeps that owner.
    if (!m_video_source)
        return;
    const auto owner = m_video_source->videoClip();
    if (!owner || owner.get() == this)
        m_video_source->setVideoSourceContainer(std::weak_ptr<VideoClip>());
}

MediaTime VideoClip::maxDuration() const
{
    return m_video_source ? m_video_source->duration() : MEDIA_TIME_ZERO;
}

void VideoClip::setVideoSource(const std::shared_ptr<VideoSource>& source)
{
    // This copy keeps the old source alive until the closing notification, which still passes it
    // on after the field has changed.
    const std::shared_ptr<VideoSource> old = m_video_source;
    beginNotifyChangeObject(VideoSourceKey, old);
    const auto container = clipContainer();
    if (old) {
        detachVideoSource();
        const auto references = std::make_shared<MediaReferences>();
        old->buildMediaReferences(references);
        // The container hears of the leaving media while the clip still holds the old source, and
        // of the arriving media below once it holds the new one.
        if (container)
            container->containedClipWillRemoveMedia(NewClip::shared_from_this(), references);
    }
    m_video_source = source;
    if (source) {
        const auto references = std::make_shared<MediaReferences>();
        source->buildMediaReferences(references);
        if (container)
            container->containedClipDidAddMedia(NewClip::shared_from_this(), references);
        // Linking after the detaching above also makes it work to set the same source again: it is
        // released and then owned by this clip once more.
        linkVideoSource();
    }
    endNotifyChangeObject(VideoSourceKey, old, source);
}

void VideoClip::setAspectRatio(float aspectRatio)
{
    const float old = m_aspect_ratio;
    beginNotifyChangeAttribute(AspectRatioKey, old);
    m_aspect_ratio = aspectRatio;
    // The field is set first, so a source that asks its clip for the ratio during this call gets
    // the new one.
    if (m_video_source)
        m_video_source->aspectRatioChanged(aspectRatio);
    endNotifyChangeAttribute(AspectRatioKey, old, aspectRatio);
}

void VideoClip::setZoom(bool zoom)
{
    const bool old = m_zoom;
    beginNotifyChangeAttribute(ZoomKey, old);
    m_zoom = zoom;
    endNotifyChangeAttribute(ZoomKey, old, zoom);
}

void VideoClip::setInTime(const MediaTime& time)
{
    // The duration is computed from the two times, so the old value has to be taken before either
    // changes.
    const MediaTime old_duration = duration();
    const MediaTime old = m_in_time;
    beginNotifyChangeAttribute(InTimeKey, old.seconds());
    const MediaTime wanted = std::max(time, MEDIA_TIME_ZERO);
    // With an out-time of 5 s, 4.5 s is kept, while 4.6 s becomes 5 s and leaves a duration of 0.
    // The closing notification carries this stored value, not the requested one.
    m_in_time = wanted > m_out_time - MinimumGap ? m_out_time : wanted;
    endNotifyChangeAttribute(InTimeKey, old.seconds(), m_in_time.seconds());
    durationChangedFrom(old_duration);
}

void VideoClip::setOutTime(const MediaTime& time)
{
    const MediaTime old_duration = duration();
    const MediaTime old = m_out_time;
    beginNotifyChangeAttribute(OutTimeKey, old.seconds());
    // The source's duration is applied last and so wins over the minimum gap. With an in-time of 2
    // s in a 10 s source, 1 s becomes 2.5 s and 12 s becomes 10 s; with an in-time of 9.8 s the
    // result is 10 s, a gap of only 0.2 s.
    m_out_time = std::min(maxDuration(), std::max(m_in_time + MinimumGap, time));
    endNotifyChangeAttribute(OutTimeKey, old.seconds(), m_out_time.seconds());
    durationChangedFrom(old_duration);
}

void VideoClip::setVolume(float volume)
{
    const float old = m_volume;
    beginNotifyChangeAttribute(VolumeKey, old);
    m_volume = std::clamp(volume, 0.0f, MaximumVolume);
    endNotifyChangeAttribute(VolumeKey, old, m_volume);
}

// Reports even when both durations are equal. Call it after the times have changed, since the new
// duration is read here.
void VideoClip::durationChangedFrom(const MediaTime& oldDuration)
{
    if (const auto container = clipContainer())
        container->containedClipDurationChanged(NewClip::shared_from_this(), oldDuration, duration());
}

// Takes a weak pointer so that a waiting call does not keep the clip alive. The locked pointer
// then holds the clip through both the signal and the container's call, even if a listener drops
// its own reference.
void VideoClip::sendImageSourceChanged(const std::weak_ptr<VideoClip>& clip)
{
    const auto video_clip = clip.lock();
    if (!video_clip)
        return;
    const std::shared_ptr<NewClip> self = video_clip;
    video_clip->m_image_source_changed_signal(self, true);
    if (const auto container = video_clip->clipContainer())
        container->containedClipImageSourceChanged(self, true);
}

std::list<String> VideoClip::allAttributeKeys() const
{
    std::list<String> keys = NewClip::allAttributeKeys();
    // A key added here also needs a branch in valueForKey and in setValueForKey.
    for (const wchar_t* key : {AspectRatioKey, ZoomKey, InTimeKey, OutTimeKey, VolumeKey})
        keys.push_back(key);
    return keys;
}

std::list<String> VideoClip::toOneKeys() const
{
    std::list<String> keys = Foundation::Observable::toOneKeys();
    keys.push_back(VideoSourceKey);
    return keys;
}

boost::any VideoClip::valueForKey(const String& key)
{
    if (key == AspectRatioKey)
        return m_aspect_ratio;
    if (key == ZoomKey)
        return m_zoom;
    if (key == InTimeKey)
        return m_in_time.seconds();
    if (key == OutTimeKey)
        return m_out_time.seconds();
    if (key == VolumeKey)
        return m_volume;
    return NewClip::valueForKey(key);
}

// The setters limit each time against the other, so the order of writes matters. To move a clip
// from 0..5 s to 6..8 s, write the out-time first: an in-time of 6 s written first would be cut to
// 5 s. To move it back, write the in-time first. The zoom value must hold exactly a bool, or
// any_cast throws.
void VideoClip::setValueForKey(const boost::any& value, const String& key)
{
    if (key == AspectRatioKey)
        setAspectRatio(Foundation::loose_real_cast<float>(value));
    else if (key == ZoomKey)
        setZoom(boost::any_cast<bool>(value));
    else if (key == InTimeKey)
        setInTime(MediaTime(Foundation::loose_real_cast<float>(value)));
    else if (key == OutTimeKey)
        setOutTime(MediaTime(Foundation::loose_real_cast<float>(value)));
    else if (key == VolumeKey)
        setVolume(Foundation::loose_real_cast<float>(value));
    else
        NewClip::setValueForKey(value, key);
}

std::shared_ptr<Foundation::Observable> VideoClip::objectForKey(const String& key)
{
    if (key == VideoSourceKey)
        return m_video_source;
    return Foundation::Observable::objectForKey(key);
}

void VideoClip::setObjectForKey(const std::shared_ptr<Foundation::Observable>& object, const String& key)
{
    // An object that is not a video source casts to null and so removes the clip's source.
    if (key == VideoSourceKey)
        setVideoSource(std::dynamic_pointer_cast<VideoSource>(object));
    else
        Foundation::Observable::setObjectForKey(object, key);
}

std::shared_ptr<Segment> VideoClip::firstSegment() const
{
    // The segment is built on a non-const clip, hence the const_pointer_cast in this const method.
    // Each call makes a new segment.
    return std::make_shared<VideoSegment>(std::const_pointer_cast<VideoClip>(shared_from_this()));
}

std::list<std::shared_ptr<Segment>> VideoClip::segments() const
{
    return {firstSegment()};
}

int VideoClip::clipMediaType() const
{
    return 1;
}

void VideoClip::willSaveToPath(const String& path)
{
    if (m_video_source)
        m_video_source->willSaveToPath(path);
}

void VideoClip::didLoadFromPath(const String& path)
{
    if (!m_video_source)
        return;
    m_video_source->didLoadFromPath(path);
    // Read after the source has handled the load, so the URL and availability are those it settled
    // on. Only a source that is still unavailable and names a local file is given that file's path
    // again.
    const Foundation::URL url = m_video_source->URL();
    if (!m_video_source->available() && !url.isEmpty() && url.isLocalFileURL())
        m_video_source->useNewPath(url.localFile());
}

void VideoClip::calculateEndTime(MediaTime& first, MediaTime& second) const
{
    first = second = duration();
}

MediaTime VideoClip::duration() const
{
    return m_out_time - m_in_time;
}

float VideoClip::aspectRatio() const
{
    return m_aspect_ratio;
}

void VideoClip::changeAspectRatio(float aspectRatio)
{
    setAspectRatio(aspectRatio);
}

void VideoClip::buildMediaReferences(const std::shared_ptr<MediaReferences>& references)
{
    if (m_video_source)
        m_video_source->buildMediaReferences(references);
}

bool VideoClip::doesContainMedia() const
{
    return true;
}

void VideoClip::changeMediaFromURL(const Foundation::URL& from, const Foundation::URL& to)
{
    if (m_video_source && m_video_source->URL() == from)
        m_video_source->setURL(to);
}

void VideoClip::beginRendering(int mode)
{
    if (m_video_source)
        m_video_source->beginRendering(mode);
}

void VideoClip::endRendering(int mode)
{
    if (m_video_source)
        m_video_source->endRendering(mode);
}

bool VideoClip::isEmpty() const
{
    // Stays false even without a source or with a duration of 0.
    return false;
}

bool VideoClip::limitTransitionOverlap() const
{
    return true;
}

std::unordered_set<std::shared_ptr<ImageSource>> VideoClip::imageSourcesInTimeInterval(const TimeInterval&)
{
    return {};
}

std::size_t hash_value(const std::shared_ptr<VideoClip>&)
{
    return 1;
}

} // namespace Orbel::MotionFramework
