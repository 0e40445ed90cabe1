// The aspect-ratio dialog: it starts at the ratio's fraction (16 by 9 for a ratio outside [0.125, 8]) and
// answers width over height within [0.125, 8]; fields that hold no ratio say so.
#include "Kinemora/Inspector/AspectRatioDialog.h"

#include <QLineEdit>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Each case builds a dialog of its own, reads or fills its two fields, and then asks holdsRatio()
// and aspectRatio() for the answer. Nothing is shown on screen and no state passes from one case
// to the next.
TEST(AspectRatioDialog, StartsAtTheFractionOfTheRatio)
{
    // 0, 0.1 and 9 lie outside the limits and fall back to 16 by 9, while the limit 0.125 itself
    // is still taken, as 1 by 8.
    const struct {
        float ratio;
        unsigned int width, height;
    } cases[] = {{0, 16, 9}, {0.1f, 16, 9}, {9, 16, 9}, {4.0f / 3, 4, 3}, {2.35f, 47, 20}, {0.125f, 1, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const AspectRatioDialog dialog(c.ratio);
        EXPECT_EQ(dialog.windowTitle(), "Change Aspect Ratio");
        EXPECT_EQ(dialog.widthField()->text(), QLocale::system().toString(c.width));
        EXPECT_EQ(dialog.heightField()->text(), QLocale::system().toString(c.height));
        EXPECT_TRUE(dialog.holdsRatio());
        EXPECT_FLOAT_EQ(dialog.aspectRatio(), float(c.width) / float(c.height));
    }
}

TEST(AspectRatioDialog, AnswersTheEnteredRatioWithinItsLimits)
{
    // 1 by 10 would be 0.1 and is raised to 0.125; 5 by 0 answers the upper limit. An unreadable
    // width acts like a zero one: "abc" by 9 gives the lower limit.
    const struct {
        const char* width;
        const char* height;
        float ratio;
    } cases[] = {{"21", "9", 21.0f / 9}, {"1", "10", 0.125f},  {"10", "1", 8},     {"5", "0", 8},
                 {"0", "5", 0.125f},     {"abc", "9", 0.125f}, {"-4", "3", 0.125f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " by " + c.height);
        AspectRatioDialog dialog(1.5f);
        dialog.widthField()->setText(c.width);
        dialog.heightField()->setText(c.height);
        EXPECT_TRUE(dialog.holdsRatio());
        EXPECT_FLOAT_EQ(dialog.aspectRatio(), c.ratio);
    }
}

TEST(AspectRatioDialog, FieldsWithoutNumbersHoldNoRatio)
{
    // Text without a number counts as zero here too, so 0 by "x" is as empty as 0 by 0, and the
    // answer stays the 1.5 the dialog was opened with.
    const struct {
        const char* width;
        const char* height;
    } cases[] = {{"0", "0"}, {"", ""}, {"w", "h"}, {"0", "x"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " by " + c.height);
        AspectRatioDialog dialog(1.5f);
        dialog.widthField()->setText(c.width);
        dialog.heightField()->setText(c.height);
        EXPECT_FALSE(dialog.holdsRatio());
        // Still a ratio the photos could take.
        EXPECT_FLOAT_EQ(dialog.aspectRatio(), 1.5f);
    }
}

} // namespace
