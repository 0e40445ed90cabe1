// The key-frame strip in a document window on the X display: the Window menu's Key Frames shows its dock,
// a click on a photo in the timeline fills it, a click on a cell selects that key frame for the photo
// editor, and the add and remove buttons change the key frames, each undone by Ctrl+Z. The dock's pixels
// with three key frames, one selected, are kept in <build>/test-artifacts/key-frame-strip/.
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Shell/ActionManager.h"
#include "Kinemora/Timeline/KeyFrames/KeyFrameView.h"
#include "Kinemora/Timeline/KeyFrames/KeyFrameViewCell.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/PhotoClips/MotionPath.h"
#include "PreviewTestSupport.h"
#include "ShellTestSupport.h"
#include "Support/ScreenCapture.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "UILibrary/MouseTracking/MouseTrackerEvent.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QImage>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Kinemora::Testing;

namespace {

using KeyFrameStripOnScreen = ApplicationTest::WindowTest;

void clickOnce(MouseTrackerWidget& view, const QPointF& point)
{
    MouseTrackerEventList events;
    events.append({QEvent::MouseButtonPress, point, 0});
    events.append({QEvent::MouseButtonRelease, point, 0});
    events.simulate(view);
}

QPointF centreOf(const QRectF& rect)
{
    return rect.center();
}

TEST_F(KeyFrameStripOnScreen, TheDockShowsThePhotosKeyFramesAndItsButtonsEditThem)
{
    if (!runsOnXDisplay())
        return;
    const TemporaryFolder folder;
    const auto model = documentWithPhotos(folder, 2);
    auto* window = new DocumentWindow(model);
    window->resize(1280, 900);
    window->show();
    window->cleanDocument();
    ASSERT_TRUE(waitUntil([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }));
    ASSERT_TRUE(ShellTest::activate(window));
    ActionManager& manager = ShellTest::programActions();
    KeyFrameView* strip = window->keyFrameView();

    // Window > Key Frames shows the dock, and its item is checked while the dock shows.
    EXPECT_FALSE(strip->isVisible());
    QAction* keyFrames = manager.action(QStringLiteral("showKeyFrames"));
    ASSERT_NE(keyFrames, nullptr);
    keyFrames->setEnabled(true);
    keyFrames->trigger();
    ASSERT_TRUE(waitUntil([&] { return strip->isVisible(); }));
    EXPECT_TRUE(waitUntil([&] { return keyFrames->isChecked(); }));

    // A click on the second photo in the timeline fills the strip with its key frames.
    const auto photo = std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(
        model->firstPhotoTrack()->sequenceClipAtIndex(1));
    const auto box = window->timelineView()->photoTrackView()->timeRectForSequenceClip(photo);
    clickOnce(*window->timelineView(),
              QPointF(box.origin.x() + box.size.width / 2, box.origin.y() + box.size.height / 2));
    ASSERT_EQ(strip->cellCount(), 2u);
    EXPECT_EQ(strip->cellAtIndex(0)->motionPath(), photo);

    // A click on cell 1 selects its key frame alone; the photo editor shows it.
    clickOnce(*strip, strip->cellRectAtIndex(1).topLeft() + QPointF(50, 32));
    EXPECT_EQ(window->selectedKeyFrame(), photo->keyFrameAtIndex(1));
    EXPECT_TRUE(window->selectedViewTabIdentifier().startsWith(QLatin1String("ImageSetEntry")))
        << window->selectedViewTabIdentifier().toStdString();

    // The add button inserts a key frame after it and selects it; Undo takes it away again.
    // Ctrl+Z on the window, once the enabling pass has offered Undo.
    QAction* undo = manager.action(QStringLiteral("undo"));
    const auto pressUndo = [&] {
        ASSERT_TRUE(waitUntil([&] { return undo->isEnabled(); }));
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    };
    const auto pressAdd = [&](unsigned int index) {
        const KeyFrameViewCell* cell = strip->cellAtIndex(index);
        clickOnce(*strip, centreOf(cell->insertButtonRectForCell(strip->cellRectAtIndex(index))));
    };
    const auto pressRemove = [&](unsigned int index) {
        const KeyFrameViewCell* cell = strip->cellAtIndex(index);
        clickOnce(*strip, centreOf(cell->clearButtonRectForCell(strip->cellRectAtIndex(index))));
    };
    pressAdd(1);
    ASSERT_EQ(photo->keyFrameCount(), 3u);
    EXPECT_EQ(strip->cellCount(), 3u);
    EXPECT_EQ(window->selectedKeyFrame(), photo->keyFrameAtIndex(2));
    pressUndo();
    EXPECT_EQ(photo->keyFrameCount(), 2u);
    EXPECT_EQ(strip->cellCount(), 2u);

    // The remove button takes its key frame out; Undo puts it back.
    window->selection()->setSingleSelectedKeyFrame(photo->keyFrameAtIndex(0));
    pressAdd(0);
    ASSERT_EQ(photo->keyFrameCount(), 3u);
    const auto added = photo->keyFrameAtIndex(1);
    EXPECT_EQ(window->selectedKeyFrame(), added);
    pressRemove(1);
    EXPECT_EQ(photo->keyFrameCount(), 2u);
    EXPECT_EQ(photo->indexOfKeyFrame(added), Orbel::MotionFramework::NOT_FOUND);
    pressUndo();
    ASSERT_EQ(photo->keyFrameCount(), 3u);
    ASSERT_EQ(strip->cellCount(), 3u);

    // The dock with three key frames, the middle one selected: each cell shows the photo.
    window->selection()->setSingleSelectedKeyFrame(photo->keyFrameAtIndex(1));
    const QRect stripArea(strip->mapTo(window, QPoint(0, 0)), strip->size());
    const auto pictureArea = [&](unsigned int index) {
        const QRectF cell = strip->cellRectAtIndex(index);
        const QRectF picture = strip->cellAtIndex(index)->imageRectForCell(cell);
        // y upwards in the strip, downwards in the window.
        return QRect(stripArea.x() + int(picture.x()) + 4, stripArea.bottom() - int(picture.bottom()) + 4,
                     int(picture.width()) - 8, int(picture.height()) - 8);
    };
    QImage shown;
    waitUntil([&] {
        shown = grabbedWindow(*window);
        return coloursIn(shown, pictureArea(0)) > 20 && coloursIn(shown, pictureArea(2)) > 20;
    });
    const QString file = keptAsArtifact(shown.copy(stripArea), QStringLiteral("key-frame-strip"),
                                        QStringLiteral("dock-three-key-frames.png"));
    for (unsigned int index = 0; index < 3; ++index)
        EXPECT_GT(coloursIn(shown, pictureArea(index)), 20) << "cell " << index << " " << file.toStdString();
    delete window;
}

} // namespace
