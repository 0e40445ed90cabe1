#pragma once
// The mean of several frames of one size, summed with more than 8 bits per channel: colours weighted by
// their alpha (the mean of premultiplied pixels), so that n equal frames average to the same frame and
// a translucent frame counts as much as it covers. Frames are 32-bit ARGB images, not premultiplied.
// Thread contract: one thread at a time.
#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <vector>

namespace Orbel::Imaging {
class Image;
}

namespace Orbel::MotionFramework {

class FrameAverager {
public:
    FrameAverager(int width, int height);

    // A frame of another size is a failed check.
    void add(const boost::shared_ptr<Imaging::Image>& frame);
    // Counts as a fully transparent frame.
    void addTransparent() { ++m_count; }
    // The mean of the frames added, rounded to the nearest; fully transparent pixels come out as 0.
    boost::shared_ptr<Imaging::Image> average() const;

private:
    int m_width;
    int m_height;
    unsigned int m_count = 0;
    // Per pixel: alpha, then red, green and blue times alpha.
    std::vector<std::uint32_t> m_sums;
};

} // namespace Orbel::MotionFramework
