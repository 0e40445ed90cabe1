// A layout frame's margins in pixels and the frames typed margins give on a 1280 x 720 movie: the edited
// edge stops a tenth of the movie from the opposite edge, the other edge moves only to keep a tenth, and a
// negative margin reaches outside the movie.
#include "Kinemora/Inspector/LayoutFrameMargins.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;

// A tenth of this movie is 128 pixels across and 72 pixels up, the smallest frame the typed
// margins may leave.
const Size LayoutTestMovie(1280, 720);

// Frames are fractions of the movie, not pixels. The comparison allows for float rounding, since
// values such as 0.1 have no exact binary form.
void expectMarginFrame(const Rectangle& frame, float x, float y, float w, float h)
{
    EXPECT_FLOAT_EQ(frame.origin.x(), x);
    EXPECT_FLOAT_EQ(frame.origin.y(), y);
    EXPECT_FLOAT_EQ(frame.size.width, w);
    EXPECT_FLOAT_EQ(frame.size.height, h);
}

TEST(LayoutFrameMargins, AFrameReadsAsWholePixelsFromEachEdgeOfTheMovie)
{
    // The second frame ends at 0.1 + 0.5 = 0.6, so 0.4 of 1280 gives 512 on the right. In the last
    // row -0.7 of a pixel reads as -1, where cutting off the fraction would give 0, and the right
    // edge falls 0.7 short and reads as 1.
    const struct {
        Rectangle frame;
        int left, right, top, bottom;
    } cases[] = {
        {Rectangle(0, 0, 1, 1), 0, 0, 0, 0},
        {Rectangle(0.1f, 0.2f, 0.5f, 0.6f), 128, 512, 144, 144},
        {Rectangle(0.05f, 0.05f, 0.9f, 0.9f), 64, 64, 36, 36},
        {Rectangle(-0.1f, 0, 1.1f, 1), -128, 0, 0, 0},
        // Nearest pixels, also below zero.
        {Rectangle(0.3f / 1280, 0, 1, 1), 0, 0, 0, 0},
        {Rectangle(-0.7f / 1280, 0, 1, 1), -1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        const LayoutFrameMargins margins = layoutFrameMargins(c.frame, LayoutTestMovie);
        SCOPED_TRACE(c.left);
        EXPECT_EQ(margins.left, c.left);
        EXPECT_EQ(margins.right, c.right);
        EXPECT_EQ(margins.top, c.top);
        EXPECT_EQ(margins.bottom, c.bottom);
    }
}

TEST(LayoutFrameMargins, ATypedMarginKeepsTheFrameATenthOfTheMovieWideAndHigh)
{
    using Edit = std::function<Rectangle(const Rectangle&, float)>;
    // Gives the four functions one signature for the table; left and right are measured against
    // the movie's width, top and bottom against its height.
    const Edit left = [](const Rectangle& f, float v) { return frameWithLeftMargin(f, v, 1280); };
    const Edit right = [](const Rectangle& f, float v) { return frameWithRightMargin(f, v, 1280); };
    const Edit top = [](const Rectangle& f, float v) { return frameWithTopMargin(f, v, 720); };
    const Edit bottom = [](const Rectangle& f, float v) { return frameWithBottomMargin(f, v, 720); };
    // Left 1000 is 1000 / 1280 = 0.78125, beyond the old right edge at 0.5, so that edge moves on
    // to keep a width of 0.1. Left 1200 would be 0.9375 and stops at 0.9. The y origin counts from
    // the bottom: a bottom margin of 72 raises it to 0.1, while a top margin changes the height.
    const struct {
        const char* name;
        Edit edit;
        Rectangle frame;
        float pixels;
        Rectangle expected;
    } cases[] = {
        {"left 1200", left, Rectangle(0, 0, 1, 1), 1200, Rectangle(0.9f, 0, 0.1f, 1)},
        {"left 1000 pushes the right edge", left, Rectangle(0, 0, 0.5f, 1), 1000, Rectangle(0.78125f, 0, 0.1f, 1)},
        {"left 128", left, Rectangle(0, 0, 1, 1), 128, Rectangle(0.1f, 0, 0.9f, 1)},
        {"left -128", left, Rectangle(0, 0, 1, 1), -128, Rectangle(-0.1f, 0, 1.1f, 1)},
        {"right 2000", right, Rectangle(0, 0, 1, 1), 2000, Rectangle(0, 0, 0.1f, 1)},
        {"right 128 keeps the left edge", right, Rectangle(0.2f, 0, 0.8f, 1), 128, Rectangle(0.2f, 0, 0.7f, 1)},
        {"top 720", top, Rectangle(0, 0, 1, 1), 720, Rectangle(0, 0, 1, 0.1f)},
        {"top 720 pushes the bottom edge", top, Rectangle(0, 0.5f, 1, 0.5f), 720, Rectangle(0, 0, 1, 0.1f)},
        {"bottom 72", bottom, Rectangle(0, 0, 1, 1), 72, Rectangle(0, 0.1f, 1, 0.9f)},
        {"bottom 720", bottom, Rectangle(0, 0, 1, 1), 720, Rectangle(0, 0.9f, 1, 0.1f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectMarginFrame(c.edit(c.frame, c.pixels), c.expected.origin.x(), c.expected.origin.y(),
                          c.expected.size.width, c.expected.size.height);
    }
}

} // namespace
