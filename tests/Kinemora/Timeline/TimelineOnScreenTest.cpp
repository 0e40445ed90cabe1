// The timeline of a window on the X display as a user sees it: three photos on the photo track, a title
// on its track, the play-time line at the play time. The screen's pixels are kept in
// <build>/test-artifacts/timeline/.
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/TrackView.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "PreviewTestSupport.h"
#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "WindowTestSupport.h"

#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <string>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;

namespace {

using TimelineOnScreen = ApplicationTest::WindowTest;

TEST_F(TimelineOnScreen, TheTimelineShowsItsTracksAndThePlayTimeLine)
{
    if (!runsOnXDisplay())
        return;
    const TemporaryFolder folder;
    const auto model = documentWithPhotos(folder, 3);
    addTitle(model, Orbel::geometry::Point(0.5f, 0.5f), 1.0f, 4.0f);
    auto* window = new DocumentWindow(model);
    window->resize(1280, 800);
    window->show();
    window->cleanDocument();
    // A document made before its window: the window hears of its tracks once.
    window->tracksChanged();
    window->documentModelChanged();
    TimelineView* timeline = window->timelineView();
    timeline->setZoom(0);
    window->setPlayTime(3.0f);
    ASSERT_TRUE(waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    ASSERT_EQ(timeline->trackViews().size(), 2u);
    const auto timelineArea = [&] {
        return QRect(timeline->mapTo(window, QPoint(0, 0)),
                     timeline->size().boundedTo(window->timelineScrollArea()->viewport()->size()));
    };
    // The play-time line runs down the whole view at the play time's x.
    const auto lineShown = [&](const QImage& shown, const QRect& area, std::string* failures) {
        const int lineX = area.left() + int(std::floor(timeline->mapTimeToX(3.0f)));
        bool shownWhole = true;
        for (const int y : {area.top() + 2, area.center().y(), area.bottom() - 2}) {
            const QColor colour = shown.pixelColor(lineX, y);
            if (colour.red() > 200 && colour.green() < 60)
                continue;
            shownWhole = false;
            if (failures)
                *failures += " " + std::to_string(y);
        }
        return shownWhole;
    };
    // A loaded machine may grab the window before it has been laid out and painted: judge the first
    // grab that shows the timeline.
    QImage shown;
    QRect area;
    waitUntil([&] {
        area = timelineArea();
        shown = grabbedWindow(*window);
        return coloursIn(shown, area) > 8 && lineShown(shown, area, nullptr);
    });
    const QString file = keptAsArtifact(shown, QStringLiteral("timeline"), QStringLiteral("timeline.png"));
    EXPECT_GT(coloursIn(shown, area), 8) << file.toStdString();
    std::string missing;
    EXPECT_TRUE(lineShown(shown, area, &missing))
        << "no play-time line at y" << missing << " in " << file.toStdString();
    // Each photo is drawn in its track's band, above the band of the title's track.
    const auto& photos = timeline->trackViews()[0];
    const int photoY =
        area.top() + timeline->height() - int(photos->frame().origin.y() + photos->frame().size.height / 2);
    const QRect photoBand(area.left() + 12, photoY - 10, area.width() - 24, 20);
    EXPECT_GT(coloursIn(shown, photoBand), 3) << file.toStdString();
}

} // namespace
