// The photo editor's hint over several photos in the window on the display: Select All after a key frame
// of the first of three photos was clicked in the editor selects their six key frames, and the hint
// names the three photos, as it does for the three photos' paths Shift-clicked in the timeline. The
// editor with the hint is kept as "<group>-three-photos.png".
#include "KinemoraTest.h"
#include "ScreenSteps.h"
#include "TestImages.h"

#include "Kinemora/Editors/ImageWideView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Window/DocumentWindow.h"

#include <QImage>
#include <QtTest>

namespace {

// The editor as drawn once two grabs in a row agree.
QImage hintCheckSettledEditor(ImageWideView& editor)
{
    QImage settled;
    waitFor([&] {
        const QImage previous = settled;
        settled = editor.grab().toImage();
        return !settled.isNull() && previous == settled;
    });
    return settled;
}

} // namespace

void KinemoraTest::testMultiplePhotosHintCountsPhotosInTheWindow()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    const QImage image = makeImage(2048, 1536);
    setImage(image);
    addImage(documentModel(), image);
    addImage(documentModel(), image);
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));

    // The three photos' paths: the first clicked, the third Shift-clicked.
    doMousePressInTimelineAtMotionPathIndex(0, 0, QPointF(0, 0), 1, 0);
    doMousePressInTimelineAtMotionPathIndex(2, 0, QPointF(0, 0), 1, Qt::ShiftModifier);
    QCOMPARE(selection()->selectedSequenceClips().size(), std::size_t(3));
    window->setViewTab(1);
    ImageWideView* editor = imageWideView();
    QVERIFY(editor);
    QVERIFY(waitFor([&] { return editor->isVisible(); }, 5000));
    const QImage threePaths = hintCheckSettledEditor(*editor);
    keepStage("three-photos");

    // The first photo clicked in the timeline, its first key frame in the editor, then Ctrl+A: the six key
    // frames of the three photos.
    doMousePressInTimelineAtMotionPathIndex(0, 0, QPointF(0, 0), 1, 0);
    window->setViewTab(1);
    QVERIFY(waitFor([&] { return editor->isVisible(); }, 5000));
    clickCentreOfFirstFrame(motionPathAtIndex(photoTrack(), 0));
    QCOMPARE(selection()->selectedKeyFrames().size(), std::size_t(1));
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return selection()->selectedKeyFrames().size() == 6; }, 5000));
    window->setViewTab(1);
    QVERIFY(waitFor([&] { return editor->isVisible(); }, 5000));
    const QImage sixKeyFrames = hintCheckSettledEditor(*editor);
    keepStage("six-key-frames");
    QVERIFY(sixKeyFrames == threePaths);
}
