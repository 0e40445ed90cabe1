// The motion path's picture: owning the image source, following its changes, drawing it through the
// frame of a time, thumbnails, media references and metadata.
#include "MotionFramework/PhotoClips/MotionPath.h"

#include "Imaging/Loading/ImageSourceProperties.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/RenderSessionKeys.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/DateTime.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/FileInfo.h"
#include "OrbelFoundation/ObjectSpecifier.h"

#include <QFileInfo>

namespace Orbel::MotionFramework {

using Foundation::Observable;
using Foundation::String;
using geometry::Rectangle;
using geometry::Size;

namespace {

const wchar_t DateMetadataKey[] = L"date";
const wchar_t FilenameMetadataKey[] = L"filename";
const wchar_t TitleMetadataKey[] = L"title";
// Key-frame thumbnails are this many pixels high.
const float KeyFrameThumbnailHeight = 128.0f;

} // namespace

// The cast gives null for an absent source as well as for one of another kind, so callers have to
// test the result, as photoSize() and doesContainMedia() do.
std::shared_ptr<ImageSetEntry> NewMotionPath::imageSetEntryX() const
{
    return std::dynamic_pointer_cast<ImageSetEntry>(m_image_source);
}

// Throws when the source is absent or is not an ImageSetEntry; doesContainMedia() makes the same
// test without throwing.
Size NewMotionPath::photoSize() const
{
    const auto image_set_entry = imageSetEntryX();
    DoThrowIn("MotionFramework/MotionPath", image_set_entry != NULL);
    return image_set_entry->naturalSize();
}

// Accepts a source of any kind, unlike photoSize(): 4000 by 3000 gives about 1.333. With no
// source, or a height that is not positive, the answer is 1, which also keeps the division away
// from zero.
float NewMotionPath::intrinsicAspectRatio() const
{
    if (!m_image_source)
        return 1.0f;
    const Size size = m_image_source->naturalSize();
    return size.height > 0 ? size.width / size.height : 1.0f;
}

void NewMotionPath::detachImageSource()
{
    // Disconnecting comes first, so nothing the source emits while it loses its container reaches
    // imageSourceChanged(). m_image_source itself stays set; setImageSource() replaces it right
    // afterwards.
    m_image_source_connection.disconnect();
    if (m_image_source)
        m_image_source->setImageSourceContainer(nullptr);
}

void NewMotionPath::setImageSource(const std::shared_ptr<ImageSource>& imageSource)
{
    // The owner check comes first: a source of another clip is never taken.
    DoThrowOwnerCheckIn("MotionFramework/MotionPath",
                        !imageSource || !imageSource->imageSourceContainer() || imageSource == m_image_source,
                        container);
    // This copy keeps the old source alive until the end of the method, where
    // endNotifyChangeObject() still needs it after m_image_source has been overwritten.
    const std::shared_ptr<Observable> oldSource = m_image_source;
    beginNotifyChangeObject(ImageSourceKey, oldSource);
    const auto container = clipContainer();
    // The container hears of the outgoing media while m_image_source still points to it, and of
    // the incoming media only after the swap. A path without a container skips both steps.
    if (m_image_source && container) {
        const auto references = std::make_shared<MediaReferences>();
        m_image_source->buildMediaReferences(references);
        container->containedClipWillRemoveMedia(shared_from_this(), references);
    }
    // Must run before the assignment because it works on m_image_source: run later, it would clear
    // the container of the new source and leave the old source still tied to this path.
    detachImageSource();
    m_image_source = imageSource;
    if (m_image_source && container) {
        const auto references = std::make_shared<MediaReferences>();
        m_image_source->buildMediaReferences(references);
        container->containedClipDidAddMedia(shared_from_this(), references);
    }
    if (m_image_source) {
        m_image_source->setImageSourceContainer(this);
        // The slot holds only a weak pointer, so the connection does not keep the path alive; a
        // signal that arrives after the path has gone does nothing.
        std::weak_ptr<NewMotionPath> weak = self();
        m_image_source_connection = m_image_source->changedSignal().connect([weak](bool flag) {
            if (const auto path = weak.lock())
                path->imageSourceChanged(flag);
        });
    }
    endNotifyChangeObject(ImageSourceKey, oldSource, m_image_source);
}

void NewMotionPath::copyImageSourceFrom(const NewMotionPath& other, bool keepIdentity)
{
    // A copy is needed because setImageSource() rejects a source that already has a container.
    // When the other path has no source, this path keeps the one it has.
    if (other.m_image_source)
        setImageSource(other.m_image_source->copy(keepIdentity));
}

std::shared_ptr<Observable> NewMotionPath::objectForKey(const String& key)
{
    if (key == ImageSourceKey)
        return m_image_source;
    return NewClip::objectForKey(key);
}

void NewMotionPath::setObjectForKey(const std::shared_ptr<Observable>& object, const String& key)
{
    // Goes through setImageSource(), so the owner check, the media bookkeeping and the change
    // notification also apply to changes made by key. An object that is not an ImageSource casts
    // to null, which leaves the path without a source.
    if (key == ImageSourceKey)
        setImageSource(std::dynamic_pointer_cast<ImageSource>(object));
    else
        NewClip::setObjectForKey(object, key);
}

void NewMotionPath::imageSourceChanged(bool flag)
{
    // The cached thumbnails were drawn from the picture as it was. They go before anyone is told,
    // so a listener that asks for a thumbnail in response gets a newly drawn one.
    for (const auto& keyFrame : m_key_frames)
        keyFrame->releaseCachedThumbnail();
    m_image_source_changed_signal(shared_from_this(), flag);
    if (const auto container = clipContainer())
        container->containedClipImageSourceChanged(shared_from_this(), flag);
}

std::shared_ptr<Foundation::ObjectSpecifier>
NewMotionPath::objectSpecifierForImageSource(const std::shared_ptr<const ImageSource>&) const
{
    // The specifier is built on the path's own specifier, and a path outside a container gets
    // none.
    if (!clipContainer())
        return nullptr;
    return std::make_shared<Foundation::PropertySpecifier>(objectSpecifier(), ImageSourceKey);
}

bool NewMotionPath::limitTransitionOverlap() const
{
    // False only for a blank slide; a path with no source at all also answers true, since the cast
    // of null is null.
    return !std::dynamic_pointer_cast<BlankImageSource>(m_image_source);
}

void NewMotionPath::changeMediaFromURL(const Foundation::URL& from, const Foundation::URL& to)
{
    // Switches only when the source's present URL equals `from`, so a container can offer the same
    // change to many clips. A target that is not a local file is ignored.
    if (m_image_source && m_image_source->URL() == from && to.isLocalFileURL())
        m_image_source->useNewPath(to.localFile());
}

void NewMotionPath::willSaveToPath(const String& path)
{
    NewClip::willSaveToPath(path);
    if (m_image_source)
        m_image_source->willSaveToPath(path);
}

void NewMotionPath::didLoadFromPath(const String& path)
{
    NewClip::didLoadFromPath(path);
    if (!m_image_source)
        return;
    // The source resolves its own location first. Only if it is still unavailable, while the file
    // at its URL reads as a valid image, is it pointed at that file again.
    m_image_source->didLoadFromPath(path);
    const Foundation::URL url = m_image_source->URL();
    if (!m_image_source->available() && url.isLocalFileURL() && Imaging::ImageSourceProperties(url.localFile()).valid())
        m_image_source->useNewPath(url.localFile());
}

void NewMotionPath::buildMediaReferences(const std::shared_ptr<MediaReferences>& references)
{
    if (m_image_source)
        m_image_source->buildMediaReferences(references);
}

bool NewMotionPath::doesContainMedia() const
{
    return imageSetEntryX() != nullptr;
}

std::unordered_set<std::shared_ptr<ImageSource>> NewMotionPath::imageSourcesInTimeInterval(const TimeInterval& interval)
{
    // Both bounds are inclusive: an interval that ends exactly at zero or starts exactly at the
    // total duration still returns the source.
    if (!m_image_source || interval.upper() < MEDIA_TIME_ZERO || interval.lower() > totalDuration())
        return {};
    return {m_image_source};
}

Foundation::Properties NewMotionPath::metadata() const
{
    Foundation::Properties result;
    if (!m_image_source)
        return result;
    const Foundation::URL url = m_image_source->URL();
    const bool isFile = url.isLocalFileURL();
    const String localPath = isFile ? url.localFile() : String();
    String title;
    if (isFile) {
        const QFileInfo info(Foundation::getQString(localPath));
        // The file name without its last suffix is the fallback title, so "beach.day.jpg" gives
        // "beach.day". For a source that is not a local file the fallback stays empty.
        title = Foundation::makeString(info.completeBaseName());
        result.setPropertyForKey(Foundation::FileInfo(localPath).fileName(), FilenameMetadataKey);
        if (!localPath.isEmpty())
            result.setPropertyForKey(Imaging::ImageSourceProperties(localPath).dateTimeOriginal(), DateMetadataKey);
    } else {
        // The filename key is present for every source, empty here, while the date key is set only
        // for a local file with a path.
        result.setPropertyForKey(String(), FilenameMetadataKey);
    }
    const boost::any storedTitle =
        m_image_source->valueForImageSourceAttribute(ArchiveNames::PhotoClips::TitleAttribute, title);
    // The any_cast throws boost::bad_any_cast if the attribute holds anything but a String.
    result.setPropertyForKey(boost::any_cast<String>(storedTitle), TitleMetadataKey);
    return result;
}

ImageModelPtr NewMotionPath::imageModelForTime(const MediaTime& t, const Size& size, const MotionSessionPtr& session)
{
    // The session learns the destination width before the early returns, so it is set even when no
    // picture results.
    if (session)
        session->setFloatValue(size.width, Imaging::RenderSessionKeys::DestFrameWidth);
    if (!m_image_source || m_key_frames.empty())
        return {};
    const Rectangle frame = frameForTime(t);
    // A collapsed frame shows nothing rather than dividing by its size.
    if (!(frame.size.width > 0) || !(frame.size.height > 0))
        return {};
    return m_image_source->imageModel(frame, rotationForTime(t), size, session);
}

ImageModelPtr NewMotionPath::thumbnailImageModelWithSize(const Size& size)
{
    if (!m_image_source || m_key_frames.empty())
        return {};
    const auto thumbnail = m_image_source->thumbnailImageModel();
    if (!thumbnail)
        return {};
    auto& factory = *Imaging::ImageModelFactory::instance();
    const Size natural = m_image_source->naturalSize();
    const Rectangle extent = thumbnail->extent();
    // Guards the two divisions below. Written as negated comparisons, these tests also turn away
    // NaN, which a plain `<= 0` would let through.
    if (!(natural.width > 0) || !(natural.height > 0))
        return {};
    // Key frames are in natural photo pixels, the thumbnail in its own smaller extent. With a 4000
    // by 3000 photo and a 400 by 300 thumbnail at the origin, both factors are 0.1, and a frame at
    // (1000, 600) of 2000 by 1500 becomes a crop at (100, 60) of 200 by 150.
    const double sx = double(extent.size.width) / natural.width;
    const double sy = double(extent.size.height) / natural.height;
    const Rectangle& frame = m_key_frames.front()->frameRectangle();
    const Rectangle crop(float(extent.origin.x() + frame.origin.x() * sx),
                         float(extent.origin.y() + frame.origin.y() * sy), float(frame.size.width * sx),
                         float(frame.size.height * sy));
    if (!(crop.size.width > 0) || !(crop.size.height > 0))
        return {};
    const Rectangle fitted = Rectangle::fromSize(size).fitToAspectRatio(crop.size.width / crop.size.height);
    // One factor serves both axes because the fitted rectangle has the crop's proportions: a crop
    // 200 wide in a fitted width of 100 gives 0.5. The transform then carries the crop's corner to
    // the fitted rectangle's corner at that scale.
    const double scale = double(fitted.size.width) / crop.size.width;
    geometry::AffineTransform transform;
    transform.translate(fitted.origin.x(), fitted.origin.y(), 0);
    transform.scale(scale, scale, 1);
    transform.translate(-crop.origin.x(), -crop.origin.y(), 0);
    return factory.imageModelTransformedBy(factory.imageModelCroppedBy(thumbnail, crop), transform);
}

ImageModelPtr NewMotionPath::thumbnailImageModelForKeyFrame(const std::shared_ptr<KeyFrame>& keyFrame)
{
    DoThrowCheck(keyFrame != NULL);
    if (!m_image_source)
        return {};
    // Drawn on first request and kept on the key frame until it is released, as
    // imageSourceChanged() does. An aspect ratio of 1.5 gives 192 by 128 pixels.
    if (!keyFrame->cachedThumbnail()) {
        const Size size(KeyFrameThumbnailHeight * m_aspect_ratio, KeyFrameThumbnailHeight);
        keyFrame->setCachedThumbnail(m_image_source->imageModel(keyFrame->frameRectangle(), keyFrame->totalRotation(),
                                                                size, MotionSessionPtr()));
    }
    return keyFrame->cachedThumbnail();
}

} // namespace Orbel::MotionFramework
