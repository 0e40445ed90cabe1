// Arranging slides with the keys in the window on the display: three photos Shift-clicked in the timeline
// and Ctrl+L give a layout bar on the photo track; the bar clicked and a grid of 2 x 2 chosen show the
// layout in the preview; Ctrl+Z takes both back;
// Ctrl+Shift+B adds a blank slide after them, Ctrl+Shift+P and Ctrl+Alt+T each add one track.
#include "CheckVocabulary.h"
#include "EffectProbes.h"
#include "KinemoraTest.h"
#include "ScreenSteps.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/PhotoLayoutInspector.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QtTest>

namespace {

// How many pixels of the two frames of one size differ.
int arrangeDifferingPixels(const QImage& one, const QImage& other)
{
    if (one.size() != other.size())
        return one.width() * one.height();
    int differing = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            differing += one.pixel(x, y) != other.pixel(x, y) ? 1 : 0;
    return differing;
}

// The timeline's colour at the middle of the layout's bar (tracker points are y up).
QColor layoutBarColour(TimelineView& timeline, const PhotoLayout& layout)
{
    const PhotoTrackView* view = timeline.photoTrackView().get();
    if (!view)
        return QColor();
    const auto bar = view->layoutBarRect(layout);
    const QImage drawn = timeline.grab().toImage();
    const int x = qRound(bar.origin.x() + bar.size.width / 2);
    const int y = timeline.height() - qRound(bar.origin.y() + bar.size.height / 2);
    return drawn.valid(x, y) ? QColor(drawn.pixel(x, y)) : QColor();
}

} // namespace

void KinemoraTest::testArrangeByKeysInTheWindow()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    const QImage image = makeImage(2048, 1536);
    setImage(image);
    for (int more = 0; more < 3; ++more)
        addImage(documentModel(), image);
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    const auto track = photoTrack();
    QCOMPARE(track->layoutCount(), 1u);
    doMousePressInTimelineAtMotionPathIndex(0, 0, QPointF(0, 0), 1, 0);
    doMousePressInTimelineAtMotionPathIndex(2, 0, QPointF(0, 0), 1, Qt::ShiftModifier);
    QCOMPARE(selection()->selectedSequenceClips().size(), std::size_t(3));
    // Enabled by the window's pass over the selection.
    QAction* group = programAction("groupPhotos");
    QVERIFY(group);
    QVERIFY(waitFor([&] { return group->isEnabled(); }));
    const auto showPreviewAtHalfASecond = [&] {
        window->setViewTab(2);
        window->setPlayTime(0.5f);
    };
    showPreviewAtHalfASecond();
    PreviewView* preview = previewView();
    QVERIFY(preview && preview->isVisible());
    QImage single;
    QVERIFY(waitFor([&] {
        const QImage previous = single;
        single = effectProbePreviewFrame(*preview);
        return previous == single && effectProbeColourfulness(single) > 100;
    }));
    const int pixels = single.width() * single.height();

    // Ctrl+L: the first three photos are one layout, with its bar above them and all three in the preview.
    QTest::keyClick(window, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return track->layoutCount() == 2; }, 5000));
    QCOMPARE(track->layoutAtIndex(0)->sequenceClips().size(), std::size_t(3));
    TimelineView* timeline = timelineView();
    QVERIFY(waitFor([&] { return layoutBarColour(*timeline, *track->layoutAtIndex(0)) == QColor(255, 255, 208); }));
    // The bar clicked selects the layout, and the preview shows it.
    const auto bar = timeline->photoTrackView()->layoutBarRect(*track->layoutAtIndex(0));
    doMousePressInTimelineAt(QPointF(bar.origin.x() + bar.size.width / 2, bar.origin.y() + bar.size.height / 2));
    QVERIFY(selection()->selectionContainsPhotoLayout(track->layoutAtIndex(0)));
    // A new layout is a grid of one cell, which looks like the photo alone: a grid of 2 x 2 shows the three.
    QComboBox* gridSize = nullptr;
    for (QComboBox* menu : photoLayoutInspector()->findChildren<QComboBox*>())
        if (menu->isVisible() && menu->findText(QStringLiteral("2x2")) >= 0)
            gridSize = menu;
    QVERIFY(gridSize);
    gridSize->setCurrentIndex(gridSize->findText(QStringLiteral("2x2")));
    showPreviewAtHalfASecond();
    QVERIFY(waitFor([&] { return arrangeDifferingPixels(effectProbePreviewFrame(*preview), single) > pixels / 10; }));
    keepStage("layout");

    // Ctrl+Z twice: the grid of one cell, then one layout again, and the preview as it was.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return track->layoutCount() == 2; }, 5000));
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return track->layoutCount() == 1; }, 5000));
    showPreviewAtHalfASecond();
    QVERIFY(waitFor([&] { return effectProbePreviewFrame(*preview) == single; }));

    // Ctrl+Shift+B: a blank slide after the last selected photo.
    QCOMPARE(selection()->selectedSequenceClips().size(), std::size_t(3));
    QTest::keyClick(window, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(waitFor([&] { return track->sequenceClipCount() == 5; }, 5000));
    const auto blank = motionPathAtIndex(track, 3);
    QVERIFY(blank && std::dynamic_pointer_cast<Orbel::MotionFramework::BlankImageSource>(blank->imageSource()));

    // Ctrl+Shift+P and Ctrl+Alt+T: one photo track, then one title track.
    const auto model = documentModel();
    const std::size_t tracks = model->allTracks().size();
    const std::size_t photoTracks = model->allPhotoTracks().size();
    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(waitFor([&] { return model->allPhotoTracks().size() == photoTracks + 1; }, 5000));
    const std::size_t objectTracks = model->allObjectTracks().size();
    QTest::keyClick(window, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(waitFor([&] { return model->allObjectTracks().size() == objectTracks + 1; }, 5000));
    QCOMPARE(model->allTracks().size(), tracks + 2);
}
