#pragma once
// One frame of a movie as a bitmap source: it declares the size it was given and decodes its frame the
// first time its pixels are wanted. The picture always has the declared size: a frame of another size is
// scaled to it, and without a frame it is transparent.
// Thread contract: made on any thread; image() may be called from any thread (decoded once, under a lock).
#include <memory>
#include <mutex>

#include "Imaging/Images/ImageBitmapSource.h"
#include "MotionFramework/Core/MediaTime.h"
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Kinemora::Platform {
class VideoFrameGenerator;
}

namespace Orbel::MotionFramework {

class AVVideoBitmapSource : public Imaging::AbstractImageBitmapSource {
public:
    // The generator may be null: the frame is then transparent.
    AVVideoBitmapSource(std::shared_ptr<Kinemora::Platform::VideoFrameGenerator> generator, const geometry::Size& size,
                        const MediaTime& time);
    ~AVVideoBitmapSource() override;

    // The given size, truncated; no decoding.
    int pixelsWide() const override;
    int pixelsHigh() const override;
    boost::shared_ptr<Imaging::Image> image() const override;

private:
    boost::shared_ptr<Imaging::Image> decode() const;

    // Held for as long as the frame may still be decoded, whatever its source does meanwhile.
    const std::shared_ptr<Kinemora::Platform::VideoFrameGenerator> m_generator;
    const float m_width;
    const float m_height;
    const MediaTime m_time;
    mutable std::mutex m_image_mutex;
    mutable boost::shared_ptr<Imaging::Image> m_image;
};

} // namespace Orbel::MotionFramework
