/*
 * Supplies the shared part of a video source: an attribute bag, a weak link to the owning clip,
 * and neutral defaults that subclasses override. Edits through the setters pass through
 * changeVideoSourceAttributes, which brackets them with change notifications; copying and
 * unarchiving write the bag directly and notify nobody. The clip link is set through
 * setVideoSourceContainer and must be live before objectSpecifier is called.
 */
#include "MotionFramework/Video/VideoSource.h"

#include <QDateTime>

#include <ostream>

#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Video/VideoClip.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/FileInfo.h"
#include "OrbelFoundation/KeyedArchiving.h"
#include "OrbelFoundation/ObjectSpecifier.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

VideoSource::VideoSource() = default;

VideoSource::VideoSource(const std::shared_ptr<VideoSource>& other)
{
    // A null source is accepted and leaves the bag empty. The clip link is not copied, so the new
    // source can be given to a clip of its own.
    if (other)
        m_video_source_attributes = other->m_video_source_attributes;
}

VideoSource::~VideoSource() = default;

std::list<String> VideoSource::allAttributeKeys() const
{
    std::list<String> keys = Observable::allAttributeKeys();
    // A key listed here needs its own branch in valueForKey and setValueForKey; otherwise it would
    // fall through to Observable.
    keys.push_back(VideoSourceAttributesKey);
    return keys;
}

std::list<String> VideoSource::toOneKeys() const
{
    return Observable::toOneKeys();
}

boost::any VideoSource::valueForKey(const String& key)
{
    if (key == VideoSourceAttributesKey)
        return m_video_source_attributes;
    return Observable::valueForKey(key);
}

void VideoSource::setValueForKey(const boost::any& value, const String& key)
{
    // Goes through the setter so that observers are told. The value must hold exactly a
    // Properties; any other type makes any_cast throw bad_any_cast before the bag is touched.
    if (key == VideoSourceAttributesKey)
        setVideoSourceAttributes(boost::any_cast<Properties>(value));
    else
        Observable::setValueForKey(value, key);
}

std::shared_ptr<Foundation::ObjectSpecifier> VideoSource::objectSpecifier() const
{
    const auto video_clip = m_video_clip.lock();
    DoThrowCheck(video_clip != NULL);
    const auto container_specifier = video_clip->objectSpecifier();
    DoThrowCheck(container_specifier != NULL);
    return std::make_shared<Foundation::PropertySpecifier>(container_specifier, VideoClip::VideoSourceKey);
}

void VideoSource::copyFrom(const std::shared_ptr<const VideoSource>& other, bool)
{
    // Replaces the whole bag instead of merging, and ignores the deep flag. A null source leaves
    // the bag as it was.
    if (other)
        m_video_source_attributes = other->m_video_source_attributes;
}

void VideoSource::unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    if (const auto attributes = node->child(ArchiveNames::VideoSourceAttributes))
        m_video_source_attributes = Foundation::unarchive<Properties>(attributes);
}

void VideoSource::archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, String& typeName)
{
    node->addChildValue<Properties>(ArchiveNames::VideoSourceAttributes, m_video_source_attributes);
    // Overwrites whatever name was passed in. A subclass that calls this and wants to be recreated
    // must set its own type afterwards, since unarchiveVideoSource accepts only the file source
    // type.
    typeName = ArchiveNames::VideoSourceType;
}

std::shared_ptr<TimelineState> VideoSource::getTimelineState() const
{
    return {};
}

void VideoSource::setTimelineState(const std::shared_ptr<TimelineState>&) {}

bool VideoSource::isEqual(const std::shared_ptr<VideoSource>& other) const
{
    return other.get() == this;
}

void VideoSource::prepare() {}

bool VideoSource::available() const
{
    return false;
}

bool VideoSource::ready() const
{
    // Calls the virtual available(), so a subclass that overrides only that one changes both
    // answers.
    return available();
}

Foundation::URL VideoSource::URL() const
{
    return Foundation::URL();
}

void VideoSource::setURL(const Foundation::URL&) {}

void VideoSource::beginRendering(int) {}

void VideoSource::endRendering(int) {}

void VideoSource::willSaveToPath(const String&) {}

void VideoSource::didLoadFromPath(const String&) {}

void VideoSource::aspectRatioChanged(float) {}

Foundation::DateTime VideoSource::date() const
{
    const Foundation::URL url = URL();
    // The base URL is empty, so a subclass that does not override URL() gets the invalid date;
    // only a local file has a modification date to read.
    if (url.isEmpty() || !url.isLocalFileURL())
        return Foundation::makeDateTime(QDateTime());
    return Foundation::FileInfo(url.localFile()).modificationDate();
}

ImageModelPtr VideoSource::thumbnailImageModel()
{
    return imageModel();
}

ImageModelPtr VideoSource::imageModel()
{
    return {};
}

String VideoSource::name() const
{
    return String();
}

geometry::Rectangle VideoSource::naturalBounds() const
{
    return geometry::Rectangle(geometry::Point(0, 0), naturalSize());
}

void VideoSource::useNewPath(const String&) {}

bool VideoSource::supportsHighQuality() const
{
    return false;
}

void VideoSource::buildMediaReferences(const std::shared_ptr<MediaReferences>&) {}

template <typename Change>
void VideoSource::changeVideoSourceAttributes(Change change)
{
    // A copy, taken before the change, because the end notification needs the old and the new bag
    // side by side.
    const Properties old_attributes = m_video_source_attributes;
    beginNotifyChangeAttribute(VideoSourceAttributesKey, old_attributes);
    // The change runs before this method returns, which is why the callers' lambdas may capture
    // their arguments by reference.
    change(m_video_source_attributes);
    endNotifyChangeAttribute(VideoSourceAttributesKey, old_attributes, m_video_source_attributes);
}

void VideoSource::setVideoSourceAttributes(const Properties& attributes)
{
    changeVideoSourceAttributes([&attributes](Properties& bag) { bag = attributes; });
}

void VideoSource::setValueForVideoSourceAttribute(const boost::any& value, const String& key)
{
    changeVideoSourceAttributes([&value, &key](Properties& bag) { bag.setPropertyForKey(value, key); });
}

void VideoSource::removeValueForVideoSourceAttribute(const String& key)
{
    changeVideoSourceAttributes([&key](Properties& bag) { bag.removePropertyForKey(key); });
}

boost::any VideoSource::valueForVideoSourceAttribute(const String& key, const boost::any& defaultValue) const
{
    return m_video_source_attributes.propertyForKey(key, defaultValue);
}

void VideoSource::setVideoSourceContainer(const std::weak_ptr<VideoClip>& clip)
{
    // Passes when the current clip is gone or the new one is empty. To move from clip A to clip B,
    // while both live, first pass an empty pointer, then B. Setting A again while A is alive fails
    // as well.
    DoThrowOwnerCheck(m_video_clip.expired() || clip.expired(), video_clip);
    m_video_clip = clip;
}

} // namespace Orbel::MotionFramework
