/*
 * Checks that an image becomes a movie frame with four bytes a pixel, in the order B, G, R, A. An
 * ARGB image lends the frame its own memory, another format is converted first, and no image gives
 * a frame without pixels or owner.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "Imaging/Images/Image.h"
#include "VireziViruveZurozavoz/Export/MovieFrameFromImage.h"

namespace Orbel::Rendering {
namespace {

TEST(MovieFrameFromImage, SharesThePixelsOfARGBImagesAndKeepsThemAlive)
{
    auto image = boost::shared_ptr<Imaging::Image>(new Imaging::Image(6, 4));
    Imaging::getQImage(image).fill(qRgb(10, 20, 30));
    const unsigned char* pixels = image->bits();
    const Kinemora::Platform::MovieFrame frame = movieFrameFromImage(image);
    // Drops the test's only reference, so the reads below depend on the frame's owner keeping the
    // pixels alive.
    image.reset();
    EXPECT_EQ(frame.pixels, pixels);
    EXPECT_EQ(frame.width, 6);
    EXPECT_EQ(frame.height, 4);
    EXPECT_EQ(frame.bytesPerLine, 24);
    // B, G, R, A in memory.
    EXPECT_EQ(frame.pixels[5 * 4 + 3 * 24], 30);
    EXPECT_EQ(frame.pixels[5 * 4 + 3 * 24 + 2], 10);
}

TEST(MovieFrameFromImage, ConvertsOtherFormatsAndGivesNothingForNoImage)
{
    QImage rgb(5, 3, QImage::Format_RGB888);
    rgb.fill(QColor(200, 100, 50));
    const Kinemora::Platform::MovieFrame frame = movieFrameFromImage(Imaging::makeImage(rgb));
    ASSERT_NE(frame.pixels, nullptr);
    // Five pixels of four bytes; an RGB888 row would take 16, its 15 bytes padded to a multiple of
    // four.
    EXPECT_EQ(frame.bytesPerLine, 20);
    EXPECT_EQ(frame.pixels[0], 50);
    EXPECT_EQ(frame.pixels[1], 100);
    EXPECT_EQ(frame.pixels[2], 200);
    EXPECT_EQ(frame.pixels[3], 255);

    const Kinemora::Platform::MovieFrame none = movieFrameFromImage({});
    EXPECT_EQ(none.pixels, nullptr);
    EXPECT_FALSE(none.owner);
}

} // namespace
} // namespace Orbel::Rendering
