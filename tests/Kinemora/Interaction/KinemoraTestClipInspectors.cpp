// The audio and video panes in the window on the display, worked as a user does: the test audio imported
// with File > Import... and its clip clicked shows the audio pane with the file's tags; a volume typed and
// Fade In checked reach the clip (the fade drawn on the timeline), each undone with Ctrl+Z; a generated wide
// video imported and clicked shows the video pane, whose Zoom to Fit fills the preview's top with the
// video. The screen is kept with each pane shown.
#include "KinemoraTest.h"
#include "ScreenSteps.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/AudioInspector.h"
#include "Kinemora/Inspector/InspectorView.h"
#include "Kinemora/Inspector/VideoInspector.h"
#include "Kinemora/Preview/PreviewGLWidget.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/SegmentConversions.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/Video/VideoClip.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QSlider>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

namespace MF = Orbel::MotionFramework;

// File > Import... with the path typed into the dialog's name field.
bool importWithTheDialog(DocumentWindow& window, const QString& path)
{
    QAction* import = programAction("import");
    if (!import || !import->isEnabled())
        return false;
    import->trigger();
    return chooseFileInSheet([&] { return window.importDialog(); }, path);
}

void clipPanesUndoByKey(DocumentWindow& window)
{
    window.activateWindow();
    window.setFocus();
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
}

// A click in the field, everything in it replaced by the text, then Return.
void typeIntoField(QLineEdit* field, const QString& text)
{
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Whether the pixels around the point hold the envelope's solid purple (the waveform's purple is blended).
bool envelopeNear(QWidget& timeline, const QPoint& point)
{
    const QImage image = timeline.grab(QRect(point - QPoint(2, 6), QSize(5, 13))).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (std::abs(qRed(pixel) - 128) < 24 && qGreen(pixel) < 24 && std::abs(qBlue(pixel) - 128) < 24)
                return true;
        }
    return false;
}

// The preview's picture a tenth of the movie's height below its top edge, in the middle.
QRgb previewNearTop(PreviewView& view)
{
    view.glWidget()->repaint();
    const QImage shown = view.glWidget()->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
    const auto movie = view.movieRectangle();
    const int height = view.glWidget()->height();
    const QPoint probe(qRound(movie.origin.x() + movie.size.width / 2),
                       height - qRound(movie.origin.y() + movie.size.height * 0.9f));
    return shown.rect().contains(probe) ? shown.pixel(probe) : 0;
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 180 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

} // namespace

void KinemoraTest::testAudioAndVideoPanesInTheWindow()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    const QtOwnDialogsInScope qtOwnDialogs;
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    const auto model = documentModel();
    InspectorView* dock = inspectorView();
    AudioInspector* audioPane = audioInspector();
    QVERIFY(dock && audioPane);

    // The test audio, imported and clicked.
    QVERIFY(importWithTheDialog(*window, pathForTestResource(QStringLiteral("TestTone.mp3"))));
    QVERIFY(waitFor([&] { return !model->allAudioTracks().empty() && audioTrack()->clipCount() == 1; }));
    const auto clip = std::dynamic_pointer_cast<MF::NewAudioClip>(audioTrack()->clips().front());
    QVERIFY(clip && clip->isValidAudio());
    window->activateWindow();
    TimelineView* timeline = timelineView();
    std::shared_ptr<TrackView> track;
    QVERIFY(waitFor([&] {
        for (const auto& view : timeline->trackViews())
            if (view->track()->clipContainer() == audioTrack())
                track = view;
        return track != nullptr;
    }));
    // A taller track, so that the fade's slope stands clear of the track's edges.
    track->setTrackHeight(40);
    model->removeAllUndoItems();
    QVERIFY(waitFor([&] { return track->contentBounds().size.height > 30; }, 5000));
    const auto bounds = track->contentBounds();
    const float start = audioTrack()->startTimeForClip(clip).seconds();
    const float middleY = bounds.origin.y() + bounds.size.height / 2;
    QTest::mouseClick(
        timeline, Qt::LeftButton, Qt::NoModifier,
        qtPointOfTrackerPoint(*timeline, timeline->mapTimeToX(start + clip->duration().seconds() / 2), middleY));
    QVERIFY(waitFor([&] { return dock->stack()->currentWidget() == audioPane; }, 5000));

    // The file's tags and numbers.
    const QLocale locale = QLocale::system();
    QCOMPARE(audioPane->infoLabel(AudioInspector::TitleLine)->text(), QStringLiteral("TestTone"));
    QCOMPARE(audioPane->infoLabel(AudioInspector::ArtistLine)->text(), QStringLiteral("Kinemora Test Voices"));
    QCOMPARE(audioPane->infoLabel(AudioInspector::AlbumLine)->text(), QStringLiteral("Interaction Checks"));
    // No reader fills the kind of a file: the line shows the clip's empty text.
    QCOMPARE(audioPane->infoLabel(AudioInspector::KindLine)->text(), Orbel::Foundation::getQString(clip->kind()));
    QCOMPARE(audioPane->infoLabel(AudioInspector::DurationLine)->text(), QStringLiteral("23"));
    QVERIFY(clip->bitRate() > 0);
    QCOMPARE(audioPane->infoLabel(AudioInspector::BitRateLine)->text(), locale.toString(clip->bitRate()));
    QCOMPARE(audioPane->infoLabel(AudioInspector::SampleRateLine)->text(), locale.toString(44100));
    QCOMPARE(audioPane->whereBox()->toPlainText(), pathForTestResource(QStringLiteral("TestTone.mp3")));
    keepStage("audio-pane");

    // Half the volume typed, and undone.
    typeIntoField(audioPane->volumeField(), QStringLiteral("50"));
    QCOMPARE(clip->volume(), 0.5f);
    QCOMPARE(audioPane->volumeSlider()->value(), 500);
    QCOMPARE(audioPane->volumeField()->text(), QStringLiteral("50%"));
    clipPanesUndoByKey(*window);
    QCOMPARE(clip->volume(), 1.0f);
    QVERIFY(waitFor([&] { return audioPane->volumeSlider()->value() == 1000; }, 5000));

    // Fade In checked: the envelope climbs over 4 s from the in point, half way up after 2 s.
    if (audioPane->fadeInBox()->checkState() != Qt::Unchecked) {
        QTest::mouseClick(audioPane->fadeInBox(), Qt::LeftButton);
        QCOMPARE(clip->fadeInTime().seconds(), 0.0f);
        model->removeAllUndoItems();
    }
    const float low = bounds.origin.y() + 6;
    const float high = bounds.origin.y() + bounds.size.height - 3;
    const QPoint halfWay =
        qtPointOfTrackerPoint(*timeline, timeline->mapTimeToX(start + clip->inTime().seconds() + 2), (low + high) / 2);
    timeline->repaint();
    QVERIFY(!envelopeNear(*timeline, halfWay));
    QTest::mouseClick(audioPane->fadeInBox(), Qt::LeftButton);
    QCOMPARE(clip->fadeInTime().seconds(), 4.0f);
    QCOMPARE(audioPane->fadeInBox()->checkState(), Qt::Checked);
    QVERIFY(waitFor(
        [&] {
            timeline->repaint();
            return envelopeNear(*timeline, halfWay);
        },
        5000));
    keepStage("audio-fade-in");
    clipPanesUndoByKey(*window);
    QCOMPARE(clip->fadeInTime().seconds(), 0.0f);
    QVERIFY(waitFor([&] { return audioPane->fadeInBox()->checkState() == Qt::Unchecked; }, 5000));

    // A wide red video, imported and clicked.
    const QString moviePath = pathForTestResource(QStringLiteral("wide-red.avi"));
    QFile::remove(moviePath);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v", "error", "-y", "-f", "lavfi", "-i", "color=c=red:s=320x90:r=30:d=3", "-c:v", "mjpeg", "-q:v",
                  "2", moviePath});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        QSKIP("the ffmpeg tool could not make the test video");
    QVERIFY(importWithTheDialog(*window, moviePath));
    std::shared_ptr<MF::VideoClip> video;
    QVERIFY(waitFor([&] {
        for (const auto& sequenceClip : photoTrack()->sequenceClips())
            if (auto found = std::dynamic_pointer_cast<MF::VideoClip>(sequenceClip))
                video = found;
        return video != nullptr;
    }));
    window->activateWindow();
    QVERIFY(waitFor([&] { return timeline->photoTrackView() != nullptr; }));
    const auto box = timeline->photoTrackView()->timeRectForSequenceClip(video);
    QTest::mouseClick(
        timeline, Qt::LeftButton, Qt::NoModifier,
        qtPointOfTrackerPoint(*timeline, box.origin.x() + box.size.width / 2, box.origin.y() + box.size.height / 2));
    VideoInspector* videoPane = videoInspector();
    QVERIFY(waitFor([&] { return dock->stack()->currentWidget() == videoPane; }, 5000));
    QCOMPARE(videoPane->whereBox()->toPlainText(), moviePath);
    QVERIFY(!video->zoom());

    // Fitted, the wide picture leaves the preview's top empty; zoomed, it fills it.
    window->setViewTab(2);
    const float videoStart = video->clipContainer()->startTimeForClip(video).seconds();
    window->setPlayTime(videoStart + 1);
    PreviewView* preview = previewView();
    QVERIFY(preview && preview->isVisible());
    QVERIFY(waitFor([&] { return !isRed(previewNearTop(*preview)); }, 5000));
    QTest::mouseClick(videoPane->zoomBox(), Qt::LeftButton);
    QVERIFY(video->zoom());
    QCOMPARE(videoPane->zoomBox()->checkState(), Qt::Checked);
    QVERIFY(waitFor([&] { return isRed(previewNearTop(*preview)); }));
    keepStage("video-pane");
    clipPanesUndoByKey(*window);
    QVERIFY(!video->zoom());
    QVERIFY(waitFor([&] { return !isRed(previewNearTop(*preview)); }));
}
