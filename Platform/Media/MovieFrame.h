#pragma once
// One picture handed to the movie writer: rows of 32-bit ARGB words in the machine's byte order
// (B, G, R, A in memory on little-endian), as Imaging::Image and QImage::Format_ARGB32 hold them.
// Alpha is not encoded.
#include <cstdint>
#include <memory>

namespace Kinemora::Platform {

struct MovieFrame {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    // Keeps the pixels alive for as long as the frame is held (a frame may wait in a queue).
    std::shared_ptr<const void> owner;
};

} // namespace Kinemora::Platform
