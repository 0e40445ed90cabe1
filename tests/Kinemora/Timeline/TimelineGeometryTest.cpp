// The zoom of the timeline: zoom 0 shows the whole movie in the view, zoom 1 two seconds (an eighth of a
// movie shorter than 16 s); a scale turns back into its zoom; no scale makes the timeline wider than a
// widget may be.
#include "Kinemora/Timeline/TimelineGeometry.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(TimelineZoom, TheEndsOfTheZoomShowTheWholeMovieAndTwoSeconds)
{
    struct Case {
        double width;
        double duration;
        double zoom;
        double secondsShown;
    };
    const Case cases[] = {
        {982, 60, 0, 60}, {982, 60, 1, 2},      {982, 16, 1, 2},   {982, 12, 1, 1.5},
        {982, 12, 0, 12}, {500, 3600, 0, 3600}, {500, 3600, 1, 2}, {500, 0.5, 1, 0.0625},
    };
    for (const Case& c : cases) {
        const float scale = timelineScaleForZoom(c.width, c.duration, c.zoom);
        EXPECT_NEAR(c.width / scale, c.secondsShown, c.secondsShown * 1e-5)
            << c.width << " px, " << c.duration << " s, zoom " << c.zoom;
    }
}

TEST(TimelineZoom, AShortMovieZoomsLinearlyAndNoViewOrMovieHasNoScale)
{
    // Below 16 s the two-second end is the eighth of the movie, so the scale is a straight line.
    const double lo = 800.0 / 10, hi = 800.0 / (10.0 / 8);
    EXPECT_NEAR(timelineScaleForZoom(800, 10, 0.5), (lo + hi) / 2, 1e-3);
    EXPECT_NEAR(timelineScaleForZoom(800, 10, 0.25), lo + (hi - lo) / 4, 1e-3);
    EXPECT_EQ(timelineScaleForZoom(800, 0, 0.5), 0.0f);
    EXPECT_EQ(timelineScaleForZoom(0, 10, 0.5), 0.0f);
    EXPECT_EQ(timelineScaleForZoom(-18, 10, 0.5), 0.0f);
}

TEST(TimelineZoom, AScaleTurnsBackIntoItsZoom)
{
    struct Case {
        double width;
        double duration;
    };
    const Case cases[] = {{982, 60}, {982, 12}, {640, 16}, {1900, 3600}};
    for (const Case& c : cases) {
        for (const float zoom : {0.0f, 0.1f, 0.2373f, 0.5f, 0.75f, 1.0f}) {
            const float scale = timelineScaleForZoom(c.width, c.duration, zoom);
            float back = -1;
            convertScaleToZoomWithViewWidth(c.width, c.duration, scale, back);
            EXPECT_NEAR(back, zoom, 2e-4) << c.width << " px, " << c.duration << " s";
            EXPECT_NEAR(timelineScaleForZoom(c.width, c.duration, back), scale, scale * 1e-4);
        }
    }
}

TEST(TimelineZoom, ScalesOutsideTheRangeAndViewsWithoutRoomGiveTheEnds)
{
    float zoom = 0.5f;
    convertScaleToZoomWithViewWidth(982, 60, 1, zoom);
    EXPECT_EQ(zoom, 0.0f);
    convertScaleToZoomWithViewWidth(982, 60, 10000, zoom);
    EXPECT_EQ(zoom, 1.0f);

    // A movie of no length or a view of no width leaves the zoom alone.
    zoom = 0.3f;
    convertScaleToZoomWithViewWidth(982, 0, 10, zoom);
    EXPECT_EQ(zoom, 0.3f);
    convertScaleToZoomWithViewWidth(0, 60, 10, zoom);
    EXPECT_EQ(zoom, 0.3f);

    // With hardly any room between the ends the zoom is 0.
    convertScaleToZoomWithViewWidth(1e-7, 60, 10, zoom);
    EXPECT_EQ(zoom, 0.0f);
}

TEST(TimelineZoom, EveryMovieFitsIntoAWidgetAtTheClosestZoom)
{
    for (const double duration : {100.0, 17000.0, 30000.0, 1e6}) {
        const float scale = timelineScaleForZoom(1900, duration, 1);
        EXPECT_GT(scale, 0.0f);
        EXPECT_LT(duration * scale + 18, double(QWIDGETSIZE_MAX)) << duration << " s";
    }
    // Short movies keep the two seconds in the view.
    EXPECT_NEAR(timelineScaleForZoom(1900, 100, 1), 950, 1e-3);
}

} // namespace
