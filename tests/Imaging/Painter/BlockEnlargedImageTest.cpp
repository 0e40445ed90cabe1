// Pictures enlarged block by block against Qt's fast scale of the same sizes: every pixel the same, opaque
// ones as RGB32 where asked.
#include "Imaging/Painter/BlockEnlargedImage.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>

namespace {

// Premultiplied pixels of every kind: opaque, translucent, transparent, from a fixed sequence.
QImage numberedPicture(int width, int height, bool opaque)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // The seed depends on the size alone, so a failing case gives the same pixels on each run.
    std::uint32_t state = 12345u + std::uint32_t(width) * 31u + std::uint32_t(height);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            // Alpha is the top byte, with multiples of three made transparent: 90 gives 0, 91
            // stays 91. As 255 is a multiple of three too, a picture that is not opaque has no
            // pixel of full alpha, and the format expected below rests on that.
            const int alpha = opaque ? 255 : int(state >> 24) % 3 == 0 ? 0 : int(state >> 24);
            row[x] = qPremultiply(qRgba(int(state >> 16) & 255, int(state >> 8) & 255, int(state) & 255, alpha));
        }
    }
    return image;
}

// Pixel by pixel, as 32-bit words.
bool sameWords(const QImage& a, const QImage& b)
{
    // Rows are read up to a's size, so b has to match it first. Formats are not compared here; the
    // tests check them separately.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // The alpha byte counts too, so an RGB32 result has to carry 255 there to equal the
            // premultiplied one.
            if (rowA[x] != rowB[x])
                return false;
        }
    }
    return true;
}

TEST(BlockEnlargedImageTest, EveryPixelIsTheFastScalesPixel)
{
    // Mostly uneven factors: 27 blocks of 71 columns make only 1917 of the 1920, so some have to
    // be wider. 7 x 3 onto itself is the factor of one.
    const struct {
        int smallWidth, smallHeight, width, height;
    } cases[] = {
        {27, 15, 1920, 1080}, {1066, 600, 1920, 1080}, {213, 120, 1920, 1080}, {7, 3, 7, 3},    {1, 1, 13, 9},
        {5, 4, 13, 11},       {3, 7, 640, 17},         {96, 54, 1921, 1081},   {2, 2, 3, 1999},
    };
    for (const auto& c : cases) {
        for (const bool opaque : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.smallWidth << "x" << c.smallHeight << " to " << c.width << "x"
                                            << c.height << (opaque ? " opaque" : ""));
            const QImage small = numberedPicture(c.smallWidth, c.smallHeight, opaque);
            const QImage expected = small.scaled(c.width, c.height, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            for (const bool asRGB32 : {false, true}) {
                const QImage enlarged = Orbel::Imaging::blockEnlargedImage(small, c.width, c.height, asRGB32);
                // RGB32 takes both an opaque picture and the request; either alone stays
                // premultiplied.
                EXPECT_EQ(enlarged.format(),
                          opaque && asRGB32 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
                EXPECT_TRUE(sameWords(enlarged, expected));
            }
        }
    }
}

TEST(BlockEnlargedImageTest, OtherFormatsAndShrinkingAreTheFastScale)
{
    const QImage straight = numberedPicture(9, 6, false).convertToFormat(QImage::Format_ARGB32);
    const QImage large = numberedPicture(40, 30, false);
    // One shrinking side is enough: 17 x 30 keeps the height, and 80 x 29 doubles the width but
    // loses a row.
    const struct {
        const char* name;
        QImage picture;
        int width, height;
    } cases[] = {{"straight alpha", straight, 50, 31}, {"shrunk", large, 17, 30}, {"shrunk in height", large, 80, 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage enlarged = Orbel::Imaging::blockEnlargedImage(c.picture, c.width, c.height, true);
        // Not converted, unlike above: the format has to be the scale's own, although RGB32 is
        // asked for.
        const QImage expected = c.picture.scaled(c.width, c.height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_EQ(enlarged.format(), expected.format());
        EXPECT_TRUE(sameWords(enlarged, expected));
    }
    // A null picture gives a null one, not an empty 10 x 10.
    EXPECT_TRUE(Orbel::Imaging::blockEnlargedImage(QImage(), 10, 10, true).isNull());
}

} // namespace
