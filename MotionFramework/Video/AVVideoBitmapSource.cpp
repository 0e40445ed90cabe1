/*
 * Turns one frame time of a generator into a picture of the declared size. The size queries only
 * truncate the stored floats, while image() runs decode() once under a lock and keeps the result.
 * Since decode() answers a picture even when it fails, a failed frame is kept too and not tried
 * again.
 */
#include "MotionFramework/Video/AVVideoBitmapSource.h"

#include <cstring>

#include <boost/make_shared.hpp>

#include "Imaging/Images/Image.h"
#include "Platform/Media/VideoFrameGenerator.h"

namespace Orbel::MotionFramework {

namespace {

unsigned int truncated(float value)
{
    // Zero, negative and NaN sizes fail the comparison and give 0; converting a negative float to
    // unsigned would be undefined. 1079.9 gives 1079.
    return value > 0 ? static_cast<unsigned int>(value) : 0u;
}

void clear(Imaging::Image& image)
{
    if (image.bits())
        std::memset(image.bits(), 0, static_cast<std::size_t>(image.bytesPerLine()) * image.pixelsHigh());
}

} // namespace

AVVideoBitmapSource::AVVideoBitmapSource(std::shared_ptr<Kinemora::Platform::VideoFrameGenerator> generator,
                                         const geometry::Size& size, const MediaTime& time)
    : m_generator(std::move(generator))
    , m_width(size.width)
    , m_height(size.height)
    , m_time(time)
{
}

AVVideoBitmapSource::~AVVideoBitmapSource() = default;

int AVVideoBitmapSource::pixelsWide() const
{
    return static_cast<int>(truncated(m_width));
}

int AVVideoBitmapSource::pixelsHigh() const
{
    return static_cast<int>(truncated(m_height));
}

boost::shared_ptr<Imaging::Image> AVVideoBitmapSource::image() const
{
    // Held through the whole decode, so a second caller waits and gets the same picture.
    const std::lock_guard<std::mutex> lock(m_image_mutex);
    if (!m_image)
        m_image = decode();
    return m_image;
}

boost::shared_ptr<Imaging::Image> AVVideoBitmapSource::decode() const
{
    const unsigned int width = truncated(m_width);
    const unsigned int height = truncated(m_height);
    const auto declared = boost::make_shared<Imaging::Image>(width, height);
    clear(*declared);
    if (!m_generator || width == 0 || height == 0)
        return declared;

    // The frame lands in the declared picture when it has that size, else in one of its own.
    boost::shared_ptr<Imaging::Image> other;
    // For a declared 1280 by 720 and a 1920 by 1080 frame, the callback makes a second picture of
    // 1920 by 1080, which is scaled down below.
    const bool decoded = m_generator->copyFrameAt(
        double(m_time.seconds()), [&](int frameWidth, int frameHeight, int& bytesPerLine) -> std::uint8_t* {
            Imaging::Image* target = declared.get();
            if (unsigned(frameWidth) != width || unsigned(frameHeight) != height) {
                other = boost::make_shared<Imaging::Image>(unsigned(frameWidth), unsigned(frameHeight));
                target = other.get();
            }
            bytesPerLine = target->bytesPerLine();
            return target->bits();
        });
    if (!decoded) {
        // A decode that failed midway may already have written some rows.
        clear(*declared);
        return declared;
    }
    if (!other)
        return declared;
    const auto scaled = other->scaled(width, height, false, true);
    // When scaling fails, the declared picture is still the cleared one, as the frame went into
    // the other.
    return scaled && scaled->pixelsWide() == int(width) && scaled->pixelsHigh() == int(height) ? scaled : declared;
}

} // namespace Orbel::MotionFramework
