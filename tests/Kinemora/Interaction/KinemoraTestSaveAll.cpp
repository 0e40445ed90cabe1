// Save All from the File menu while the first window's movie is being made by the real render tool, with a
// second document window open and both documents edited as a user edits them; and Save All after the
// movie's problem took the release of a drag in the timeline, so that the later edits were made with undo
// still paused. Each document's file then holds what its window shows, and no window is left modified.
#include "KinemoraTest.h"

#include "MakeMovieSteps.h"
#include "PhotoEditorInput.h"
#include "ScreenSteps.h"
#include "SimulatedInput.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/ImageKeyFrameInspector.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "Kinemora/Window/MovieHandOff.h"

#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelApplication/Application/BaseApplication.h"
#include "VireziViruveZurozavoz/RenderDialog/AVRenderPanel.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderDialog.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/types.h>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

BaseApplication* baseApplication()
{
    return qobject_cast<BaseApplication*>(QCoreApplication::instance());
}

// The document window opened after the first one, as File > New opens it.
DocumentWindow* openSecondWindow()
{
    QAction* action = programAction("new");
    if (!action)
        return nullptr;
    action->trigger();
    DocumentWindow* second = nullptr;
    waitFor([&] {
        const QList<BaseDocumentWindow*> windows = baseApplication()->baseDocumentWindows();
        second = windows.size() == 2 ? qobject_cast<DocumentWindow*>(windows.last()) : nullptr;
        return second != nullptr;
    });
    return second;
}

QList<QMessageBox*> shownMessages(const DocumentWindow& window)
{
    QList<QMessageBox*> shown;
    for (QMessageBox* box : window.findChildren<QMessageBox*>()) {
        if (box->isVisible())
            shown << box;
    }
    return shown;
}

} // namespace

void KinemoraTest::testSaveAllWhileAMovieIsMade()
{
    DocumentWindow* first = documentWindow();
    QVERIFY(first);
    MakeMovieSteps::handNothingToTheDesktop(*first);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QStringList photos = MakeMovieSteps::writePhotos(folder.path(), 4);
    QVERIFY(!photos.isEmpty());

    // Two saved documents of the same photos, each in a window of its own.
    first->processFiles(photos, nullptr, 0);
    QVERIFY(waitFor([&] { return sequenceClipCount(documentModel()) >= 4; }));
    const QString firstPath = folder.filePath("First.knm53");
    QVERIFY(first->saveFile(firstPath));
    QPointer<DocumentWindow> second = openSecondWindow();
    QVERIFY(second);
    second->processFiles(photos, nullptr, 0);
    QVERIFY(waitFor([&] {
        const auto track = second->documentModel()->firstPhotoTrack();
        return track && track->sequenceClipCount() >= 4;
    }));
    const QString secondPath = folder.filePath("Second.knm53");
    QVERIFY(second->saveFile(secondPath));

    // The first window's movie, made by the render tool while the documents are edited.
    MakeMovieSteps steps(*this);
    const QPointer<Orbel::Rendering::RenderDialog> render = steps.openRenderDialog(QStringLiteral("640"));
    QVERIFY(render);
    QVERIFY(steps.startRender(*render, folder.filePath("Movie.mov")));
    QVERIFY(steps.renderingTool(render));

    // The first document: a change of the model, a drag in the photo editor, a size typed into the
    // inspector and a drag of a slide in the timeline.
    first->activateWindow();
    QVERIFY(waitFor([first] { return first->isActiveWindow(); }));
    first->setViewTab(0);
    const MotionPathPtr slide = motionPathAtIndex(documentModel(), 0);
    QVERIFY(slide);
    setFrameAtIndex(documentModel(), 0, Rectangle(40, 30, 320, 240));
    selection()->setSingleSelectedSegment(slide->firstSegment());
    clickCentreOfFirstFrame(slide);
    QVERIFY(isKeyFrameSelected(0));
    dragFrom(*this, {200, 150}, {260, 190});
    typeString(keyFrameInspector()->widthField(), QStringLiteral("400"));
    timelineView()->photoTrackView()->setDragOutDisabled(true);
    doMouseDragInTimelineAtMotionPathIndex(1, 0.5f, 1.0f, 0.5f);

    // The second document: a change of its model.
    {
        const auto track = second->documentModel()->firstPhotoTrack();
        const auto other = motionPathAtIndex(track, 0);
        QVERIFY(other);
        other->keyFrameAtIndex(0)->setFrameRectangle(Rectangle(10, 10, 400, 300));
    }
    keepStage("edited-while-rendering");
    QVERIFY(first->isWindowModified());
    QVERIFY(second->isWindowModified());
    QVERIFY2(render && render->isRendering(), "the movie was made before Save All");

    // Save All, chosen from the first window's File menu as a user chooses it.
    first->activateWindow();
    QVERIFY(waitFor([first] { return first->isActiveWindow(); }));
    QVERIFY(chooseFromMenuBar(*first, QStringLiteral("File"), QStringLiteral("Save All")));
    keepStage("saved-all");
    QVERIFY2(render && render->isRendering(), "the movie was made before Save All was done");
    QVERIFY(shownMessages(*first).isEmpty());
    QVERIFY(shownMessages(*second).isEmpty());
    QVERIFY(!first->isWindowModified());
    QVERIFY(!second->isWindowModified());
    QCOMPARE(fileBytes(firstPath), first->documentContent().toUtf8());
    QCOMPARE(fileBytes(secondPath), second->documentContent().toUtf8());

    // The render is cancelled and the second window closed.
    QTest::mouseClick(render->cancelButton(), Qt::LeftButton);
    QVERIFY(waitFor([&] { return steps.end().reported; }, 120000));
    QVERIFY(second->close());
}

void KinemoraTest::testSaveAllAfterTheMoviesProblemTookADragsRelease()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    MakeMovieSteps::handNothingToTheDesktop(*window);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QStringList photos = MakeMovieSteps::writePhotos(folder.path(), 3);
    QVERIFY(!photos.isEmpty());
    window->processFiles(photos, nullptr, 0);
    QVERIFY(waitFor([&] { return sequenceClipCount(documentModel()) >= 3; }));
    const QString path = folder.filePath("Dragged.knm53");
    QVERIFY(window->saveFile(path));

    MakeMovieSteps steps(*this);
    const QPointer<Orbel::Rendering::RenderDialog> render = steps.openRenderDialog(QStringLiteral("640"));
    QVERIFY(render);
    QVERIFY(steps.startRender(*render, folder.filePath("Dragged.mov")));
    QProcess* tool = steps.renderingTool(render);
    QVERIFY(tool);

    // A slide dragged along the timeline with the mouse, the button still down when the movie fails.
    window->activateWindow();
    QVERIFY(waitFor([window] { return window->isActiveWindow(); }));
    window->setViewTab(0);
    TimelineView* timeline = timelineView();
    timeline->photoTrackView()->setDragOutDisabled(true);
    const Rectangle box = timelineRectForMotionPathIndex(1);
    const float y = box.origin.y() + box.size.height / 2;
    const QPoint from = qtPointOfTrackerPoint(*timeline, box.origin.x() + box.size.width / 2, y);
    const QPoint to = qtPointOfTrackerPoint(*timeline, box.origin.x() + box.size.width, y);
    QTest::mousePress(timeline, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(timeline, from + (to - from) * step / 4);
    QVERIFY(window->isWindowModified());
    QVERIFY(::kill(pid_t(tool->processId()), SIGKILL) == 0);
    QVERIFY(waitFor([&] { return !shownMessages(*window).isEmpty(); }, 30000));
    QMessageBox* problem = shownMessages(*window).first();
    QCOMPARE(problem->windowTitle(), QStringLiteral("Problem Making Movie"));
    // The release lands on the problem, which blocks the window; then OK.
    QTest::mouseRelease(problem, Qt::LeftButton);
    keepStage("problem-took-the-release");
    QTest::mouseClick(problem->button(QMessageBox::Ok), Qt::LeftButton);
    QVERIFY(waitFor([&] { return shownMessages(*window).isEmpty(); }));

    // A size typed into the inspector for the first slide's first key frame, then Save All from the menu.
    const MotionPathPtr slide = motionPathAtIndex(documentModel(), 0);
    QVERIFY(slide);
    selection()->setSingleSelectedSegment(slide->firstSegment());
    clickCentreOfFirstFrame(slide);
    QVERIFY(isKeyFrameSelected(0));
    QLineEdit* width = keyFrameInspector()->widthField();
    QTest::mouseClick(width, Qt::LeftButton);
    typeString(width, QStringLiteral("400"));
    QCOMPARE(frameAtIndex(documentModel(), 0).size.width, 400.0f);
    QVERIFY(window->isWindowModified());
    QVERIFY(chooseFromMenuBar(*window, QStringLiteral("File"), QStringLiteral("Save All")));
    keepStage("saved-after-the-problem");
    QVERIFY(shownMessages(*window).isEmpty());
    QVERIFY(!window->isWindowModified());
    QCOMPARE(fileBytes(path), window->documentContent().toUtf8());

    // The next press in the timeline ends the drag whose release was lost.
    doMousePressInTimelineAt(QPointF(1, 1));
}
