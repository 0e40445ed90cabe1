// Reuse of one pixel buffer while the size stays the same.
#include "Platform/GL/PixelBufferCache.h"
#include "Platform/GL/GLTestSupport.h"
#include "Platform/GL/PixelBuffer.h"
#include "Support/PixelAssertions.h"

namespace Kinemora::Testing {
namespace {

using Platform::PixelBuffer;
using Platform::PixelBufferCache;

class PixelBufferCacheTest : public GLTest {};

TEST_F(PixelBufferCacheTest, SameSizeReusesTheBufferAndAnotherSizeReplacesIt)
{
    PixelBufferCache cache;
    const std::shared_ptr<PixelBuffer> first = cache.bufferOfSize(64, 48);
    ASSERT_TRUE(first->isValid());
    EXPECT_EQ(cache.bufferOfSize(64, 48), first);

    // Width alone changes, then height alone, then the first size returns. The cache keeps a
    // single buffer, so even that last request replaces the 64 by 49 one.
    const struct {
        int width, height;
    } otherSizes[] = {{65, 48}, {64, 49}, {64, 48}};
    // Holding the previous buffer keeps its address in use, so a new buffer cannot pass for the
    // old one by landing at the same place.
    std::shared_ptr<PixelBuffer> previous = first;
    for (const auto& size : otherSizes) {
        const std::shared_ptr<PixelBuffer> next = cache.bufferOfSize(size.width, size.height);
        EXPECT_NE(next, previous);
        EXPECT_EQ(next->width(), size.width);
        EXPECT_EQ(next->height(), size.height);
        EXPECT_TRUE(next->isValid());
        previous = next;
    }
}

TEST_F(PixelBufferCacheTest, ReplacedBufferLivesWhileHeldAndIsFreedAfter)
{
    PixelBufferCache cache;
    std::shared_ptr<PixelBuffer> held = cache.bufferOfSize(10, 10);
    // Watches the same buffer as held, since the size is equal, without owning it.
    std::weak_ptr<PixelBuffer> replaced = cache.bufferOfSize(10, 10);
    // Makes the cache let go of the 10 by 10 buffer, leaving held as its only owner.
    cache.bufferOfSize(20, 20);

    // Still drawable after the cache moved on.
    ASSERT_TRUE(beginCanvas(*held));
    drawTexturedQuad(*held, solidImage(9, 9, Qt::green), QRectF(0, 0, 9, 9));
    // The pixel lies well inside the 9 by 9 square, so the colour must match exactly. endCanvas
    // also ends the drawing before the buffer is released.
    EXPECT_TRUE(pixelNear(endCanvas(*held), 4, 5, Qt::green, 0));

    held.reset();
    EXPECT_TRUE(replaced.expired());
}

} // namespace
} // namespace Kinemora::Testing
