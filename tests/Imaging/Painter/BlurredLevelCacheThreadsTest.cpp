// Render threads drawing the same photo at once share the cache of blurred levels: under the thread
// sanitizer this shows that the level is built once and only read by the drawings.
#include "Imaging/Models/ImageModel_Convolution.h"
#include "Imaging/Painter/BlurredLevelCache.h"
#include "Imaging/Painter/BlurredLevelImage.h"

#include <gtest/gtest.h>

#include <QImage>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

TEST(BlurredLevelCacheThreads, ThreadsDrawingOnePhotoBuildOneLevel)
{
    QImage photo(1200, 900, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            row[x] = qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x + 3 * y) % 256);
    }
    Orbel::Imaging::ConvolutionKernel kernel;
    kernel.kernelSeparableGaussianWithSigma(0.8);
    const std::vector<int> weights(kernel.weights(), kernel.weights() + kernel.width());
    Orbel::Imaging::BlurredLevelCache levels(std::size_t(64) << 20);

    constexpr int kThreads = 4;
    std::vector<QImage> frames(kThreads);
    std::vector<std::thread> threads;
    std::atomic<int> drawn{0};
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            QImage frame(400, 300, QImage::Format_ARGB32);
            frame.fill(Qt::black);
            // Nearby frames of a zoom: one level.
            const double scale = 0.6 + 0.001 * i;
            if (Orbel::Imaging::drawBlurredScaledOpaqueImageFromLevel(frame, frame.rect(), photo, photo.rect(),
                                                                      QTransform(scale, 0, 0, scale, -2.5, -1.5),
                                                                      weights, levels))
                ++drawn;
            frames[std::size_t(i)] = frame;
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(drawn, kThreads);
    EXPECT_EQ(levels.builds(), 1u);
    EXPECT_EQ(levels.levelCount(), 1u);
    // Each frame, drawn again alone from the kept level, is the same.
    for (int i = 0; i < kThreads; ++i) {
        SCOPED_TRACE(i);
        QImage again(400, 300, QImage::Format_ARGB32);
        again.fill(Qt::black);
        const double scale = 0.6 + 0.001 * i;
        ASSERT_TRUE(Orbel::Imaging::drawBlurredScaledOpaqueImageFromLevel(
            again, again.rect(), photo, photo.rect(), QTransform(scale, 0, 0, scale, -2.5, -1.5), weights, levels));
        EXPECT_EQ(frames[std::size_t(i)], again);
    }
    EXPECT_EQ(levels.builds(), 1u);
}
