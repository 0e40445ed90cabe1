// The photo track's strip as pixels: what a clip box shows at each width (blue outline, highlight,
// timeline, thumbnail), the ease markers of a selected path, transitions with and without arrows, layout
// bars, the cache that is only copied until something changes, and the number badge.
#include "Kinemora/Preview/CanvasDrawing.h"
#include "Kinemora/Selection/Selection.h"

#include "MotionFramework/PhotoClips/Path.h"
#include "PhotoTrackViewSupport.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;
using Orbel::geometry::Rectangle;

namespace {

using PhotoTrackDrawing = PhotoTrackViewTest;

enum class Shows { White, Blue, ThinBlue, Highlight, Red, Orange, EaseMarker, Yellow, PaleYellow };

const char* nameOf(Shows shows)
{
    static const char* const names[] = {"white",  "blue",        "thin blue line", "highlight",  "red",
                                        "orange", "ease marker", "yellow",         "pale yellow"};
    return names[int(shows)];
}

bool near(const QColor& colour, const QColor& wanted)
{
    return std::abs(colour.red() - wanted.red()) <= 24 && std::abs(colour.green() - wanted.green()) <= 24
        && std::abs(colour.blue() - wanted.blue()) <= 24;
}

bool shows(const QColor& c, Shows what)
{
    switch (what) {
    case Shows::White:
        return near(c, Qt::white);
    case Shows::Blue:
        return c.blue() > 180 && c.red() < 140 && c.green() < 140;
    case Shows::ThinBlue:
        // A half-pixel blue line over white.
        return c.blue() > 230 && c.red() > 120 && c.red() < 225 && std::abs(c.red() - c.green()) < 12;
    case Shows::Highlight:
        return near(c, QApplication::palette().color(QPalette::Highlight));
    case Shows::Red:
        return c.red() > 200 && c.green() < 60 && c.blue() < 60;
    case Shows::Orange:
        return c.red() > 200 && c.green() > 90 && c.green() < 170 && c.blue() < 80;
    case Shows::EaseMarker:
        // The gray-to-white gradient of the marker, neither the background's white nor the highlight.
        return std::abs(c.red() - c.blue()) < 12 && std::abs(c.red() - c.green()) < 12 && c.red() > 140
            && c.red() < 240;
    case Shows::Yellow:
        return near(c, Qt::yellow);
    case Shows::PaleYellow:
        return near(c, QColor(255, 255, 208));
    }
    return false;
}

std::string described(const QColor& colour)
{
    return "(" + std::to_string(colour.red()) + ", " + std::to_string(colour.green()) + ", "
        + std::to_string(colour.blue()) + ")";
}

TEST_F(PhotoTrackDrawing, AClipBoxShowsMoreTheWiderItIs)
{
    // A 1 s red slide at `width` pixels per second in the upper row of a 72-pixel track (a 36-pixel box).
    enum Probe { Edge, Centre, HoldLine };
    enum Selected { None, Segment, KeyFrame };
    struct Case {
        float width;
        Selected selected;
        Probe probe;
        Shows expected;
    };
    const Case cases[] = {
        // Under 4 pixels: the blue outline alone, no highlight even when selected.
        {3, Segment, Edge, Shows::Blue},
        {3, Segment, Centre, Shows::White},
        // 4 pixels: highlight and a rounded outline, but no timeline.
        {4, Segment, Centre, Shows::Highlight},
        {4, Segment, HoldLine, Shows::Highlight},
        {4, KeyFrame, Centre, Shows::Highlight},
        // Wider than 4: the timeline too; no thumbnail up to 12 pixels.
        {10, Segment, HoldLine, Shows::Blue},
        {10, Segment, Centre, Shows::Highlight},
        {12, None, Centre, Shows::White},
        {13, None, Centre, Shows::Red},
        {13, None, HoldLine, Shows::ThinBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " px, probe " + std::to_string(c.probe) + ", selected "
                     + std::to_string(c.selected));
        const auto slide = redSlideNamed("R", 1);
        showTrack("(R)", 72, c.width);
        const auto& chosen = window->selection();
        if (c.selected == None)
            selectNoClip();
        else if (c.selected == Segment)
            chosen->setSingleSelectedSegment(slide->segments().front());
        else if (c.selected == KeyFrame)
            chosen->setSingleSelectedKeyFrame(slide->keyFrames().front());
        const auto segment = view->segmentInfos().front();
        const Rectangle box = segment->rect;
        ASSERT_FLOAT_EQ(box.size.width, c.width);
        ASSERT_FLOAT_EQ(box.size.height, 36);
        const float x = c.probe == Edge ? box.origin.x() + 0.5f : box.origin.x() + c.width / 2;
        const float y = c.probe == HoldLine ? segment->lowY() : box.origin.y() + 18;
        const QColor colour = pixelAt(paintedStrip(), x, y);
        EXPECT_TRUE(shows(colour, c.expected)) << described(colour) << " is not " << nameOf(c.expected);
        closeWindow();
    }
}

TEST_F(PhotoTrackDrawing, EaseMarkersShowOnlyOnASelectedPathWiderThan16Pixels)
{
    struct Case {
        float width;
        bool selected;
        bool markers;
    };
    const Case cases[] = {{40, true, true}, {40, false, false}, {17, true, true}, {16, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.selected ? " selected" : ""));
        // Hold 1, travel 2, hold 1: 4 s in `width` pixels.
        const auto path = pathNamed("E", {{1, 2}, {1, 0}});
        path->keyFrames()[0]->setEaseInEnabled(true, 0.3f, true, 0.7f, true);
        showTrack("(E)", 72, c.width / 4);
        if (c.selected)
            window->selection()->setSingleSelectedSegment(path->segments().front());
        else
            selectNoClip();
        const auto info = view->segmentInfos().front();
        ASSERT_FLOAT_EQ(info->rect.size.width, c.width);
        const float x0 = info->rect.origin.x() + c.width / 4;
        const float travel = c.width / 2;
        const QImage strip = paintedStrip();
        // Inside the upward triangle at the ease in and the downward one at the ease out, clear of the lines.
        const QColor easeIn = pixelAt(strip, x0 + travel * 0.3f + 0.5f + 1.5f, info->highY() + 0.5f - 2.5f);
        const QColor easeOut = pixelAt(strip, x0 + travel * 0.7f + 0.5f + 1.5f, info->highY() + 0.5f + 2.5f);
        EXPECT_EQ(shows(easeIn, Shows::EaseMarker), c.markers) << described(easeIn);
        EXPECT_EQ(shows(easeOut, Shows::EaseMarker), c.markers) << described(easeOut);
        closeWindow();
    }
}

TEST_F(PhotoTrackDrawing, TheHoldTwoPathsShareIsDrawnOnceInTheStateOfThePathThatDrawsIt)
{
    // Paths of (1 + 2 + 0.5) s and (0.5 + 3 + 1.5) s at 20 px/s: the shared hold runs from 60 to 70 pixels,
    // the last hold from 130 to 160, drawn by the last path whether selected or not.
    enum Selected { Neither, First, Second };
    struct Case {
        Selected selected;
        float at;
        Shows expected;
    };
    const Case cases[] = {
        {First, 65, Shows::Blue},        {Neither, 65, Shows::ThinBlue}, {Second, 65, Shows::Blue},
        {Neither, 145, Shows::ThinBlue}, {Second, 145, Shows::Blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.selected) + " at " + std::to_string(c.at));
        const auto path = pathNamed("P", {{1, 2}, {0.5f, 3}, {1.5f, 0}});
        showTrack("(P)", 72, 20);
        const auto segments = path->segments();
        if (c.selected == Neither)
            selectNoClip();
        else
            window->selection()->setSingleSelectedSegment(c.selected == First ? segments.front() : segments.back());
        const auto info = view->segmentInfos().front();
        const QColor colour = pixelAt(paintedStrip(), info->rect.origin.x() + c.at, info->lowY());
        EXPECT_TRUE(shows(colour, c.expected)) << described(colour) << " is not " << nameOf(c.expected);
        closeWindow();
    }
}

TEST_F(PhotoTrackDrawing, TransitionsCrossBetweenRowsWithAnArrowAndLieLowInOneRow)
{
    struct Case {
        float height;
        bool selected;
        float dy;
        Shows expected;
    };
    // A 1 s transition 40 pixels long after the upper row's clip; dy from the span's line.
    const Case cases[] = {
        {72, true, 0, Shows::Orange}, {72, true, 2, Shows::Orange}, {72, false, 2, Shows::White},
        {30, true, 0, Shows::Orange}, {30, true, 2, Shows::White},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + (c.selected ? " selected, dy " : ", dy ") + std::to_string(c.dy));
        showTrack("(A4 1 B3)", c.height, 40);
        const auto infos = view->sequenceClipInfos();
        if (c.selected)
            window->selection()->setSingleSelectedTransition(infos[0]->transition);
        else
            selectNoClip();
        const auto [from, to] = view->transitionSpan(*infos[0], false);
        EXPECT_FLOAT_EQ(to.x() - from.x(), 40);
        const QColor colour = pixelAt(paintedStrip(), (from.x() + to.x()) / 2, from.y() + c.dy);
        EXPECT_TRUE(shows(colour, c.expected)) << described(colour) << " is not " << nameOf(c.expected);
        closeWindow();
    }
}

TEST_F(PhotoTrackDrawing, LayoutBarsShowAboveTheClipsOfATrackOfSeveralGroups)
{
    showTrack("(A4 1 B3) 1 (C4)", 72, 20);
    const auto layouts = view->photoTrack()->layouts();
    ASSERT_EQ(layouts.size(), 2u);
    window->selection()->setSingleSelectedPhotoLayout(layouts.back());
    const QImage strip = paintedStrip();
    for (const auto& layout : layouts) {
        const Rectangle bar = view->layoutBarRect(*layout);
        const Shows expected = layout == layouts.back() ? Shows::Yellow : Shows::PaleYellow;
        const QColor colour = pixelAt(strip, bar.origin.x() + bar.size.width / 2, bar.origin.y() + 3);
        EXPECT_TRUE(shows(colour, expected)) << described(colour) << " is not " << nameOf(expected);
        // The drawn bar leaves 2 pixels free at each end.
        EXPECT_FALSE(shows(pixelAt(strip, bar.origin.x() + 1, bar.origin.y() + 3), expected));
    }
}

TEST_F(PhotoTrackDrawing, TheStripIsDrawnOnceAndCopiedUntilSomethingChanges)
{
    showTrack("(A4 1 B3)", 72, 20);
    QImage canvas(timeline->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    const Rectangle whole(0, 0, float(canvas.width()), float(canvas.height()));
    const auto paint = [&](const Rectangle& visible) {
        view->drawContent(painter, visible);
        return view->cachedImage().cacheKey();
    };
    const qint64 first = paint(whole);
    ASSERT_FALSE(view->cachedImage().isNull());
    EXPECT_EQ(view->cachedRect(),
              QRectF(view->contentBounds().origin.x(), view->contentBounds().origin.y(),
                     view->contentBounds().size.width, view->contentBounds().size.height)
                  .toRect());
    EXPECT_EQ(paint(whole), first);
    // Scrolled: another visible part.
    const qint64 scrolled = paint(Rectangle(100, 0, 300, whole.size.height));
    EXPECT_NE(scrolled, first);
    EXPECT_EQ(view->cachedRect().left(), 100);
    EXPECT_EQ(paint(Rectangle(100, 0, 300, whole.size.height)), scrolled);
    // Zoomed.
    timeline->setScale(30);
    const qint64 zoomed = paint(whole);
    EXPECT_NE(zoomed, scrolled);
    // The document, the selection or the focus changed, or a picture.
    view->documentChanged();
    EXPECT_TRUE(view->cachedImage().isNull());
    const qint64 changed = paint(whole);
    EXPECT_NE(changed, zoomed);
    view->imageSourceImageDidChange();
    EXPECT_TRUE(view->cachedImage().isNull());
    // Nothing of the track visible: nothing drawn, the cache kept.
    paint(whole);
    const qint64 kept = view->cachedImage().cacheKey();
    EXPECT_EQ(paint(Rectangle(0, whole.size.height + 10, 100, 50)), kept);
}

TEST_F(PhotoTrackDrawing, APartOfTheStripShowsTheSamePixelsAsTheWholeStrip)
{
    // Clips that straddle the part's edges, a selected path with its knobs and ease markers among them.
    const auto path = pathNamed("E", {{1, 2}, {1, 0}});
    path->keyFrames()[0]->setEaseInEnabled(true, 0.3f, true, 0.7f, true);
    showTrack("(A2 0.5 E 0.5 B3 1 C2) 1 (D3 1 F2)", 72, 37);
    window->selection()->setSingleSelectedSegment(path->segments().front());
    const QImage whole = paintedStrip(Rectangle(0, 0, float(timeline->width()), float(timeline->height())));
    for (const float left : {95.0f, 230.0f, 341.0f}) {
        SCOPED_TRACE(left);
        const QImage part = paintedStrip(Rectangle(left, 0, 170, float(timeline->height())));
        const QRect shown(int(left), 0, 170, timeline->height());
        EXPECT_EQ(part.copy(shown), whole.copy(shown));
    }
}

TEST(NumberBadge, TheNumberStandsInWhiteOnItsShape)
{
    struct Case {
        bool rounded;
        double opacity;
    };
    for (const Case c : {Case{true, 1.0}, Case{false, 0.5}}) {
        SCOPED_TRACE(c.rounded ? "rounded" : "square");
        QImage image(80, 48, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        const QFont font = painter.font();
        DrawBadge(painter, 17, QRectF(0, 0, 80, 48), Qt::AlignCenter, c.opacity, QBrush(Qt::red), QPen(Qt::darkGray),
                  c.rounded);
        EXPECT_EQ(painter.opacity(), c.opacity);
        EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
        EXPECT_EQ(painter.font(), font);
        painter.end();
        int white = 0;
        int red = 0;
        for (int y = 14; y < 34; ++y)
            for (int x = 24; x < 56; ++x) {
                const QColor colour = image.pixelColor(x, y);
                // White text, at half opacity over the red shape too.
                white += colour.red() > 100 && colour.green() > 100;
                red += colour.red() > 100 && colour.green() < 40;
            }
        EXPECT_GT(white, 10);
        EXPECT_GT(red, 100);
        // Outside the shape the picture is untouched.
        EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(78, 46), QColor(Qt::black));
    }
}

} // namespace
