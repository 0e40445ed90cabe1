/*
 * Opens the movie of the owner's URL and serves its values, frames and thumbnail. prepare() and
 * unprepare() change the asset and generator on the main thread, then hand a copy of the generator
 * and frame size to the thumbnail pool under a lock. Frames asked for while drawing are cached one
 * at a time, and the source is listed for the asking thread. That thread's releaseIdleFrames()
 * calls walk the list and let go of frames no longer in use.
 */
#include "MotionFramework/Video/AVVideoSourcePrivateData.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/PhotoClips/ThumbnailLoader.h"
#include "MotionFramework/Video/AVVideoBitmapSource.h"
#include "MotionFramework/Video/VideoClip.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryUtilities.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "Platform/Media/MediaAsset.h"
#include "Platform/Media/VideoFrameGenerator.h"

namespace Orbel::MotionFramework {

using geometry::Rectangle;
using geometry::Size;
using Kinemora::Platform::MediaAsset;
using Kinemora::Platform::VideoFrameGenerator;

namespace {

// Requests this close to the cached frame's time reuse it (a paused preview redraws without decoding).
constexpr float CachedFrameTolerance = 0.001f;

// The sources that asked for a frame on this thread since they last let it go.
thread_local std::vector<std::weak_ptr<AVVideoSource::PrivateData>> sourcesHoldingFrames;

// The model fitted, proportions kept, into the rectangle.
ImageModelPtr fittedInto(const ImageModelPtr& model, const Rectangle& rectangle)
{
    return Imaging::ImageModelFactory::instance()->imageModelTransformedBy(
        model, geometry::TransformFromRectToRect(model->extent(), rectangle, true));
}

} // namespace

AVVideoSource::PrivateData::PrivateData(AVVideoSource* owner)
    : m_owner(owner)
{
}

AVVideoSource::PrivateData::~PrivateData() = default;

void AVVideoSource::PrivateData::prepare()
{
    // An open movie is kept as it is, so a change of URL needs unprepare() first. After
    // detachOwner() there is no URL to ask for and nothing is opened.
    if (m_asset || !m_owner)
        return;
    const Foundation::URL url = m_owner->URL();
    if (url.isEmpty() || !url.isLocalFileURL())
        return;
    const QString path = Foundation::getQString(url.localFile());
    // A missing file stays unprepared quietly; the next call looks again.
    if (!QFileInfo(path).isFile())
        return;
    m_asset = MediaAsset::open(path.toStdString());
    // The asset stays null after a failed open, which is what makes the next call try again.
    if (!m_asset)
        return;
    m_generator = VideoFrameGenerator::open(m_asset);
    updateThumbnailSource();
}

void AVVideoSource::PrivateData::unprepare()
{
    // Frames and thumbnail builds still under way hold the generator themselves.
    m_generator.reset();
    m_asset.reset();
    m_cached_frame_model.reset();
    // Must follow the resets: it hands the pool the null generator, so builds started from now on
    // find no movie. The size handed over is then the stored one.
    updateThumbnailSource();
}

bool AVVideoSource::PrivateData::isReadable() const
{
    return m_asset && m_asset->isReadable();
}

MediaTime AVVideoSource::PrivateData::duration() const
{
    return m_asset ? MediaTime(float(m_asset->duration())) : m_stored_duration;
}

std::optional<std::int64_t> AVVideoSource::PrivateData::creationTime() const
{
    return m_asset ? m_asset->creationTime() : std::nullopt;
}

Size AVVideoSource::PrivateData::naturalSize() const
{
    if (m_asset)
        if (const MediaAsset::Track* video = m_asset->firstTrack(MediaAsset::TrackType::Video))
            return Size(float(video->width), float(video->height));
    // Also reached with an open movie that has no video track.
    return m_stored_size;
}

void AVVideoSource::PrivateData::updateThumbnailSource()
{
    const std::lock_guard<std::mutex> lock(m_thumbnail_source_mutex);
    m_thumbnail_generator = m_generator;
    m_thumbnail_frame_size = naturalSize();
}

ImageModelPtr AVVideoSource::PrivateData::frameModel(const MediaTime& t)
{
    // The time is compared with that of the request that made the model, so small steps do not add
    // up unnoticed: after a model for 1.0000 s, a request for 1.0008 s reuses it and one for
    // 1.0016 s makes a new one.
    if (!m_cached_frame_model || std::fabs(t.seconds() - m_cached_frame_time.seconds()) > CachedFrameTolerance) {
        // Nothing is decoded here; the bitmap source does that when its pixels are wanted. It
        // shares the generator, so it still works after unprepare().
        const boost::shared_ptr<Imaging::BitmapSource> bitmap(new AVVideoBitmapSource(m_generator, naturalSize(), t));
        m_cached_frame_model = Imaging::ImageModelFactory::instance()->imageModelFromBitmapSource(bitmap);
        m_cached_frame_time = t;
    }
    // Set for reused models as well, so a paused preview that redraws one frame does not count as
    // idle.
    m_frame_asked = true;
    // The flag keeps a source from being listed twice, which would count two idle frames for each
    // one drawn. Expired entries are dropped here too, so the list stays short on a thread that
    // does not release frames.
    if (!m_listed_for_release) {
        auto& sources = sourcesHoldingFrames;
        sources.erase(std::remove_if(sources.begin(), sources.end(), [](const auto& each) { return each.expired(); }),
                      sources.end());
        sources.push_back(weak_from_this());
        m_listed_for_release = true;
    }
    return m_cached_frame_model;
}

bool AVVideoSource::PrivateData::releaseFrameIfIdle()
{
    // Reads and clears the mark in one step, so the next frame starts unasked. A frame that did
    // ask sets the count back to 0: seven idle frames, one request and seven more idle frames
    // release nothing.
    if (std::exchange(m_frame_asked, false)) {
        m_idle_frames = 0;
        return false;
    }
    // With 8 frames kept, the first seven idle calls return here and the eighth goes on to
    // release.
    if (++m_idle_frames < IdleFramesKept)
        return false;
    m_cached_frame_model.reset();
    // The generator object itself stays, so ready() still holds and the next request needs no new
    // prepare().
    if (m_generator)
        m_generator->release();
    m_idle_frames = 0;
    // The caller removes the entry on true, so the flag must fall with it; otherwise the next
    // frameModel() would not list the source again.
    m_listed_for_release = false;
    return true;
}

void AVVideoSource::releaseIdleFrames()
{
    auto& sources = sourcesHoldingFrames;
    sources.erase(std::remove_if(sources.begin(), sources.end(),
                                 [](const auto& each) {
                                     // The entries are weak, so the list keeps no source alive;
                                     // the lock holds one just for the call. An entry goes when
                                     // its source is gone or has released its frame.
                                     const auto data = each.lock();
                                     return !data || data->releaseFrameIfIdle();
                                 }),
                  sources.end());
}

ImageModelPtr AVVideoSource::PrivateData::imageModelForThumbnailWithSize(unsigned int size)
{
    std::shared_ptr<VideoFrameGenerator> generator;
    Size frameSize;
    {
        // Only the copying is done under the lock. The copied pointer keeps the generator alive
        // for the build even if the main thread closes the movie meanwhile.
        const std::lock_guard<std::mutex> lock(m_thumbnail_source_mutex);
        generator = m_thumbnail_generator;
        frameSize = m_thumbnail_frame_size;
    }
    // Written as negated comparisons so that a NaN size is refused as well.
    if (!generator || !(frameSize.width >= 1) || !(frameSize.height >= 1) || size == 0)
        return {};
    const boost::shared_ptr<Imaging::BitmapSource> bitmap(
        new AVVideoBitmapSource(generator, frameSize, MEDIA_TIME_ZERO));
    const ImageModelPtr model = Imaging::ImageModelFactory::instance()->imageModelFromBitmapSource(bitmap);
    if (!model)
        return {};
    // A 1920 by 1080 frame in a square of 128 becomes 128 by 72, with 28 free above and below.
    return fittedInto(model, Rectangle(0, 0, float(size), float(size)));
}

void AVVideoSource::PrivateData::thumbnailLoaded(std::weak_ptr<ThumbnailLoader>)
{
    const std::weak_ptr<PrivateData> weak = weak_from_this();
    // The owner is looked at only once on the main thread, where it is also detached, so it cannot
    // vanish between the test and its use. The weak pointer lets the private data go while the
    // call is queued.
    Foundation::PerformFunctionOnMainThread([weak] {
        const auto data = weak.lock();
        if (!data || !data->m_owner)
            return;
        if (const auto clip = data->m_owner->videoClip())
            VideoClip::sendImageSourceChanged(clip);
    });
}

const std::shared_ptr<ThumbnailLoader>& AVVideoSource::PrivateData::thumbnailLoader()
{
    // Made on first use, since shared_from_this() does not work in the constructor. After
    // dropThumbnailLoader() the same path makes a fresh loader.
    if (!m_thumbnail_loader)
        m_thumbnail_loader = std::make_shared<ThumbnailLoader>(shared_from_this());
    return m_thumbnail_loader;
}

ImageModelPtr AVVideoSource::PrivateData::thumbnailImageModel()
{
    // Prepared here, on the main thread, so that the build the loader may queue finds the generator.
    prepare();
    const ImageModelPtr thumbnail = thumbnailLoader()->tryThumbnail();
    // Null means the build is not finished, and there is nothing to mark yet.
    if (!thumbnail || isReadable())
        return thumbnail;

    // The movie is missing: a red disc with a white bar near the top right corner, measured on the
    // thumbnail where it lies (a thumbnail read from a document starts at the origin, a built one is
    // centred in the square), so that both are marked alike.
    const Rectangle fitted = thumbnail->extent();
    // The width is the base of the scale below, and an empty picture has no corner to mark.
    if (!(fitted.size.width > 0) || !(fitted.size.height > 0))
        return thumbnail;
    // The mark shrinks with the picture's width. At the full 128 the scale is 1: the disc is 32
    // across and 8 from the right and top edges. A portrait picture 72 wide has scale 0.5625 and a
    // disc of 18.
    const float scale = fitted.size.width / float(ThumbnailLoader::ThumbnailSize);
    const Rectangle disc(fitted.origin.x() + fitted.size.width - 40 * scale,
                         fitted.origin.y() + fitted.size.height - 40 * scale, 32 * scale, 32 * scale);
    // Centred in the disc: at scale 1 it is 20 by 6, with 6 left at each side and 13 above and
    // below.
    const Rectangle bar(disc.origin.x() + 6 * scale, disc.origin.y() + 13 * scale, disc.size.width - 12 * scale,
                        disc.size.height - 26 * scale);
    // Reaches from the origin to the far corner of the picture, so a centred thumbnail's offset is
    // included and the disc lies inside.
    const Size canvas(fitted.origin.x() + fitted.size.width, fitted.origin.y() + fitted.size.height);
    auto* factory = Imaging::ImageModelFactory::instance();
    const ImageModelPtr red =
        factory->imageModelWithShape(Graphics::BezierPath::fromEllipse(disc), canvas, Graphics::Color::red());
    const ImageModelPtr white =
        factory->imageModelWithShape(Graphics::BezierPath::fromRectangle(bar), canvas, Graphics::Color::white());
    // The disc goes over the thumbnail first and the bar over both; the other order would hide the
    // bar.
    const ImageModelPtr marked = factory->imageModelCompositedOver(red, thumbnail, Imaging::CompositionModeSourceOver);
    return factory->imageModelCompositedOver(white, marked, Imaging::CompositionModeSourceOver);
}

Foundation::Data AVVideoSource::PrivateData::thumbnailData()
{
    return thumbnailLoader()->thumbnailData();
}

void AVVideoSource::PrivateData::setThumbnailData(const Foundation::Data& data)
{
    thumbnailLoader()->setThumbnailData(data);
}

} // namespace Orbel::MotionFramework
