#pragma once
// One picture handed to the movie writer: rows of 32-bit ARGB words in the machine's byte order
// (B, G, R, A in memory on little-endian), as Imaging::Image and QImage::Format_ARGB32 hold them.
// Alpha is not encoded.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace Kinemora::Platform {

struct MovieFrame {
    // The first row in memory, the others bytesPerLine apart.
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    // Keeps the pixels alive for as long as the frame is held (a frame may wait in a queue).
    std::shared_ptr<const void> owner;
    // The rows in memory run from the picture's bottom to its top (a frame left as drawn with y up).
    bool bottomRowFirst = false;

    // The picture's top row, and the signed step from a row to the one below it: what a reader takes.
    const std::uint8_t* topRow() const
    {
        return bottomRowFirst && height > 0 ? pixels + std::ptrdiff_t(height - 1) * bytesPerLine : pixels;
    }
    int rowStep() const { return bottomRowFirst ? -bytesPerLine : bytesPerLine; }
};

} // namespace Kinemora::Platform
