// An audio clip worked with the mouse and keys in the window on the display, as a user does: the test
// audio imported with File > Import..., its clip clicked, its fade-in handle dragged, the clip dragged
// onto a second audio track, each undone with Ctrl+Z, a track header clicked, and Show Media File chosen
// from the clip's context menu. The screen is kept at the selected clip and at the selected header.
#include "KinemoraTest.h"
#include "ScreenSteps.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/Ruler/TrackRulerView.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/AudioClipTrackView.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "Kinemora/Window/MediaFileHandOff.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <memory>

namespace {

namespace MF = Orbel::MotionFramework;

std::shared_ptr<TrackView> viewOfTrack(const TimelineView& timeline, const boost::shared_ptr<AudioDocumentTrack>& track)
{
    for (const auto& view : timeline.trackViews())
        if (view->track()->clipContainer() == track->clipContainer())
            return view;
    return nullptr;
}

void undoByKey(DocumentWindow& window)
{
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

} // namespace

void KinemoraTest::testAudioClipByMouseInTheWindow()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    const QtOwnDialogsInScope qtOwnDialogs;
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));

    // File > Import... with the test audio.
    QAction* import = programAction("import");
    QVERIFY(import && import->isEnabled());
    import->trigger();
    QVERIFY(waitFor([&] { return window->importDialog() && window->importDialog()->isVisible(); }));
    QFileDialog* dialog = window->importDialog();
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setFocus();
    name->setText(pathForTestResource(QStringLiteral("TestTone.mp3")));
    QTest::keyClick(name, Qt::Key_Return);
    const auto model = documentModel();
    QVERIFY(waitFor([&] { return !model->allAudioTracks().empty() && audioTrack()->clipCount() == 1; }));
    const auto first = model->allAudioTracks().front();
    const auto clip = std::dynamic_pointer_cast<MF::NewAudioClip>(first->compositedClip()->clips().front());
    QVERIFY(clip && clip->isValidAudio());
    const auto second = model->addAudioTrack();
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));

    TimelineView* timeline = timelineView();
    QVERIFY(waitFor([&] { return viewOfTrack(*timeline, first) && viewOfTrack(*timeline, second); }));
    const auto firstView = viewOfTrack(*timeline, first);
    const auto bounds = firstView->contentBounds();
    const float start = first->compositedClip()->startTimeForClip(clip).seconds();
    const float middle = timeline->mapTimeToX(start + clip->duration().seconds() / 2);
    const float inX = timeline->mapTimeToX(start + clip->inTime().seconds());
    QVERIFY(timeline->mapTimeToX(start + clip->duration().seconds()) - inX > 200);

    // A click selects the clip.
    QTest::mouseClick(timeline, Qt::LeftButton, Qt::NoModifier,
                      qtPointOfTrackerPoint(*timeline, middle, bounds.origin.y() + bounds.size.height / 2));
    QVERIFY(waitFor([&] { return selection()->singleSelectedAudioClip() == clip; }, 5000));
    timeline->repaint();
    keepStage("selected-clip");

    // Its fade-in handle, 3 px below the track's top at the in point, dragged 80 px right.
    const float fadeIn = clip->fadeInTime().seconds();
    const float high = bounds.origin.y() + bounds.size.height - 3;
    dragWithMouse(*timeline, qtPointOfTrackerPoint(*timeline, inX, high),
                  qtPointOfTrackerPoint(*timeline, inX + 80, high));
    QVERIFY(clip->fadeInTime().seconds() > fadeIn + 0.5f);
    QCOMPARE(first->compositedClip()->startTimeForClip(clip).seconds(), start);
    undoByKey(*window);
    QVERIFY(std::fabs(clip->fadeInTime().seconds() - fadeIn) < 0.001f);

    // The clip onto the second audio track, and back with Ctrl+Z.
    const auto secondView = viewOfTrack(*timeline, second);
    const float secondMiddle = secondView->frame().origin.y() + secondView->frame().size.height / 2;
    dragWithMouse(*timeline, qtPointOfTrackerPoint(*timeline, middle, bounds.origin.y() + bounds.size.height / 2),
                  qtPointOfTrackerPoint(*timeline, middle, secondMiddle));
    QVERIFY(clip->audioClipContainer() == second->compositedClip());
    undoByKey(*window);
    QVERIFY(clip->audioClipContainer() == first->compositedClip());

    // A click on the second track's header selects that track.
    auto* ruler = qobject_cast<TrackRulerView*>(window->trackRuler());
    QVERIFY(ruler);
    const auto header = ruler->trackViewFrame(*secondView);
    QTest::mouseClick(ruler, Qt::LeftButton, Qt::NoModifier,
                      qtPointOfTrackerPoint(*ruler, 8, header.origin.y() + header.size.height / 2));
    QVERIFY(selection()->selectionContainsTrack(second));
    ruler->repaint();
    keepStage("selected-header");

    // Right-click on the clip > Show Media File reaches the file manager's seam with the file.
    QStringList revealed;
    MediaFileHandOff& handOff = window->mediaFileHandOff();
    const auto realReveal = handOff.revealFile;
    handOff.revealFile = [&](const QString& path, const std::function<void(bool)>& shown) {
        revealed << path;
        shown(true);
    };
    const std::shared_ptr<void> restoreReveal(nullptr, [&](void*) { handOff.revealFile = realReveal; });
    const QPoint onClip = qtPointOfTrackerPoint(*timeline, middle, bounds.origin.y() + bounds.size.height / 2);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, onClip, timeline->mapToGlobal(onClip));
    QApplication::sendEvent(timeline, &rightClick);
    QMenu* menu = nullptr;
    QVERIFY(waitFor([&] {
        menu = timeline->findChild<QMenu*>();
        return menu && menu->isVisible();
    }));
    QAction* show = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QLatin1String("Show Media File"))
            show = action;
    QVERIFY(show);
    QVERIFY(waitFor([&] { return show->isEnabled(); }, 5000));
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(show).center());
    QVERIFY(waitFor([&] { return !revealed.isEmpty(); }, 5000));
    QCOMPARE(revealed, QStringList({pathForTestResource(QStringLiteral("TestTone.mp3"))}));
}
