// The read-back words made ARGB and held within alpha: every channel of every pixel, across the widths
// where rows are handled four pixels at a time and one at a time, and rows turned over or left.
#include "Platform/GL/ReadBackPixels.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <cstring>

namespace Kinemora::Testing {
namespace {

// The bytes glReadPixels gives for red, green, blue and alpha.
std::uint32_t readBytes(unsigned red, unsigned green, unsigned blue, unsigned alpha)
{
    const unsigned char bytes[4] = {static_cast<unsigned char>(red), static_cast<unsigned char>(green),
                                    static_cast<unsigned char>(blue), static_cast<unsigned char>(alpha)};
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, 4);
    return word;
}

// A different pixel at each place: colours above, at and below alpha, alpha 0 and 255.
void pixelAt(int x, int y, unsigned (&channels)[4])
{
    const unsigned seed = unsigned(x * 37 + y * 101);
    channels[0] = (seed * 53u) & 255u;
    channels[1] = (seed * 29u + 7u) & 255u;
    channels[2] = (seed * 71u + 13u) & 255u;
    const unsigned alphas[] = {0, 255, 128, 1, 200, 64, 255};
    channels[3] = alphas[seed % 7];
}

QImage readBackImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            unsigned c[4];
            pixelAt(x, y, c);
            row[x] = readBytes(c[0], c[1], c[2], c[3]);
        }
    }
    return image;
}

std::uint32_t expectedWord(int x, int y)
{
    unsigned c[4];
    pixelAt(x, y, c);
    const auto held = [&](unsigned v) { return v < c[3] ? v : c[3]; };
    return (c[3] << 24) | (held(c[0]) << 16) | (held(c[1]) << 8) | held(c[2]);
}

TEST(ReadBackPixelsTest, WordsAreArgbHeldWithinAlphaWithRowsTurnedOverOrKept)
{
    const struct {
        int width, height;
    } sizes[] = {{1, 1}, {3, 2}, {4, 3}, {5, 4}, {8, 1}, {13, 7}, {16, 6}};
    for (const auto& size : sizes) {
        for (const bool turned : {false, true}) {
            SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << (turned ? " turned" : " kept"));
            QImage image = readBackImage(size.width, size.height);
            if (turned)
                Platform::turnOverAsPremultiplied(image);
            else
                Platform::holdWithinAlpha(image);
            int wrong = 0;
            for (int y = 0; y < size.height; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
                const int sourceRow = turned ? size.height - 1 - y : y;
                for (int x = 0; x < size.width; ++x) {
                    if (row[x] != expectedWord(x, sourceRow) && ++wrong <= 3)
                        ADD_FAILURE() << "pixel " << x << ", " << y << ": " << std::hex << row[x] << " against "
                                      << expectedWord(x, sourceRow);
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

} // namespace
} // namespace Kinemora::Testing
