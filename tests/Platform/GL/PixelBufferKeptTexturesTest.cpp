// The textures a pixel buffer keeps from frame to frame: each frame shows its own images, whatever sizes
// the kept textures had, and however many a frame binds.
#include "Platform/GL/GLTestSupport.h"
#include "Platform/GL/PixelBuffer.h"
#include "Support/PixelAssertions.h"

#include <vector>

namespace Kinemora::Testing {
namespace {

using Platform::PixelBuffer;

class PixelBufferKeptTexturesTest : public GLTest {};

// Images of one size that differ from frame to frame: the asymmetric image turned about by the frame.
QImage frameImage(int width, int height, int frame)
{
    const QImage image = asymmetricImage(width, height);
    return image.mirrored(frame % 2 == 1, frame % 3 == 1);
}

TEST_F(PixelBufferKeptTexturesTest, EveryFrameShowsItsOwnImagesWhateverTheKeptSizes)
{
    // Frames of quads side by side along the bottom row, each quad's width and height: the same sizes
    // again with other pixels, sizes wider, narrower and taller than those kept, and more quads than kept.
    const std::vector<std::vector<QSize>> frames = {
        {{40, 30}, {20, 20}},
        {{40, 30}, {20, 20}},
        {{20, 35}, {40, 30}},
        {{60, 10}},
        {{10, 40}, {10, 40}, {10, 40}, {10, 40}, {10, 40}, {10, 40}},
        {{40, 30}, {20, 20}},
    };
    PixelBuffer buffer(121, 41);
    ASSERT_TRUE(buffer.isValid());
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        ASSERT_TRUE(beginCanvas(buffer));
        std::vector<QImage> images;
        int x = 0;
        for (const QSize& size : frames[frame]) {
            images.push_back(frameImage(size.width(), size.height(), int(frame)));
            drawTexturedQuad(buffer, images.back(), QRectF(x, 0, size.width(), size.height()));
            x += size.width();
        }
        const QImage drawn = endCanvas(buffer);

        x = 0;
        for (const QImage& image : images) {
            SCOPED_TRACE(testing::Message() << "quad at " << x);
            EXPECT_TRUE(imagesNear(drawn.copy(x, 41 - image.height(), image.width(), image.height()), image, 0));
            EXPECT_TRUE(transparentIn(drawn, QRect(x, 0, image.width(), 41 - image.height())));
            x += image.width();
        }
        EXPECT_TRUE(transparentIn(drawn, QRect(x, 0, 121 - x, 41)));
    }
}

TEST_F(PixelBufferKeptTexturesTest, KeptTexturesSurviveABufferDrawnInBetween)
{
    // Another buffer's drawing between two frames has textures of its own.
    PixelBuffer buffer(41, 31);
    PixelBuffer other(21, 21);
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        const QImage image = frameImage(40, 30, frame);
        ASSERT_TRUE(beginCanvas(buffer));
        drawTexturedQuad(buffer, image, QRectF(0, 0, 40, 30));
        EXPECT_TRUE(imagesNear(endCanvas(buffer).copy(0, 1, 40, 30), image, 0));

        const QImage small = frameImage(20, 20, frame + 1);
        ASSERT_TRUE(beginCanvas(other));
        drawTexturedQuad(other, small, QRectF(0, 0, 20, 20));
        EXPECT_TRUE(imagesNear(endCanvas(other).copy(0, 1, 20, 20), small, 0));
    }
}

} // namespace
} // namespace Kinemora::Testing
