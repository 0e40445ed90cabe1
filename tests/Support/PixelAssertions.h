#pragma once
// Pixel probes with a tolerance per channel, for drawing tests.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

namespace Kinemora::Testing {

// The pixel at (x, y), top row first, is within `tolerance` of `expected` in each of R, G, B and A.
::testing::AssertionResult pixelNear(const QImage& image, int x, int y, const QColor& expected, int tolerance = 2);

// Both images have one size and every pixel is within `tolerance` per channel.
::testing::AssertionResult imagesNear(const QImage& actual, const QImage& expected, int tolerance = 2);

// No pixel of the area, top row first, has any alpha.
::testing::AssertionResult transparentIn(const QImage& image, const QRect& area);

// An image of the given size filled with one colour (ARGB32, straight alpha).
QImage solidImage(int width, int height, const QColor& color);

} // namespace Kinemora::Testing
