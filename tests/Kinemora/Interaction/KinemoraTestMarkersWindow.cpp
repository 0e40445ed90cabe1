// Add Marker with the keys in the window on the display: Ctrl+/ with another photo selected than the one
// under the play position, and with nothing selected, marks the photo under the play position; the marker
// shows on the photo track's strip, one Ctrl+Z takes it away, and a click on it selects it and shows the
// marker pane. The strip with the selected marker is kept as "<group>-marker-selected.png".
#include "KinemoraTest.h"
#include "ScreenSteps.h"
#include "TestImages.h"

#include "Kinemora/Inspector/MarkerInspector.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

#include <QImage>
#include <QtTest>

namespace {

// The timeline's pixels around where a marker at the time is drawn on the clip box whose bottom is at y
// (tracker points, y up): the 12 x 12 picture with its lower-left corner at (x - 6, y - 3).
QImage markerCheckPatch(TimelineView& timeline, float time, float boxBottom)
{
    const QImage drawn = timeline.grab().toImage();
    const int x = qRound(timeline.mapTimeToX(Orbel::MotionFramework::MediaTime(time)));
    const int top = timeline.height() - qRound(boxBottom + 9);
    return drawn.copy(x - 6, top, 12, 12);
}

int markerCheckDifferingPixels(const QImage& one, const QImage& other)
{
    int differing = 0;
    for (int y = 0; y < one.height() && y < other.height(); ++y)
        for (int x = 0; x < one.width() && x < other.width(); ++x)
            differing += one.pixel(x, y) != other.pixel(x, y) ? 1 : 0;
    return differing;
}

} // namespace

void KinemoraTest::testAddMarkerByKeysInTheWindow()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    const QImage image = makeImage(2048, 1536);
    setImage(image);
    addImage(documentModel(), image);
    addImage(documentModel(), image);
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    const auto track = photoTrack();
    const auto first = motionPathAtIndex(track, 0);
    const auto second = motionPathAtIndex(track, 1);
    const auto third = motionPathAtIndex(track, 2);
    TimelineView* timeline = timelineView();
    QVERIFY(timeline && timeline->photoTrackView());

    // The second photo clicked in the timeline; the play position halfway through the third, past the second's end.
    doMousePressInTimelineAtMotionPathIndex(1, QPointF(0, 0));
    QVERIFY(!selection()->selectedSegments().empty());
    const float thirdStart = track->startTimeForSequenceClip(third);
    const float into = third->duration().seconds() / 2;
    QVERIFY(thirdStart + into >= track->startTimeForSequenceClip(second) + second->duration().seconds());
    window->setPlayTime(thirdStart + into);
    const float thirdBottom = timelineRectForMotionPathIndex(2).origin.y();
    QImage plain;
    QVERIFY(waitFor([&] {
        const QImage previous = plain;
        plain = markerCheckPatch(*timeline, thirdStart + into, thirdBottom);
        return !plain.isNull() && previous == plain;
    }));

    // Ctrl+/: the third photo gets a marker halfway through, which is the selection and shows on its box.
    QTest::keyClick(window, Qt::Key_Slash, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return third->markers().size() == 1; }, 5000));
    const auto marker = third->markers().front();
    QCOMPARE(marker->markerTime().seconds(), into);
    QVERIFY(first->markers().empty() && second->markers().empty());
    QVERIFY(selection()->selectionContainsMarker(marker));
    QVERIFY(waitFor([&] {
        return markerCheckDifferingPixels(markerCheckPatch(*timeline, thirdStart + into, thirdBottom), plain) > 20;
    }));

    // One Ctrl+Z takes the marker away, and the strip is as before.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return third->markers().empty(); }, 5000));
    QVERIFY(waitFor([&] { return markerCheckPatch(*timeline, thirdStart + into, thirdBottom) == plain; }));

    // With nothing selected, Ctrl+/ marks the photo under the play position just the same.
    selection()->removeAllSelections();
    QTest::keyClick(window, Qt::Key_Slash, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return third->markers().size() == 1; }, 5000));
    const auto again = third->markers().front();
    QVERIFY(first->markers().empty() && second->markers().empty());

    // The marker clicked in the strip, after a photo was selected, becomes the selection; its pane shows.
    doMousePressInTimelineAtMotionPathIndex(0, QPointF(0, 0));
    QVERIFY(!selection()->selectionContainsMarker(again));
    const float x = timeline->mapTimeToX(Orbel::MotionFramework::MediaTime(thirdStart + into));
    doMousePressInTimelineAt(QPointF(x, thirdBottom + 5));
    QVERIFY(selection()->selectionContainsMarker(again));
    QCOMPARE(selection()->selectedMarkers().size(), std::size_t(1));
    QVERIFY(waitFor([&] { return markerInspector() && markerInspector()->isVisible(); }, 5000));
    keepStage("marker-selected");
}
