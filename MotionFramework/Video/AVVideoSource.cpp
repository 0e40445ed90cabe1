/*
 * Joins a media reference, which says where the movie lies, to the private data, which holds the
 * opened movie. Queries such as duration, frame size and readiness first call prepare() there, so
 * the movie opens on first need, even from a const method. Setting another reference or URL calls
 * unprepare(), which drops the open movie and its last frame. Pictures for a time come from the
 * frame generator when there is one, else from the thumbnail.
 */
#include "MotionFramework/Video/AVVideoSource.h"

#include <QDateTime>

#include <cstdint>
#include <optional>
#include <ostream>

#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "MotionFramework/Video/AVVideoSourcePrivateData.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryUtilities.h"
#include "OrbelFoundation/ObjectSpecifier.h"

namespace Orbel::MotionFramework {

using Foundation::String;
using geometry::Rectangle;
using geometry::Size;

// The private data must be owned by a shared_ptr, because it hands out weak and shared pointers to
// itself. It only stores the owner here and asks nothing of the half-built object.
AVVideoSource::AVVideoSource()
    : m_private_data(std::make_shared<PrivateData>(this))
{
}

AVVideoSource::AVVideoSource(const Foundation::URL& url)
    : m_private_data(std::make_shared<PrivateData>(this))
{
    adoptMediaReference(std::make_shared<MediaReference>(url, MediaReference::MEDIA_ROLE_VIDEO));
}

// Both the private data and the reference can outlive this object and hold a plain pointer back to
// it, so both pointers are cleared here.
AVVideoSource::~AVVideoSource()
{
    // A thumbnail build may still hold the private data for a moment.
    m_private_data->detachOwner();
    if (m_media_reference)
        m_media_reference->setMediaReferenceContainer(nullptr);
}

void AVVideoSource::adoptMediaReference(const std::shared_ptr<MediaReference>& reference)
{
    // The old reference is released before the new one is claimed. In the other order, adopting
    // the reference already held would leave it without a container.
    if (m_media_reference)
        m_media_reference->setMediaReferenceContainer(nullptr);
    if (reference)
        reference->setMediaReferenceContainer(this);
    m_media_reference = reference;
}

std::list<String> AVVideoSource::toOneKeys() const
{
    std::list<String> keys = VideoSource::toOneKeys();
    keys.push_back(MediaReferenceKey);
    return keys;
}

std::shared_ptr<Foundation::Observable> AVVideoSource::objectForKey(const String& key)
{
    if (key == MediaReferenceKey)
        return m_media_reference;
    return Observable::objectForKey(key);
}

void AVVideoSource::setObjectForKey(const std::shared_ptr<Foundation::Observable>& object, const String& key)
{
    // An object of another type casts to null, which leaves the source without a reference.
    if (key == MediaReferenceKey)
        setMediaReference(std::dynamic_pointer_cast<MediaReference>(object));
    else
        Observable::setObjectForKey(object, key);
}

void AVVideoSource::setMediaReference(const std::shared_ptr<MediaReference>& reference)
{
    // This copy keeps the old reference alive until the closing notification, after the member has
    // been replaced.
    const std::shared_ptr<MediaReference> old = m_media_reference;
    beginNotifyChangeObject(MediaReferenceKey, old);
    adoptMediaReference(reference);
    // The old movie's frames must not be shown for the new one.
    unprepare();
    endNotifyChangeObject(MediaReferenceKey, old, reference);
}

bool AVVideoSource::isEqual(const std::shared_ptr<VideoSource>& other) const
{
    const auto av_video_source = std::dynamic_pointer_cast<AVVideoSource>(other);
    // Two sources that both lack a reference count as different.
    if (!av_video_source || !m_media_reference || !av_video_source->m_media_reference)
        return false;
    return m_media_reference->isEqual(av_video_source->m_media_reference);
}

void AVVideoSource::prepare()
{
    m_private_data->prepare();
}

void AVVideoSource::unprepare()
{
    m_private_data->unprepare();
}

bool AVVideoSource::available() const
{
    m_private_data->prepare();
    // Tells whether the movie can be read, whereas ready() tells whether frames can be drawn from
    // it; imageModelForTime() relies on the latter.
    return m_private_data->isReadable();
}

bool AVVideoSource::ready() const
{
    m_private_data->prepare();
    return m_private_data->hasGenerator();
}

Foundation::DateTime AVVideoSource::date() const
{
    m_private_data->prepare();
    // The movie states microseconds and Qt takes milliseconds: 1,500,000 becomes 1500, and any
    // rest below a millisecond is dropped.
    if (const std::optional<std::int64_t> made = m_private_data->creationTime())
        return Foundation::makeDateTime(QDateTime::fromMSecsSinceEpoch(*made / 1000, Qt::UTC));
    return VideoSource::date();
}

Foundation::URL AVVideoSource::URL() const
{
    return m_media_reference ? m_media_reference->URL() : Foundation::URL();
}

void AVVideoSource::setURL(const Foundation::URL& url)
{
    // Closing comes first because prepare() returns at once while a movie is open and would keep
    // the old file.
    unprepare();
    if (!m_media_reference)
        return;
    m_media_reference->setURL(url);
    prepare();
}

void AVVideoSource::willSaveToPath(const String& path)
{
    if (m_media_reference)
        m_media_reference->setDocumentPath(path);
}

void AVVideoSource::didLoadFromPath(const String& path)
{
    // Taken before resolveURL(), which may change what URL() answers. The movie is closed and
    // opened again only if the two differ.
    const Foundation::URL remembered = URL();
    if (remembered.isEmpty())
        return;
    if (m_media_reference) {
        m_media_reference->setDocumentPath(path);
        m_media_reference->resolveURL();
    }
    const Foundation::URL resolved = URL();
    if (resolved != remembered)
        setURL(resolved);
}

void AVVideoSource::aspectRatioChanged(float)
{
    m_private_data->dropThumbnailLoader();
}

ImageModelPtr AVVideoSource::thumbnailImageModel()
{
    return m_private_data->thumbnailImageModel();
}

ImageModelPtr AVVideoSource::imageModel()
{
    m_private_data->prepare();
    const Size size = naturalSize();
    // The natural height is the side of the square: a 1920 by 1080 movie is fitted into 1080 by
    // 1080, so its picture is 1080 wide and 607.5 high. A height of 0 gives no model.
    return m_private_data->imageModelForThumbnailWithSize(size.height > 0 ? static_cast<unsigned int>(size.height) : 0);
}

ImageModelPtr AVVideoSource::imageModelForTime(const MediaTime& t, const std::shared_ptr<VideoClip>&, const Size& size,
                                               Rectangle& rectangle, float, int, const MotionSessionPtr&)
{
    rectangle = Rectangle(geometry::Point(0, 0), size);
    auto* factory = Imaging::ImageModelFactory::instance();
    // ready() opens the movie if needed, so frameModel() runs only with a generator. The thumbnail
    // can be null while it is being built, and the empty picture then stands in.
    ImageModelPtr picture = ready() ? m_private_data->frameModel(t) : thumbnailImageModel();
    if (!picture)
        return factory->nullImageModelWithSize(size);
    return factory->imageModelTransformedBy(picture,
                                            geometry::TransformFromRectToRect(picture->extent(), rectangle, true));
}

MediaTime AVVideoSource::duration() const
{
    m_private_data->prepare();
    return m_private_data->duration();
}

Size AVVideoSource::naturalSize() const
{
    m_private_data->prepare();
    return m_private_data->naturalSize();
}

void AVVideoSource::buildMediaReferences(const std::shared_ptr<MediaReferences>& references)
{
    if (m_media_reference && references)
        references->addMediaReference(m_media_reference);
}

String AVVideoSource::className() const
{
    return String(L"AVVideoSource");
}

std::ostream& AVVideoSource::description(std::ostream& stream) const
{
    return stream << "AVVideoSource (" << static_cast<const void*>(this) << " { "
                  << static_cast<const void*>(m_media_reference.get()) << " }";
}

std::shared_ptr<Foundation::ObjectSpecifier>
AVVideoSource::objectSpecifierForMediaReference(const std::shared_ptr<MediaReference>&) const
{
    return std::make_shared<Foundation::PropertySpecifier>(objectSpecifier(), MediaReferenceKey);
}

Foundation::Data AVVideoSource::thumbnailData() const
{
    return m_private_data->thumbnailData();
}

void AVVideoSource::setThumbnailData(const Foundation::Data& data)
{
    m_private_data->setThumbnailData(data);
}

} // namespace Orbel::MotionFramework
