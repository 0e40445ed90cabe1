// Cut, Copy and Paste worked with the keys and the Edit menu in the window on the display: a photo clicked
// in the timeline, Ctrl+C, another photo clicked and Ctrl+V put a copy after it, which the timeline and the
// length under it show; Ctrl+Z takes it away; Edit > Cut and Edit > Paste move a title through the
// clipboard; plain text of another program pastes nothing and leaves no undo step; the three entries are enabled.
#include "KinemoraTest.h"
#include "ScreenSteps.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/String.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QtTest>

namespace {

namespace MF = Orbel::MotionFramework;

std::shared_ptr<MF::NewTitleClip> onlyTitleOf(const DocumentModel& model)
{
    const auto tracks = model.allObjectTracks();
    if (tracks.size() != 1 || tracks.front()->compositedClip()->clips().size() != 1)
        return nullptr;
    return std::dynamic_pointer_cast<MF::NewTitleClip>(tracks.front()->compositedClip()->clips().front());
}

} // namespace

void KinemoraTest::testClipboardByKeysAndMenuInTheWindow()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    setImage(makeImage(2048, 1536));
    addImage(documentModel(), makeImage(1024, 1024));
    addImage(documentModel(), makeImage(2048, 1536));
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    QAction* cut = programAction("cut");
    QAction* copy = programAction("copy");
    QAction* paste = programAction("paste");
    QVERIFY(cut && copy && paste);
    QVERIFY(waitFor([&] { return cut->isEnabled() && copy->isEnabled() && paste->isEnabled(); }));

    // Ctrl+C on the square photo, Ctrl+V after the last one.
    TimelineView* timeline = timelineView();
    const QString threePhotos = window->totalDurationLabel()->text();
    const auto square = photoTrack()->sequenceClipAtIndex(1);
    doMousePressInTimelineAtMotionPathIndex(1, QPointF(10, 10));
    timeline->setFocus(Qt::OtherFocusReason);
    QVERIFY(selection()->commonSequenceClip() == square);
    QTest::keyClick(timeline, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(photoTrack()->sequenceClipCount(), 3u);
    doMousePressInTimelineAtMotionPathIndex(2, QPointF(10, 10));
    timeline->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(timeline, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return photoTrack()->sequenceClipCount() == 4; }, 5000));
    const auto pasted = std::dynamic_pointer_cast<MF::NewMotionPath>(photoTrack()->sequenceClipAtIndex(3));
    QVERIFY(pasted && pasted != square);
    // The square photo, the only one of its size.
    QVERIFY(pasted->imageSource());
    QCOMPARE(pasted->imageSource()->naturalSize().width, 1024.0f);
    QCOMPARE(pasted->imageSource()->naturalSize().height, 1024.0f);
    QVERIFY(selection()->commonSequenceClip() == pasted);
    // Its box in the timeline's photo track follows the last photo's.
    QVERIFY(waitFor([&] { return timelineRectForMotionPathIndex(3).size.width > 0; }, 5000));
    QVERIFY(timelineRectForMotionPathIndex(3).origin.x() > timelineRectForMotionPathIndex(2).origin.x());
    QVERIFY(waitFor([&] { return window->totalDurationLabel()->text() != threePhotos; }, 5000));
    window->setPlayTime(photoTrack()->startTimeForSequenceClip(pasted) + 1);
    window->repaint();
    keepStage("pasted-photo");
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return photoTrack()->sequenceClipCount() == 3; }, 5000));
    QVERIFY(waitFor([&] { return window->totalDurationLabel()->text() == threePhotos; }, 5000));

    // Edit > Cut takes the title away, Edit > Paste brings it back through the clipboard.
    window->setPlayTime(0);
    window->addTitle();
    const auto title = onlyTitleOf(*documentModel());
    QVERIFY(title);
    selection()->setSingleSelectedObjectClip(title);
    cut->trigger();
    QVERIFY(
        waitFor([&] { return documentModel()->allObjectTracks().front()->compositedClip()->clips().empty(); }, 5000));
    paste->trigger();
    QVERIFY(waitFor([&] { return onlyTitleOf(*documentModel()) != nullptr; }, 5000));
    const auto back = onlyTitleOf(*documentModel());
    QVERIFY(back != title);
    QVERIFY(back->title() == title->title());
    QVERIFY(selection()->singleSelectedObjectClip() == back);

    // Plain text another program put on the display's clipboard pastes nothing and leaves no undo step: the
    // first Ctrl+Z takes the title's paste back.
    QGuiApplication::clipboard()->setText(QStringLiteral("plain words"));
    QVERIFY(waitFor([] { return QGuiApplication::clipboard()->text() == QLatin1String("plain words"); }, 5000));
    doMousePressInTimelineAtMotionPathIndex(0, QPointF(10, 10));
    timeline->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(timeline, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(photoTrack()->sequenceClipCount(), 3u);
    QVERIFY(onlyTitleOf(*documentModel()) == back);
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(
        waitFor([&] { return documentModel()->allObjectTracks().front()->compositedClip()->clips().empty(); }, 5000));
}
