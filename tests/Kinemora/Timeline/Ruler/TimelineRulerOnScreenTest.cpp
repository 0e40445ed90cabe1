// The time ruler and a clip marker as a user sees them on the X display: the gray header with its ticks,
// the play-time handle with its time, and the selected marker on its title's track. The window's pixels
// are kept in <build>/test-artifacts/timeline/.
#include "Kinemora/Timeline/Ruler/TimelineRulerView.h"

#include "Window/PlaybackWindowSupport.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "OrbelFoundation/FloatNumberValue.h"
#include "Support/ScreenCapture.h"
#include "Support/WaitUntil.h"
#include "TitleClipTestSupport.h"

#include <QImage>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using namespace Kinemora::Testing;
using Orbel::MotionFramework::MediaTime;

using TimelineRulerOnScreen = PlaybackWindowTest;

TEST_F(TimelineRulerOnScreen, TheRulerShowsTicksTheHandleAndItsTimeAndTheMarkerShowsOnItsTrack)
{
    if (!runsOnXDisplay())
        return;
    const auto title = std::make_shared<Orbel::MotionFramework::NewTitleClip>(
        TitleTest::titleText(), Orbel::geometry::Point(0.5f, 0.5f), MediaTime(3), MediaTime(0), MediaTime(0));
    model->addObjectTrack()->compositedClip()->addClip(title, Orbel::geometry::Rectangle(0, 0, 1, 1), MediaTime(1));
    const auto marker = std::make_shared<Orbel::MotionFramework::NewMarker>(MediaTime(1));
    title->insertObjectAtIndex(marker, 0, Orbel::MotionFramework::NewClip::MarkersKey);
    // The test's document does not report to the window: the window hears of the new track here.
    window->tracksChanged();
    shown().setSingleSelectedMarker(marker);
    window->resize(1280, 800);
    window->timelineZoomValue()->setValue(0);
    window->setPlayTime(1.5f);
    window->documentModelChanged();
    ASSERT_TRUE(waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));

    auto* ruler = qobject_cast<TimelineRulerView*>(window->timelineRuler());
    ASSERT_NE(ruler, nullptr);
    const QRect rulerArea(ruler->mapTo(window, QPoint(0, 0)), ruler->size());
    QWidget* timeline = window->timelineView();
    const QRect timelineArea(timeline->mapTo(window, QPoint(0, 0)), timeline->size());
    // A loaded machine may show the window before the ruler and the timeline have painted.
    QImage grabbed;
    waitUntil([&] {
        grabbed = grabbedWindow(*window);
        return coloursIn(grabbed, rulerArea) > 12 && showsColour(grabbed.copy(timelineArea), QColor(96, 140, 230));
    });
    const QString file = keptAsArtifact(grabbed, QStringLiteral("timeline"), QStringLiteral("ruler-and-marker.png"));
    const QImage strip = grabbed.copy(rulerArea);
    EXPECT_TRUE(showsColour(strip, QColor(191, 191, 191))) << file.toStdString();
    EXPECT_TRUE(showsColour(strip, QColor(102, 102, 102))) << file.toStdString();
    // The handle's shine and its outline, and the time's text beside it.
    EXPECT_TRUE(showsColour(strip, QColor(255, 255, 255))) << file.toStdString();
    EXPECT_TRUE(showsColour(strip, QColor(84, 84, 84))) << file.toStdString();
    EXPECT_GT(coloursIn(grabbed, rulerArea), 12) << file.toStdString();

    const QImage tracks = grabbed.copy(timelineArea);
    EXPECT_TRUE(showsColour(tracks, QColor(96, 140, 230))) << "the selected marker in " << file.toStdString();
}

} // namespace
