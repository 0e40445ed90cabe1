#pragma once
// A checksum of an image's pixels, for tests that compare frames rendered in different ways.
#include <boost/shared_ptr.hpp>

#include <QImage>

#include <cstdint>

#include "Imaging/Images/Image.h"

namespace Kinemora::Testing {

// The FNV-1a hash of the image's 32-bit pixels, row by row; 0 for no image.
inline std::uint64_t checksum(const boost::shared_ptr<Orbel::Imaging::Image>& image)
{
    std::uint64_t hash = 1469598103934665603ull;
    if (!image)
        return 0;
    const QImage& pixels = Orbel::Imaging::getQImage(image);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            hash ^= row[x];
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

} // namespace Kinemora::Testing
