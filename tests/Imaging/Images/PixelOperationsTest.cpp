/*
 * Checks pixel operations on hand-worked pixels, and over whole ranges of levels where a rule must
 * hold throughout. Most tests build a table of cases and pass it to one helper, which runs the
 * stored operation and compares the results as text. Sweeps from 0 to 255 show that default-built
 * operations leave a pixel alone, and a long row shows that the monochrome operation's row path
 * agrees with its per-pixel operator.
 */
#include "Imaging/Images/PixelOperations.h"
#include "Imaging/Images/MonochromeOperation.h"
#include "Imaging/Images/PixelOperation.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

using namespace Orbel::Imaging;
using Orbel::Graphics::Color;

namespace {

struct PixelCase {
    PixelOperation operation;
    RGBA input;
    RGBA expected;
    const char* description;
};

void expectCases(const std::vector<PixelCase>& cases)
{
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(c.description);
        // Comparing text makes a failure print the four channels by name rather than one packed
        // number. The position 3, 7 is the same for every case, and no expected value depends on
        // it.
        EXPECT_EQ(fuuuuu(c.operation(c.input, 3, 7)), fuuuuu(c.expected));
    }
}

// Alpha is the second argument here but the first in makeRGBA.
RGBA grey(int level, int alpha = 255)
{
    return makeRGBA(alpha, level, level, level);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(PixelOperations, DiagnosticText)
{
    EXPECT_EQ(fuuuuu(makeRGBA(1, 2, 3, 4)), QStringLiteral("A:1 R:2 G:3 B:4"));
    EXPECT_EQ(fuuuuu(makeRGBA(255, 10, 20, 30)), QStringLiteral("A:255 R:10 G:20 B:30"));
}

TEST(PixelOperations, ColorMultiplied)
{
    // Factors go red, green, blue, alpha, while makeRGBA takes alpha first. In the third case red
    // 100 * -1 clamps to 0, green 99 * 0.5 = 49.5 truncates to 49, blue times NaN gives 0 and
    // alpha stays 200.
    expectCases({
        {ColorMultipliedOperation{1, 1, 1, 0.5f}, makeRGBA(255, 128, 64, 32), makeRGBA(127, 128, 64, 32),
         "half alpha truncates 127.5"},
        {ColorMultipliedOperation{2, 2, 2, 2}, makeRGBA(192, 192, 192, 192), makeRGBA(255, 255, 255, 255),
         "clamped above"},
        {ColorMultipliedOperation{-1, 0.5f, kNaN, 1}, makeRGBA(200, 100, 99, 50), makeRGBA(200, 0, 49, 0),
         "negative and NaN give 0"},
    });
}

TEST(PixelOperations, BrightnessContrast)
{
    for (int c = 0; c < 256; ++c) {
        // The channels mostly differ from each other, so a swapped channel would show as well as a
        // changed one.
        const RGBA pixel = makeRGBA(77, c, 255 - c, c / 2);
        EXPECT_EQ(BrightnessContrastOperation{}(pixel, 0, 0), pixel) << c;
    }
    // Brightness comes first, then contrast, which scales around the middle: with contrast 0 every
    // colour lands on 127.5 and truncates to 127. Alpha passes through in all three cases.
    expectCases({
        {BrightnessContrastOperation{0.5f, 1}, makeRGBA(10, 0, 200, 127), makeRGBA(10, 127, 255, 254),
         "adds 127.5 before truncation"},
        {BrightnessContrastOperation{0, 0}, makeRGBA(200, 0, 90, 255), makeRGBA(200, 127, 127, 127), "zero contrast"},
        {BrightnessContrastOperation{-1, 2}, makeRGBA(0, 100, 128, 0), makeRGBA(0, 0, 0, 0), "clamped below"},
    });
}

TEST(PixelOperations, GammaAdjust)
{
    for (int c = 0; c < 256; ++c) {
        const RGBA pixel = makeRGBA(c, c, c, 255 - c);
        EXPECT_EQ(GammaAdjustOperation{}(pixel, 0, 0), pixel) << c;
    }
    // The exponent applies to the channel scaled to 0..1. For 0.5, level 64 gives sqrt(0.25098) *
    // 255 = 127.75, so 127, and level 1 gives 15.97, so 15.
    expectCases({
        {GammaAdjustOperation{2}, makeRGBA(9, 128, 255, 0), makeRGBA(9, 64, 255, 0), "0.50196^2 * 255 = 64.25"},
        {GammaAdjustOperation{0.5f}, makeRGBA(9, 64, 1, 0), makeRGBA(9, 127, 15, 0), "square root"},
    });
}

TEST(PixelOperations, MonochromeTintsByLuminance)
{
    // With amount 0 the tint must not show at all, whatever the colour or alpha of the pixel.
    for (RGBA pixel : {makeRGBA(255, 10, 200, 30), grey(0), grey(255), makeRGBA(3, 128, 64, 32)})
        EXPECT_EQ(MonochromeOperation(Color::red(), 0)(pixel, 0, 0), pixel);

    // The amount mixes the pixel with its tinted value. For the half red tint on level 64, the
    // full tint is red 128 and green and blue 0, so halfway lies red 96 and the others 32.
    expectCases({
        {MonochromeOperation(Color::white(), 1), grey(128, 40), grey(255, 40), "L = 0.50196 screens to white"},
        {MonochromeOperation(Color::white(), 1), grey(64), grey(128), "L <= 0.5: 255 * 2L"},
        {MonochromeOperation(Color::black(), 1), grey(100), grey(0), "black tint, dark pixel"},
        {MonochromeOperation(Color::black(), 1), grey(192), grey(129), "black tint: 255 * (2L - 1)"},
        {MonochromeOperation(Color(1, 0, 0, 1), 0.5f), grey(64), makeRGBA(255, 96, 32, 32), "half red tint"},
    });
}

// The wrapped values come from mixing past the ends: 200 + 2 * (255 - 200) = 310, which is 54
// modulo 256, and 10 - 2 * (20 - 10) = -10, which is 246.
TEST(PixelOperations, MonochromeAmountOutsideUnitRangeSaturates)
{
    // Without the clamp these would wrap to 54 and 246.
    expectCases({
        {MonochromeOperation(Color::white(), 2), grey(200), grey(255), "amount 2 saturates"},
        {MonochromeOperation(Color::white(), -2), grey(10), grey(0), "amount -2 stops at 0"},
        {MonochromeOperation(Color::white(), kNaN), grey(10), grey(0), "NaN amount"},
    });
}

TEST(PixelOperations, MonochromeRowGivesThePixelsOfTheOperator)
{
    // Every grey (the overlay's turn at half luminance among them), then pseudo-random colours; an odd length
    // leaves a tail past the last group of four.
    std::vector<RGBA> source;
    for (int level = 0; level < 256; ++level)
        source.push_back(makeRGBA(255 - level, level, level, level));
    std::uint32_t state = 12345;
    // 65539 is 4 * 16384 + 3, so three pixels remain after the last full group. The unsigned state
    // wraps by definition, which gives the same colours on every run.
    while (source.size() < 65539) {
        state = state * 1664525u + 1013904223u;
        source.push_back(state);
    }
    const Color colours[] = {Color::black(), Color::white(), Color(0.8f, 0.6f, 0.3f, 1), Color(1, 0, 0, 1),
                             Color(0.5f, 0.5f, 0.5f, 1)};
    const float amounts[] = {0, 0.37f, 1, 2, -2, kNaN};
    for (const Color& colour : colours) {
        for (const float amount : amounts) {
            const MonochromeOperation operation(colour, amount);
            // applyToRow overwrites its input, so each combination starts from a fresh copy and
            // source stays available for the operator.
            std::vector<RGBA> row = source;
            operation.applyToRow(row.data(), int(row.size()));
            // Differences are counted and reported once per combination, as an expectation for
            // each pixel could print thousands of failures. A first equal to the row size means
            // that none differed.
            std::size_t differing = 0;
            std::size_t first = row.size();
            for (std::size_t i = 0; i < row.size(); ++i) {
                if (row[i] != operation(source[i], int(i), 0)) {
                    ++differing;
                    first = std::min(first, i);
                }
            }
            EXPECT_EQ(differing, 0u) << "amount " << amount << ", colour " << colour.redComponent() << " "
                                     << colour.greenComponent() << " " << colour.blueComponent() << ", first at "
                                     << first;
        }
    }
}

TEST(PixelOperations, ColorMatrix)
{
    const std::vector<float> red{1, 0, 0, 0};
    const std::vector<float> green{0, 1, 0, 0};
    const std::vector<float> blue{0, 0, 1, 0};
    const std::vector<float> alpha{0, 0, 0, 1};
    const ColorMatrixOperation identity(red, green, blue, alpha, {0, 0, 0, 0, 0});
    const ColorMatrixOperation copy(identity);
    // Each row holds the weights of the input red, green, blue and alpha for one output channel.
    // In the mixed case red is 0.5 * 101 + 0.5 * 50 = 75.5, truncated to 75, and blue is -101,
    // clamped to 0.
    expectCases({
        {ColorMatrixOperation(red, green, blue, alpha, {0, 0, 0, 0, 10}), makeRGBA(1, 2, 3, 250),
         makeRGBA(11, 12, 13, 255), "offset 4 added to every channel"},
        {ColorMatrixOperation(red, green, blue, alpha, {10, 0, 0, 0, 0}), makeRGBA(1, 2, 3, 4), makeRGBA(1, 2, 3, 4),
         "offsets 0 to 3 unused"},
        {copy, makeRGBA(5, 6, 7, 8), makeRGBA(5, 6, 7, 8), "copy"},
        {ColorMatrixOperation({0.5f, 0.5f, 0, 0}, {0, 0, 0, 0}, {-1, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 0, 0}),
         makeRGBA(200, 101, 50, 9), makeRGBA(200, 75, 0, 0), "mixed rows, clamped below"},
        {ColorMatrixOperation({1}, {}, {0, 0, 1}, {0, 0, 0, 1}, {}), makeRGBA(4, 30, 20, 10), makeRGBA(4, 30, 0, 10),
         "short vectors read as zeros"},
    });
}

} // namespace
