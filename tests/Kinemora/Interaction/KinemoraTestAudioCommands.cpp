// The Audio menu's commands in the window: a clip that holds its sound in the document split at the play
// time, and the road a user takes on the display: the test audio imported, its clip clicked, the play head
// set in the time ruler, Audio > Split Audio chosen with the mouse, Ctrl+Z, then Ctrl+Shift+F to make the
// photo end with the music, Ctrl+Z again, and Audio > Trim Audio on a clip whose start is not heard. The
// screen is kept after the split, the fit and the trim. Then Trim Audio twice and Split Audio twice from the
// menu: the trimmed clip and each piece after the play head stay selected, the second trim changes nothing,
// and three Ctrl+Z take the three edits back.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "ScreenStages.h"
#include "ScreenSteps.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/Ruler/TimelineRulerView.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Audio/AudioMovie.h"
#include "MotionFramework/Audio/AudioMovieFactory.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

#include <QAction>
#include <QFileInfo>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

namespace MF = Orbel::MotionFramework;

std::shared_ptr<MF::NewAudioClip> audioCommandsClipAt(const std::shared_ptr<MF::NewCompositedClip>& track,
                                                      unsigned int index)
{
    return std::dynamic_pointer_cast<MF::NewAudioClip>(track->clipAtIndex(index));
}

} // namespace

void KinemoraTest::testInMemoryAudioSplitting()
{
    using MF::MediaTime;
    setImage(makeImage(2048, 1536));
    const auto url = Orbel::Foundation::URL::fromLocalFile(
        Orbel::Foundation::makeString(pathForTestResource(QStringLiteral("TestTone.mp3"))));
    const auto movie = MF::AudioMovieFactory::instance().createAudioMovie(url);
    const float movieDuration = movie->duration().seconds();
    Orbel::Foundation::String mimeType;
    const Orbel::Foundation::Data data = movie->data(mimeType);
    const auto clip =
        std::make_shared<MF::NewAudioClip>(Orbel::Foundation::makeString(QStringLiteral("Recorded")), data, mimeType);
    const auto track = audioTrack();
    track->addClip(clip, Rectangle(0, 0, 0, 0), MediaTime(0.0f));
    clip->setAudioClipStartTime(MediaTime(0.0f));

    documentWindow()->setPlayTime(15.0f);
    doMousePressInAudioTimelineAtTime(15.0f, 1, 0, 0);
    // clang-format off
    KINEMORA_VERIFY(track->clips().size() == 1);
    KINEMORA_VERIFY(audioCommandsClipAt(track, 0)->duration().seconds() > 16.0f);
    documentWindow()->splitAudio();
    KINEMORA_VERIFY(track->clips().size() == 2);
    const auto clip0 = audioCommandsClipAt(track, 0);
    const auto clip1 = audioCommandsClipAt(track, 1);
    KINEMORA_VERIFY(fabs(clip1->duration().seconds() - 15.0f) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(clip0->duration().seconds() - (movieDuration - 15.0f)) < 0.2f);
    KINEMORA_VERIFY(fabs(track->startTimeForClip(clip1).seconds() - 0.0f) < SMALL_AMOUNT);
    KINEMORA_VERIFY(fabs(track->startTimeForClip(clip0).seconds() - 15.0f) < SMALL_AMOUNT);
    // clang-format on
}

void KinemoraTest::testAudioCommandsInTheWindow()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    setImage(makeImage(2048, 1536));
    const float photoEnd = photoTrack()->duration();
    const QFileInfo song(pathForTestResource(QStringLiteral("TestTone.mp3")));
    QVERIFY(importThroughDialog(*window, song.absolutePath(), song.fileName()));
    const auto model = documentModel();
    QVERIFY(waitFor([&] { return !model->allAudioTracks().empty() && audioTrack()->clipCount() == 1; }));
    const auto track = audioTrack();
    const auto clip = audioCommandsClipAt(track, 0);
    QVERIFY(clip && clip->isValidAudio());
    const float start = track->startTimeForClip(clip).seconds();
    const float songEnd = start + clip->outTime().seconds();
    QVERIFY(songEnd > photoEnd + 5);
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));

    // The clip clicked in its track, then the play head put 8 s into it with a click in the time ruler.
    TimelineView* timeline = timelineView();
    const auto band = timeline->audioRectForTestByIndex(0);
    const float splitTime = start + 8;
    const QPoint onClip(qRound(timeline->mapTimeToX(splitTime + 3)),
                        timeline->height() - qRound(band.origin.y() + band.size.height / 2));
    QTest::mouseClick(timeline, Qt::LeftButton, Qt::NoModifier, onClip);
    QVERIFY(waitFor([&] { return selection()->singleSelectedAudioClip() == clip; }, 5000));
    TimelineRulerView* ruler = timelineRulerView();
    QVERIFY(ruler);
    const QPoint onRuler(qRound(ruler->mapTimeToX(MF::MediaTime(splitTime))), ruler->height() - 10);
    QTest::mouseClick(ruler, Qt::LeftButton, Qt::NoModifier, onRuler);
    QVERIFY(waitFor([&] { return std::fabs(window->playTime() - splitTime) < 0.1f; }, 5000));
    QVERIFY(window->isPreviewSelected());
    const float heardTime = window->playTime();

    // Audio > Split Audio: two clips that meet at the play head.
    QVERIFY(chooseFromMenuBar(*window, QStringLiteral("Audio"), QStringLiteral("Split Audio")));
    QVERIFY(waitFor([&] { return track->clipCount() == 2; }, 5000));
    bool meet = false;
    for (unsigned int index = 0; index < 2; ++index) {
        const auto half = audioCommandsClipAt(track, index);
        meet = meet || std::fabs(track->startTimeForClip(half).seconds() - heardTime) < 0.01f;
    }
    QVERIFY(meet);
    timeline->repaint();
    keepStage("split-clips");

    // Ctrl+Z makes the song one clip again.
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return track->clipCount() == 1 && audioCommandsClipAt(track, 0) == clip; }, 5000));

    // Ctrl+Shift+F: the photo ends with the song; Ctrl+Z gives it its length back.
    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(waitFor([&] { return std::fabs(photoTrack()->duration() - songEnd) < 0.05f; }, 5000));
    timeline->repaint();
    keepStage("photos-fitted");
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return std::fabs(photoTrack()->duration() - photoEnd) < 0.01f; }, 5000));

    // With its first 2 s unheard, Audio > Trim Audio makes the clip start 2 s later from its new in point 0.
    QVERIFY(selection()->singleSelectedAudioClip() == clip);
    clip->setInTime(MF::MediaTime(2.0f));
    QVERIFY(chooseFromMenuBar(*window, QStringLiteral("Audio"), QStringLiteral("Trim Audio")));
    QVERIFY(waitFor([&] { return track->clipCount() == 1 && audioCommandsClipAt(track, 0) != clip; }, 5000));
    const auto trimmed = audioCommandsClipAt(track, 0);
    QCOMPARE(trimmed->inTime().seconds(), 0.0f);
    QVERIFY(std::fabs(track->startTimeForClip(trimmed).seconds() - (start + 2)) < 0.01f);
    QVERIFY(std::fabs(track->startTimeForClip(trimmed).seconds() + trimmed->outTime().seconds() - songEnd) < 0.01f);
    timeline->repaint();
    keepStage("trimmed");
}

void KinemoraTest::testTrimAndSplitKeepTheClipSelectedInTheWindow()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    setImage(makeImage(2048, 1536));
    const QFileInfo song(pathForTestResource(QStringLiteral("TestTone.mp3")));
    QVERIFY(importThroughDialog(*window, song.absolutePath(), song.fileName()));
    const auto model = documentModel();
    QVERIFY(waitFor([&] { return !model->allAudioTracks().empty() && audioTrack()->clipCount() == 1; }));
    const auto track = audioTrack();
    const auto clip = audioCommandsClipAt(track, 0);
    QVERIFY(clip && clip->isValidAudio());
    const float start = track->startTimeForClip(clip).seconds();
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    TimelineView* timeline = timelineView();
    TimelineRulerView* ruler = timelineRulerView();
    QVERIFY(ruler);
    const auto band = timeline->audioRectForTestByIndex(0);
    const auto clickClipAt = [&](float time) {
        QTest::mouseClick(timeline, Qt::LeftButton, Qt::NoModifier,
                          QPoint(qRound(timeline->mapTimeToX(time)),
                                 timeline->height() - qRound(band.origin.y() + band.size.height / 2)));
    };
    const auto putPlayHeadAt = [&](float time) {
        QTest::mouseClick(ruler, Qt::LeftButton, Qt::NoModifier,
                          QPoint(qRound(ruler->mapTimeToX(MF::MediaTime(time))), ruler->height() - 10));
        return waitFor([&] { return std::fabs(window->playTime() - time) < 0.1f; }, 5000);
    };
    // The selected clip, which must be the only selected item.
    const auto selectedClip = [&]() -> std::shared_ptr<MF::NewAudioClip> {
        return selection()->selectedAudioClips().size() == 1 ? selection()->singleSelectedAudioClip() : nullptr;
    };

    // The clip clicked; its first 2 s are not heard.
    clickClipAt(start + 5);
    QVERIFY(waitFor([&] { return selectedClip() == clip; }, 5000));
    clip->setInTime(MF::MediaTime(2.0f));
    model->removeAllUndoItems();

    // Audio > Trim Audio: the trimmed clip is the one selected.
    QVERIFY(chooseFromMenuBar(*window, QStringLiteral("Audio"), QStringLiteral("Trim Audio")));
    QVERIFY(waitFor([&] { return track->clipCount() == 1 && audioCommandsClipAt(track, 0) != clip; }, 5000));
    const auto trimmed = audioCommandsClipAt(track, 0);
    QVERIFY(waitFor([&] { return selectedClip() == trimmed; }, 5000));
    // Trim Audio again: nothing is left to cut away, and nothing changes.
    QVERIFY(chooseFromMenuBar(*window, QStringLiteral("Audio"), QStringLiteral("Trim Audio")));
    QCOMPARE(audioCommandsClipAt(track, 0), trimmed);
    QVERIFY(selectedClip() == trimmed);

    // Audio > Split Audio twice, at 8 s and at 12 s into the sound: each time the piece after the play head
    // is the one selected.
    std::vector<std::shared_ptr<MF::NewAudioClip>> pieces;
    for (const float into : {8.0f, 12.0f}) {
        const unsigned int clips = track->clipCount();
        QVERIFY(putPlayHeadAt(start + into));
        QVERIFY(window->isPreviewSelected());
        const float heard = window->playTime();
        QVERIFY(chooseFromMenuBar(*window, QStringLiteral("Audio"), QStringLiteral("Split Audio")));
        QVERIFY(waitFor([&] { return track->clipCount() == clips + 1; }, 5000));
        QVERIFY(waitFor([&] { return selectedClip() != nullptr; }, 5000));
        QVERIFY(std::fabs(track->startTimeForClip(selectedClip()).seconds() - heard) < 0.01f);
        pieces.push_back(selectedClip());
    }
    timeline->repaint();
    keepStage("pieces-selected");

    // Three commands, three steps: each Ctrl+Z takes one back, and then nothing is left to undo.
    const unsigned int clipsAfterEachUndo[] = {2, 1, 1};
    for (const unsigned int clips : clipsAfterEachUndo) {
        QVERIFY(model->canUndo());
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(waitFor([&] { return track->clipCount() == clips; }, 5000));
    }
    QVERIFY(waitFor([&] { return audioCommandsClipAt(track, 0) == clip; }, 5000));
    QVERIFY(!model->canUndo());
    QVERIFY(selectedClip() == clip);
}
