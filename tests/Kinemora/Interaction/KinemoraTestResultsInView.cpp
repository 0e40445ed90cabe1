// Results of commands where the user looks for them, in the window on the display. With more tracks than
// the timeline shows and the timeline scrolled to its top, Audio > Add Audio Track, Title > Add Title/Graphic
// Track and Title > Label Photos... each scroll the new row into the timeline's viewport. With the preview
// played and stopped with the space bar, the labels of Label Photos and the frame after Ctrl+Shift+F (Fit
// Photos to Audio) show on the screen without anything else asking the preview to paint; so does the last
// photo after playback ran to the end of the song and the photos were fitted to it. At the end of a movie of
// photos, after playback ran out and after the go-to-end button, the stopped preview shows the movie's last
// picture, the last photo on its last key frame, before and after Label Photos. The screen is kept at every
// stage.
#include "KinemoraTest.h"

#include "ScreenStages.h"
#include "ScreenSteps.h"
#include "TestImages.h"

#include "Kinemora/Dialogs/TitleTemplateDialog.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preview/MediaPlayerControllerView.h"
#include "Kinemora/Preview/PreviewGLWidget.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/Ruler/TimelineRulerView.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/AudioClipTrackView.h"
#include "Kinemora/Timeline/Tracks/ObjectClipTrackView.h"
#include "Kinemora/Timeline/Tracks/TrackView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Audio/AudioMovie.h"
#include "MotionFramework/Audio/AudioMovieFactory.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/Segment.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

namespace MF = Orbel::MotionFramework;

// The rows of the track views in the timeline's Qt coordinates (y downwards).
QRect inViewRowOf(const TimelineView& timeline, const TrackView& view)
{
    const auto& frame = view.frame();
    return QRect(qRound(frame.origin.x()), timeline.height() - qRound(frame.origin.y() + frame.size.height),
                 qRound(frame.size.width), qRound(frame.size.height));
}

// Whether the row of the view lies, top to bottom, inside the viewport of the timeline's scroll area.
bool inViewRowIsShown(QScrollArea& area, const TimelineView& timeline, const TrackView& view)
{
    const QRect row = inViewRowOf(timeline, view);
    const QPoint top = timeline.mapTo(area.viewport(), row.topLeft());
    return top.y() >= 0 && top.y() + row.height() <= area.viewport()->height();
}

// The last row of the timeline, the one a command appends.
std::shared_ptr<TrackView> inViewLastRow(const TimelineView& timeline)
{
    return timeline.trackViews().empty() ? nullptr : timeline.trackViews().back();
}

// The preview's picture as the screen shows it now; nothing here asks the preview to paint.
QImage inViewScreenOfPreview(const PreviewView& preview)
{
    const QWidget& surface = *preview.glWidget();
    const QPoint origin = surface.mapToGlobal(QPoint(0, 0));
    QCoreApplication::processEvents();
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, origin.x(), origin.y(), surface.width(), surface.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The screen of the preview once two grabs in a row agree.
QImage inViewSettledPreview(const PreviewView& preview)
{
    QImage shot;
    waitFor(
        [&] {
            const QImage previous = shot;
            shot = inViewScreenOfPreview(preview);
            return !shot.isNull() && shot == previous;
        },
        10000);
    return shot;
}

// How many pixels of the rectangle differ between the two pictures of one size.
int inViewDifferingPixels(const QImage& one, const QImage& other, const QRect& area)
{
    if (one.size() != other.size())
        return area.width() * area.height();
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            differing += one.pixel(x, y) != other.pixel(x, y) ? 1 : 0;
    return differing;
}

// The first photo's first segment as the selection, which Label Photos labels.
void inViewSelectThePhoto(Selection& selection, const PhotoDocumentTrack& photos)
{
    std::vector<std::shared_ptr<MF::Segment>> segments;
    segments.push_back(photos.sequenceClips().front()->firstSegment());
    selection.setSelectedSegments(segments);
}

TitleTemplateDialog* inViewLabelDialog(QWidget* window)
{
    for (TitleTemplateDialog* dialog : window->findChildren<TitleTemplateDialog*>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

// The space bar plays the preview and, once the play head is past the time, stops it: the preview stopped
// after playing, not after a move of the play head.
bool inViewPlayAndStopPast(DocumentWindow& window, float seconds)
{
    QTest::keyClick(&window, Qt::Key_Space);
    if (!waitFor([&] { return window.isPlaying(); }, 5000))
        return false;
    if (!waitFor([&] { return window.playTime() > seconds; }, 10000))
        return false;
    QTest::keyClick(&window, Qt::Key_Space);
    return waitFor([&] { return !window.isPlaying(); }, 5000);
}

// Title > Label Photos..., then OK in its sheet with the choices it starts from.
bool inViewLabelPhotos(DocumentWindow& window)
{
    if (!chooseFromMenuBar(window, QStringLiteral("Title"), QStringLiteral("Label Photos...")))
        return false;
    TitleTemplateDialog* dialog = nullptr;
    if (!waitFor([&] { return (dialog = inViewLabelDialog(&window)) != nullptr; }, 10000))
        return false;
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QPushButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
    if (!ok)
        return false;
    QTest::mouseClick(ok, Qt::LeftButton);
    return waitFor([&] { return !inViewLabelDialog(&window); }, 10000);
}

// Three photo files written into the folder and imported together with File > Import...
bool inViewImportThreePhotos(DocumentWindow& window, const QTemporaryDir& folder)
{
    QStringList quoted;
    for (const QString& file : {QStringLiteral("one.jpg"), QStringLiteral("two.jpg"), QStringLiteral("three.jpg")}) {
        if (!makeImage(2048, 1536).save(folder.filePath(file), "JPEG", 90))
            return false;
        quoted << QStringLiteral("\"%1\"").arg(file);
    }
    return importThroughDialog(window, folder.path(), quoted.join(QLatin1Char(' ')));
}

// A click in the time ruler at the time, which moves the play head there.
void inViewClickRulerAt(TimelineRulerView& ruler, float seconds)
{
    QTest::mouseClick(&ruler, Qt::LeftButton, Qt::NoModifier,
                      QPoint(qRound(ruler.mapTimeToX(MF::MediaTime(seconds))), ruler.height() - 10));
}

// A click on the transport bar's go-to-end button, right of the play button in the bar's middle.
void inViewClickEndButton(MediaPlayerControllerView& bar)
{
    const int centre = (bar.width() - 1) / 2;
    QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(centre + 40, bar.height() / 2));
}

} // namespace

void KinemoraTest::testNewRowsScrollIntoViewInTheWindow()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    QVERIFY(setImage(makeImage(2048, 1536)));
    const auto model = documentModel();
    TimelineView* timeline = timelineView();
    QScrollArea* area = window->timelineScrollArea();
    QVERIFY(timeline && area);
    // Title tracks until the timeline is much taller than its viewport.
    model->inUndoGroup([&] {
        for (int track = 0; track < 12; ++track)
            model->addObjectTrack();
    });
    QVERIFY(waitFor([&] { return timeline->height() > area->viewport()->height() + 100; }, 5000));
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    // Scrolled to the top, the last row, below which a command adds its row, is out of view.
    const auto scrolledToTheTop = [&] {
        area->verticalScrollBar()->setValue(0);
        return waitFor([&] { return area->verticalScrollBar()->value() == 0; }, 5000)
            && !inViewRowIsShown(*area, *timeline, *inViewLastRow(*timeline));
    };

    // Audio > Add Audio Track: the new audio row is in view.
    QVERIFY(scrolledToTheTop());
    const std::size_t audioTracks = model->allAudioTracks().size();
    QVERIFY(chooseFromMenuBar(*window, QStringLiteral("Audio"), QStringLiteral("Add Audio Track")));
    QVERIFY(waitFor([&] { return model->allAudioTracks().size() == audioTracks + 1; }, 5000));
    QVERIFY(std::dynamic_pointer_cast<AudioClipTrackView>(inViewLastRow(*timeline)));
    QVERIFY(waitFor([&] { return inViewRowIsShown(*area, *timeline, *inViewLastRow(*timeline)); }, 5000));
    keepStage("audio-track-added");

    // Title > Add Title/Graphic Track: the new title row is in view.
    QVERIFY(scrolledToTheTop());
    const std::size_t objectTracks = model->allObjectTracks().size();
    QVERIFY(chooseFromMenuBar(*window, QStringLiteral("Title"), QStringLiteral("Add Title/Graphic Track")));
    QVERIFY(waitFor([&] { return model->allObjectTracks().size() == objectTracks + 1; }, 5000));
    QVERIFY(std::dynamic_pointer_cast<ObjectClipTrackView>(inViewLastRow(*timeline)));
    QVERIFY(waitFor([&] { return inViewRowIsShown(*area, *timeline, *inViewLastRow(*timeline)); }, 5000));
    keepStage("title-track-added");

    // Title > Label Photos... over the one photo: its label's new row is in view.
    QVERIFY(scrolledToTheTop());
    inViewSelectThePhoto(*selection(), *photoTrack());
    QVERIFY(inViewLabelPhotos(*window));
    QVERIFY(waitFor([&] { return model->allObjectTracks().size() == objectTracks + 2; }, 5000));
    const auto labelRow = std::dynamic_pointer_cast<ObjectClipTrackView>(inViewLastRow(*timeline));
    QVERIFY(labelRow);
    QVERIFY(waitFor([&] { return inViewRowIsShown(*area, *timeline, *labelRow); }, 5000));
    keepStage("label-track-added");
}

void KinemoraTest::testPreviewShowsLabelsAndFittedPhotosInTheWindow()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    const auto model = documentModel();
    // Three photo files and the song imported with File > Import...
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(inViewImportThreePhotos(*window, folder));
    QVERIFY(waitFor([&] { return sequenceClipCount(model) == 3; }));
    const QFileInfo song(pathForTestResource(QStringLiteral("TestTone.mp3")));
    QVERIFY(importThroughDialog(*window, song.absolutePath(), song.fileName()));
    QVERIFY(waitFor([&] { return !model->allAudioTracks().empty() && audioTrack()->clipCount() == 1; }));
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));

    // The three photos clicked and Shift-clicked in the timeline, then the play head put into the last one
    // with a click in the time ruler, which shows the stopped preview.
    doMousePressInTimelineAtMotionPathIndex(0, 0, QPointF(0, 0), 1, 0);
    doMousePressInTimelineAtMotionPathIndex(2, 0, QPointF(0, 0), 1, Qt::ShiftModifier);
    QCOMPARE(selection()->selectedSequenceClips().size(), std::size_t(3));
    const float labelTime = photoTrack()->duration() - 1.5f;
    TimelineRulerView* ruler = timelineRulerView();
    QVERIFY(ruler);
    inViewClickRulerAt(*ruler, labelTime);
    QVERIFY(waitFor([&] { return std::fabs(window->playTime() - labelTime) < 0.1f; }, 5000));
    QVERIFY(window->isPreviewSelected());
    PreviewView* preview = previewView();
    QVERIFY(preview && preview->isVisible());
    // Played for a moment and stopped with the space bar, well before the last photo ends.
    QVERIFY(inViewPlayAndStopPast(*window, labelTime + 0.2f));
    QVERIFY(window->playTime() < photoTrack()->duration() - 0.5f);
    QVERIFY(window->isPreviewSelected());
    const QImage unlabelled = inViewSettledPreview(*preview);
    QVERIFY(!unlabelled.isNull());
    keepStage("before-label");

    // Title > Label Photos...: the label shows at the lower left of the picture.
    QVERIFY(inViewLabelPhotos(*window));
    QVERIFY(waitFor([&] { return !model->allObjectTracks().empty(); }, 5000));
    QVERIFY(window->isPreviewSelected());
    const QRect lowerLeft(0, unlabelled.height() * 3 / 4, unlabelled.width() / 2, unlabelled.height() / 4);
    const bool labelShown = waitFor(
        [&] { return inViewDifferingPixels(inViewScreenOfPreview(*preview), unlabelled, lowerLeft) > 50; }, 10000);
    keepStage("labelled");
    QVERIFY(labelShown);

    // Ctrl+Shift+F with the song longer than the photos, the preview played from 3 s and stopped: the photos
    // move slower, so the stopped time shows another frame.
    const float photoEnd = photoTrack()->duration();
    window->setViewTab(2);
    window->setPlayTime(3);
    QVERIFY(inViewPlayAndStopPast(*window, 3.2f));
    const float stoppedAt = window->playTime();
    QVERIFY(stoppedAt < 5);
    const QImage before = inViewSettledPreview(*preview);
    keepStage("before-fit");
    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(waitFor([&] { return photoTrack()->duration() > photoEnd + 5; }, 5000));
    QVERIFY(!window->isPlaying());
    QCOMPARE(window->playTime(), stoppedAt);
    const QRect whole(QPoint(0, 0), before.size());
    const bool fitShown =
        waitFor([&] { return inViewDifferingPixels(inViewScreenOfPreview(*preview), before, whole) > 500; }, 10000);
    keepStage("photos-fitted");
    QVERIFY(fitShown);

    // Ctrl+Z: the photos' old timing, and the frame of before at the stopped time again.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return std::fabs(photoTrack()->duration() - photoEnd) < 0.01f; }, 5000));
    QVERIFY(waitFor([&] { return inViewDifferingPixels(inViewScreenOfPreview(*preview), before, whole) < 50; }, 10000));
    keepStage("fit-undone");

    // Playback run to the end of the song, past the photos, and Ctrl+Shift+F again: the last photo shows at
    // the end, where the stopped preview showed no photo.
    const float songEnd = model->motionModel()->totalExportDuration().seconds();
    window->setPlayTime(songEnd - 1);
    QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(waitFor([&] { return window->isPlaying(); }, 5000));
    QVERIFY(waitFor([&] { return !window->isPlaying(); }, 10000));
    QCOMPARE(window->playTime(), songEnd);
    const QImage pastThePhotos = inViewSettledPreview(*preview);
    keepStage("played-to-the-end");
    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(waitFor([&] { return photoTrack()->duration() > photoEnd + 5; }, 5000));
    const bool lastPhotoShown = waitFor(
        [&] { return inViewDifferingPixels(inViewScreenOfPreview(*preview), pastThePhotos, whole) > 500; }, 10000);
    keepStage("fitted-at-the-end");
    QVERIFY(lastPhotoShown);
}

void KinemoraTest::testPreviewAtTheEndOfTheMovieInTheWindow()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    const auto model = documentModel();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(inViewImportThreePhotos(*window, folder));
    QVERIFY(waitFor([&] { return sequenceClipCount(model) == 3; }));
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    doMousePressInTimelineAtMotionPathIndex(0, 0, QPointF(0, 0), 1, 0);
    doMousePressInTimelineAtMotionPathIndex(2, 0, QPointF(0, 0), 1, Qt::ShiftModifier);
    QCOMPARE(selection()->selectedSequenceClips().size(), std::size_t(3));
    TimelineRulerView* ruler = timelineRulerView();
    PreviewView* preview = previewView();
    MediaPlayerControllerView* bar = window->transportBar();
    QVERIFY(ruler && preview && bar);
    const float end = model->motionModel()->totalExportDuration().seconds();
    const auto playHeadTo = [&](float seconds) {
        inViewClickRulerAt(*ruler, seconds);
        return waitFor([&] { return std::fabs(window->playTime() - seconds) < 0.1f; }, 5000);
    };

    // The last photo rests on its last key frame through its last second (its pause after), and its label
    // fades out over the last half second: 0.7 s before the end the picture is the movie's last one, with
    // the label when there is one.
    const float resting = end - 0.7f;
    QVERIFY(playHeadTo(resting));
    const QImage lastPicture = inViewSettledPreview(*preview);
    QVERIFY(!lastPicture.isNull());
    keepStage("resting-on-the-last-key-frame");
    const QRect whole(QPoint(0, 0), lastPicture.size());
    const QRect lowerLeft(0, lastPicture.height() * 3 / 4, lastPicture.width() / 2, lastPicture.height() / 4);
    const auto showsTheLastPicture = [&] {
        return waitFor([&] { return inViewDifferingPixels(inViewScreenOfPreview(*preview), lastPicture, whole) < 50; },
                       10000);
    };
    const auto showsALabel = [&] {
        return waitFor(
            [&] { return inViewDifferingPixels(inViewScreenOfPreview(*preview), lastPicture, lowerLeft) > 50; }, 10000);
    };

    // Playback from 1 s before the end, started with the space bar, runs out at the end: the stopped preview
    // shows the movie's last picture.
    QVERIFY(playHeadTo(end - 1));
    QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(waitFor([&] { return window->isPlaying(); }, 5000));
    QVERIFY(waitFor([&] { return !window->isPlaying(); }, 10000));
    QCOMPARE(window->playTime(), end);
    const bool playedOut = showsTheLastPicture();
    keepStage("played-out");
    QVERIFY(playedOut);

    // Title > Label Photos... there: the last photo's label has faded out at the end, as in the movie's
    // last frame, and shows with the play head back where the photo rests.
    QVERIFY(inViewLabelPhotos(*window));
    QVERIFY(waitFor([&] { return !model->allObjectTracks().empty(); }, 5000));
    QVERIFY(showsTheLastPicture());
    keepStage("played-out-labelled");
    QVERIFY(playHeadTo(resting));
    const bool labelShown = showsALabel();
    keepStage("labelled-resting");
    QVERIFY(labelShown);

    // Ctrl+Z takes the labels away. With the play head at 1 s, Label Photos... and then the transport bar's
    // go-to-end button: the movie's last picture again, and the label where the photo rests.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return model->allObjectTracks().empty(); }, 5000));
    QVERIFY(showsTheLastPicture());
    QVERIFY(playHeadTo(1));
    QVERIFY(inViewLabelPhotos(*window));
    QVERIFY(waitFor([&] { return !model->allObjectTracks().empty(); }, 5000));
    inViewClickEndButton(*bar);
    QVERIFY(waitFor([&] { return window->playTime() == end; }, 5000));
    const bool endShown = showsTheLastPicture();
    keepStage("labelled-then-end-button");
    QVERIFY(endShown);
    QVERIFY(playHeadTo(resting));
    QVERIFY(showsALabel());
    keepStage("labelled-then-end-button-and-back");
}
