#pragma once
// Converts 32-bit RGB pictures (QImage's RGB32 and ARGB32 bytes, alpha ignored) into BT.709 limited-range
// 4:2:0 planes in one pass over the picture, as the scaler's bicubic conversion does within a level: luma
// per pixel; chroma sited between its four pixels, averaged over each pair of columns and filtered over
// eight rows with the scaler's 2:1 bicubic taps (edge rows repeated). AVX2 where the processor has it.
// Private to Platform/Media. Thread contract: one thread at a time; each converting thread has its own.
#include <cstdint>
#include <vector>

namespace Kinemora::Platform {

struct Yuv420Planes {
    std::uint8_t* y;
    std::uint8_t* u;
    std::uint8_t* v;
    int yStride;
    int uStride;
    int vStride;
};

class Rgb32ToYuv420 {
public:
    // Sizes it takes: even widths and heights of at least ten rows (the scaler shortens its eight-row
    // filter on fewer).
    static constexpr int LeastHeight = 10;
    static bool converts(int width, int height)
    {
        return width > 0 && height >= LeastHeight && width % 2 == 0 && height % 2 == 0;
    }

    // Processor-specific code off gives the plain code's result (bit for bit the same).
    explicit Rgb32ToYuv420(bool useProcessorExtensions = true);

    // The picture's size must be one that converts takes; its rows lie bytesPerLine apart from the top one,
    // upwards in memory where that is negative.
    void convert(const std::uint8_t* pixels, int bytesPerLine, int width, int height, const Yuv420Planes& planes);

private:
    bool m_avx2;
    // The chroma of the last eight rows before the vertical filter: 64 times the level minus 128.
    std::vector<std::int16_t> m_rows;
};

} // namespace Kinemora::Platform
