#pragma once
// The platform state of an AVVideoSource: the opened movie and its frame generator, the duration and
// size remembered from the document, the thumbnail loader (whose client this is) and the last frame.
// Thread contract: main thread, except imageModelForThumbnailWithSize and thumbnailLoaded, which the
// thumbnail pool calls; they read only the generator and size handed over under the thumbnail lock.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/PhotoClips/ThumbnailLoaderInterface.h"
#include "MotionFramework/Video/AVVideoSource.h"
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Kinemora::Platform {
class MediaAsset;
class VideoFrameGenerator;
} // namespace Kinemora::Platform

namespace Orbel::MotionFramework {

class AVVideoSource::PrivateData : public ThumbnailLoaderInterface,
                                   public std::enable_shared_from_this<AVVideoSource::PrivateData> {
public:
    explicit PrivateData(AVVideoSource* owner);
    ~PrivateData() override;
    PrivateData(const PrivateData&) = delete;
    PrivateData& operator=(const PrivateData&) = delete;

    // Thumbnail pool: the frame at 0 fitted into the square of the side; null without a movie.
    ImageModelPtr imageModelForThumbnailWithSize(unsigned int size) override;
    // Thumbnail pool: brings the clip's image-source change to the main thread.
    void thumbnailLoaded(std::weak_ptr<ThumbnailLoader> loader) override;

    // The owner is going: nothing is told to it any more.
    void detachOwner() { m_owner = nullptr; }

    void prepare();
    void unprepare();
    bool hasAsset() const { return m_asset != nullptr; }
    bool isReadable() const;
    bool hasGenerator() const { return m_generator != nullptr; }
    MediaTime duration() const;
    // Microseconds since 1970 UTC that the open movie states it was made; none without.
    std::optional<std::int64_t> creationTime() const;
    geometry::Size naturalSize() const;

    // The model of the frame shown at t, reused for requests within a millisecond.
    ImageModelPtr frameModel(const MediaTime& t);
    const ImageModelPtr& cachedFrameModel() const { return m_cached_frame_model; }
    // After a frame of the thread that asked for frames: true once the last frame and the decoder were let
    // go, after IdleFramesKept frames in a row that asked for none (AVVideoSource::releaseIdleFrames).
    bool releaseFrameIfIdle();
    static constexpr unsigned int IdleFramesKept = 8;

    ImageModelPtr thumbnailImageModel();
    Foundation::Data thumbnailData();
    void setThumbnailData(const Foundation::Data& data);
    // The next thumbnail request builds a new one.
    void dropThumbnailLoader() { m_thumbnail_loader.reset(); }

    void setStoredDuration(const MediaTime& duration) { m_stored_duration = duration; }
    void setStoredSize(const geometry::Size& size) { m_stored_size = size; }

private:
    const std::shared_ptr<ThumbnailLoader>& thumbnailLoader();
    // Hands the pool what a thumbnail build reads.
    void updateThumbnailSource();

    AVVideoSource* m_owner;
    std::shared_ptr<const Kinemora::Platform::MediaAsset> m_asset;
    std::shared_ptr<Kinemora::Platform::VideoFrameGenerator> m_generator;
    MediaTime m_stored_duration;
    geometry::Size m_stored_size;
    std::shared_ptr<ThumbnailLoader> m_thumbnail_loader;
    ImageModelPtr m_cached_frame_model;
    MediaTime m_cached_frame_time;
    // Whether a frame was asked for since the last frame ended, and how many ended without one; listed
    // while the asking thread's list of sources to release holds this.
    bool m_frame_asked = false;
    unsigned int m_idle_frames = 0;
    bool m_listed_for_release = false;

    std::mutex m_thumbnail_source_mutex;
    std::shared_ptr<Kinemora::Platform::VideoFrameGenerator> m_thumbnail_generator;
    geometry::Size m_thumbnail_frame_size;
};

} // namespace Orbel::MotionFramework
