// The fixture's time ruler and the check of scrubbing in it: a press beside the play head jumps, a press on
// the handle (also 3 pixels off its point) drags with its offset, and setting the play time never scrolls
// the timeline vertically.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "SimulatedInput.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Timeline/Ruler/TimelineRulerView.h"
#include "Kinemora/Window/DocumentWindow.h"

#include <QImage>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

TimelineRulerView* KinemoraTest::timelineRulerView() const
{
    DocumentWindow* window = documentWindow();
    return window ? qobject_cast<TimelineRulerView*>(window->timelineRuler()) : nullptr;
}

void KinemoraTest::doMouseDragInTimelineRulerFrom(const QPointF& from, const QPointF& to, unsigned int modifiers) const
{
    TimelineRulerView* ruler = timelineRulerView();
    QVERIFY2(ruler, "the window shows no time ruler");
    dragInView(*ruler, from, to, modifiers);
}

void KinemoraTest::testTimelineScrubber()
{
    const QImage image = makeImage(2048, 1536);
    setImage(image);
    documentWindow()->setPlayTime(2);
    documentWindow()->addTitle();
    documentWindow()->setPlayTime(4);
    documentWindow()->addTitle();
    documentWindow()->setPlayTime(3.75f);
    if (PreviewView* preview = previewView())
        preview->repaint();
    const auto xr = [this](float seconds) {
        return timelineRulerView()->mapTimeToX(Orbel::MotionFramework::MediaTime(seconds));
    };

    // clang-format off
    doMouseDragInTimelineRulerFrom(QPointF(xr(4), 10), QPointF(xr(4), 10));
    KINEMORA_VERIFY(fabs(documentWindow()->playTime() - 4.0) < SMALL_AMOUNT);
    doMouseDragInTimelineRulerFrom(QPointF(xr(4), 10), QPointF(xr(4.2f), 10));
    KINEMORA_VERIFY(fabs(documentWindow()->playTime() - 4.2) < SMALL_AMOUNT);
    doMouseDragInTimelineRulerFrom(QPointF(xr(4.2f) - 3, 10), QPointF(xr(4) - 3, 10));
    KINEMORA_VERIFY(fabs(documentWindow()->playTime() - 4.0) < SMALL_AMOUNT);

    setImage(image);
    documentWindow()->setPlayTime(0);
    KINEMORA_VERIFY(documentWindow()->timelineScrollArea()->verticalScrollBar()->value() == 0);
    for (int track = 0; track < 20; ++track)
        documentModel()->addObjectTrack();
    KINEMORA_VERIFY(documentWindow()->timelineScrollArea()->verticalScrollBar()->value() == 0);
    documentWindow()->setPlayTime(1);
    KINEMORA_VERIFY(documentWindow()->timelineScrollArea()->verticalScrollBar()->value() == 0);
    // clang-format on
}
