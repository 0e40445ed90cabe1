// The recorder's level meter, by its pixels: segments lit green up to three quarters of full scale and red
// above, each outlined in grey, laid out from the widget's width.
#include "Kinemora/Dialogs/SoundMeterView.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const QRgb MeterGreen = qRgb(0, 255, 0);
const QRgb MeterRed = qRgb(255, 0, 0);
// The same value as Qt::gray. qRgb sets alpha to 255, as do pixels read from an RGB32 image, so
// the colours here can be compared for exact equality.
const QRgb MeterGrey = qRgb(160, 160, 164);

// Renders through grab(), which paints the widget without it ever being shown, so no window has to
// open. The RGB32 conversion fixes the alpha at 255, whatever format the pixmap had.
QImage meterPixels(SoundMeterView& meter)
{
    return meter.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Turns decibels into linear amplitude, where 20 dB is a factor of ten: 0 gives 1.0, -6 about
// 0.501, -20 gives 0.1.
float levelOfDecibels(double decibels)
{
    return float(std::pow(10.0, 0.05 * decibels));
}

TEST(SoundMeterView, LightsGreenAndRedSegmentsByLevel)
{
    struct Case {
        const char* what;
        float level;
        int green;
        int red;
    };
    // The lit count is the whole number nearest to eight times the level: -1 dB is 0.891, times
    // eight 7.13, so six green and one red; -20 dB is 0.8, so one.
    const std::vector<Case> cases{
        {"0 dB", levelOfDecibels(0), 6, 2},       {"-1 dB", levelOfDecibels(-1), 6, 1},
        {"-6 dB", levelOfDecibels(-6), 4, 0},     {"-20 dB", levelOfDecibels(-20), 1, 0},
        {"silence", levelOfDecibels(-160), 0, 0},
    };
    // Left edges of eight segments at a pitch of 9.5 pixels, rounded down, so the steps alternate
    // between 9 and 10.
    const std::vector<int> lefts{0, 9, 19, 28, 38, 47, 57, 66};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SoundMeterView meter;
        // The columns in lefts hold only for a width of 75, so another size ends the test here.
        ASSERT_EQ(meter.size(), QSize(75, 20));
        meter.setLevel(c.level);
        const QImage pixels = meterPixels(meter);
        for (int i = 0; i < int(lefts.size()); ++i) {
            SCOPED_TRACE(i);
            // Zero marks an unlit segment; it can't clash with a colour, since qRgb never yields
            // 0.
            const QRgb expected = i < c.green ? MeterGreen : i < c.green + c.red ? MeterRed : 0;
            const QRgb inside = pixels.pixel(lefts[i] + 3, 10);
            if (expected) {
                EXPECT_EQ(inside, expected);
            } else {
                EXPECT_NE(inside, MeterGreen) << "an unlit segment is not filled";
                EXPECT_NE(inside, MeterRed) << "an unlit segment is not filled";
            }
            // Six columns wide, rows 1 to 18, outlined.
            EXPECT_EQ(pixels.pixel(lefts[i], 10), MeterGrey);
            EXPECT_EQ(pixels.pixel(lefts[i] + 5, 10), MeterGrey);
            EXPECT_EQ(pixels.pixel(lefts[i] + 3, 1), MeterGrey);
            EXPECT_EQ(pixels.pixel(lefts[i] + 3, 18), MeterGrey);
            EXPECT_NE(pixels.pixel(lefts[i] + 3, 0), MeterGrey);
            EXPECT_NE(pixels.pixel(lefts[i] + 6, 10), MeterGrey) << "the gap after the segment";
        }
    }
}

TEST(SoundMeterView, NarrowMeterHasThreeSegmentsSevenPixelsWide)
{
    SoundMeterView meter;
    // Thirty pixels give three segments ten apart: columns 0 to 6 are the segment, 7 to 9 the gap.
    meter.setFixedSize(30, 20);
    meter.setLevel(1.0f);
    const QImage pixels = meterPixels(meter);
    for (const int left : {0, 10, 20}) {
        SCOPED_TRACE(left);
        EXPECT_EQ(pixels.pixel(left, 10), MeterGrey);
        EXPECT_EQ(pixels.pixel(left + 6, 10), MeterGrey);
        EXPECT_NE(pixels.pixel(left + 7, 10), MeterGrey);
        EXPECT_NE(pixels.pixel(left + 3, 10), MeterGrey) << "lit at full scale";
    }
    // The second segment ends at two thirds of the scale and is green; the third reaches past
    // three quarters and is red.
    EXPECT_EQ(pixels.pixel(13, 10), MeterGreen);
    EXPECT_EQ(pixels.pixel(23, 10), MeterRed);
}

} // namespace
