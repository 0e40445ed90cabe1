#pragma once
// Converts decoded video frames to 32-bit ARGB words (B, G, R, A in memory on little-endian) at their
// own size with one reused scaler, reading the frame's colour matrix and range. Private to
// Platform/Media. Thread contract: one thread at a time.
#include <cstdint>

#include "Platform/Media/FFmpeg/FFmpegHandles.h"

namespace Kinemora::Platform::FFmpeg {

class ArgbFrameConverter {
public:
    // Writes frame->height rows of frame->width words, bytesPerLine apart. Throws Error.
    void convert(const AVFrame* frame, std::uint8_t* pixels, int bytesPerLine);

private:
    ScalerPtr m_scaler;
    // What the scaler was made for.
    int m_width = 0;
    int m_height = 0;
    int m_format = -1;
    int m_matrix = -1;
    int m_full_range = -1;
};

} // namespace Kinemora::Platform::FFmpeg
