// Titles, graphics and markers worked with the mouse and keys in the window on the display, as a user
// does: the tool bar's Add Title puts a green title on a title track, a click selects it, its end edge is
// dragged and Ctrl+Z takes that back, Ctrl+Shift+T adds a second title on a second title track, Title > Add
// Graphic adds a picture chosen in the sheet, and Ctrl+/ marks the photo under the play head. The screen is
// kept with the two title tracks and a selected title in the preview.
#include "KinemoraTest.h"
#include "ScreenSteps.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/TrackView.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/ObjectClips/GraphicClip.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

namespace MF = Orbel::MotionFramework;

std::size_t objectClipsIn(const DocumentModel& model)
{
    std::size_t count = 0;
    for (const auto& track : model.allObjectTracks())
        count += track->compositedClip()->clips().size();
    return count;
}

} // namespace

void KinemoraTest::testTitlesByMouseInTheWindow()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    const QtOwnDialogsInScope qtOwnDialogs;
    const auto path = setImage(makeImage(2048, 1536));
    QVERIFY(path);
    const auto model = documentModel();
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));

    // The tool bar's Add Title.
    QAction* addTitle = programAction("addTitle");
    QVERIFY(addTitle);
    QWidget* button = window->toolBar()->widgetForAction(addTitle);
    QVERIFY(button);
    QVERIFY(waitFor([&] { return addTitle->isEnabled() && button->isEnabled(); }, 5000));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(waitFor([&] { return objectClipsIn(*model) == 1; }, 5000));
    const auto title = std::dynamic_pointer_cast<MF::NewTitleClip>(
        model->allObjectTracks().front()->compositedClip()->clips().front());
    QVERIFY(title);
    QCOMPARE(Orbel::Foundation::getQString(title->title().string()), QStringLiteral("title"));

    // The title's clip on its track is green.
    TimelineView* timeline = timelineView();
    timeline->repaint();
    QVERIFY(waitFor([&] { return timeline->rectForClip(title).size.width > 0; }, 5000));
    const auto rect = timeline->rectForClip(title);
    const float middleY = rect.origin.y() + rect.size.height / 2;
    const auto composited = model->allObjectTracks().front()->compositedClip();
    const float startX = timeline->mapTimeToX(composited->startTimeForClip(title));
    const float endX = timeline->mapTimeToX(composited->endTimeForClip(title));
    const QImage strip = timeline->grab().toImage();
    const QColor body = strip.pixelColor(qtPointOfTrackerPoint(*timeline, startX + 20, middleY - 3));
    QVERIFY2(body.green() > body.red() + 40 && body.green() > body.blue() + 40, qPrintable(body.name()));

    // A click on the photo, then on the title, selects the title.
    std::shared_ptr<TrackView> photoRow;
    for (const auto& view : timeline->trackViews())
        if (view->track()->isPhotoTrack())
            photoRow = view;
    QVERIFY(photoRow);
    QTest::mouseClick(timeline, Qt::LeftButton, Qt::NoModifier,
                      qtPointOfTrackerPoint(*timeline, timeline->mapTimeToX(MF::MediaTime(1)),
                                            photoRow->frame().origin.y() + photoRow->frame().size.height / 2));
    QVERIFY(waitFor([&] { return !selection()->selectionContainsObjectClip(title); }, 5000));
    QTest::mouseClick(timeline, Qt::LeftButton, Qt::NoModifier,
                      qtPointOfTrackerPoint(*timeline, (startX + endX) / 2, middleY));
    QVERIFY(waitFor([&] { return selection()->singleSelectedObjectClip() == title; }, 5000));

    // Its end edge, at the end of the movie, 40 px to the left makes it shorter; Ctrl+Z takes that back.
    const float duration = title->duration().seconds();
    dragWithMouse(*timeline, qtPointOfTrackerPoint(*timeline, endX, middleY),
                  qtPointOfTrackerPoint(*timeline, endX - 40, middleY));
    // 40 px of a timeline that shows the whole movie.
    QVERIFY(title->duration().seconds() < duration - 39 / timeline->scale());
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return std::fabs(title->duration().seconds() - duration) < 0.001f; }, 5000));

    // Ctrl+Shift+T at the same place: a second title on a second title track.
    QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(waitFor([&] { return objectClipsIn(*model) == 2 && model->allObjectTracks().size() == 2; }, 5000));
    QVERIFY(window->isPreviewSelected());
    // Past the titles' fade-in.
    window->setPlayTime(1.5f);
    window->repaint();
    keepStage("two-title-tracks");

    // Title > Add Graphic with a picture chosen in the sheet.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString picture = folder.filePath(QStringLiteral("badge.png"));
    QVERIFY(makeImage(64, 48).save(picture));
    QAction* addGraphic = programAction("addGraphic");
    QVERIFY(addGraphic && addGraphic->isEnabled());
    addGraphic->trigger();
    QVERIFY(chooseFileInSheet([&] { return window->importDialog(); }, picture));
    QVERIFY(waitFor([&] { return objectClipsIn(*model) == 3; }, 5000));
    const auto graphic = std::dynamic_pointer_cast<MF::GraphicClip>(selection()->singleSelectedObjectClip());
    QVERIFY(graphic);
    QCOMPARE(Orbel::Foundation::getQString(graphic->URL().localFile()), picture);

    // Ctrl+/ with the photo selected marks it at the play time.
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    selection()->setSingleSelectedKeyFrame(path->keyFrames().front());
    window->setPlayTime(1);
    QVERIFY(waitFor([&] { return programAction("addMarker")->isEnabled(); }, 5000));
    QTest::keyClick(window, Qt::Key_Slash, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return path->markers().size() == 1; }, 5000));
    QVERIFY(selection()->singleSelectedMarker() == path->markers().front());
}
