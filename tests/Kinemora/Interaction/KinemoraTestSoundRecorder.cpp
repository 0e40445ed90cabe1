// Narration recorded in the window on the display, with a synthetic input in place of a microphone: Ctrl+R
// opens the recorder, Record runs a take of two seconds while the meter lights, Stop puts the clip
// "Recorded" on the audio track at the play time where the take began, and Ctrl+Z takes it away. Without
// a sound input device the recorder says so and adds nothing.
#include "KinemoraTest.h"
#include "ScreenSteps.h"
#include "TestImages.h"

#include "Kinemora/Dialogs/SoundMeterView.h"
#include "Kinemora/Dialogs/SoundRecorderView.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "Kinemora/Window/SoundRecorderManager.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Playback/Player.h"
#include "OrbelFoundation/String.h"
#include "Platform/AudioInput/AudioRecorderBackend.h"
#include "Platform/AudioInput/SyntheticAudioInput.h"

#include <QAction>
#include <QAudioDeviceInfo>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

namespace MF = Orbel::MotionFramework;

// The clips of every audio track as (name, start, duration).
QList<QVariantList> soundRecorderClips(DocumentWindow& window)
{
    QList<QVariantList> clips;
    for (const auto& track : window.documentModel()->allAudioTracks())
        for (const auto& clip : track->audioClips())
            clips.append({getQString(clip->filename()), track->compositedClip()->startTimeForClip(clip).seconds(),
                          clip->duration().seconds()});
    return clips;
}

} // namespace

void KinemoraTest::testSoundRecorderInTheWindow()
{
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    Kinemora::Platform::AudioRecorderBackend::setSourceMaker([] {
        return std::unique_ptr<Kinemora::Platform::AudioInputSource>(
            Kinemora::Platform::SyntheticAudioInput::clockedSine(0.9));
    });
    const std::shared_ptr<void> restore(nullptr, [](void*) {
        SoundRecorderManager::instance()->closeSoundRecorder();
        Kinemora::Platform::AudioRecorderBackend::setSourceMaker(nullptr);
    });
    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    // A photo gives the movie length to put the play head in.
    setImage(makeImage(2048, 1536));
    window->setPlayTime(1.0f);

    QTest::keyClick(window, Qt::Key_R, Qt::ControlModifier);
    SoundRecorderView* recorder = nullptr;
    QVERIFY(waitFor([&] {
        recorder = SoundRecorderManager::instance()->soundRecorder();
        return recorder && recorder->isVisible();
    }));
    QVERIFY(recorder->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(recorder->recordButton()->text(), QString("Record"));

    // The take runs from inside the Record click (which also starts the movie playing) to inside the Stop
    // click: it lasts at least from the end of the one to the start of the other, and at most from the
    // start of the one to the end of the other.
    QElapsedTimer outside;
    outside.start();
    QTest::mouseClick(recorder->recordButton(), Qt::LeftButton);
    QCOMPARE(recorder->recordButton()->text(), QString("Stop"));
    QElapsedTimer take;
    take.start();
    QVERIFY(waitFor([&] { return recorder->meter()->level() > 0.8f; }));
    keepStage("recorder-lit");
    QVERIFY(waitFor([&] { return take.elapsed() >= 2000; }));
    const float shortest = take.elapsed() / 1000.0f;
    QTest::mouseClick(recorder->recordButton(), Qt::LeftButton);
    const float longest = outside.elapsed() / 1000.0f;
    QCOMPARE(recorder->recordButton()->text(), QString("Record"));

    const auto clips = soundRecorderClips(*window);
    QCOMPARE(clips.size(), 1);
    QCOMPARE(clips[0][0].toString(), QString("Recorded"));
    QCOMPARE(clips[0][1].toFloat(), 1.0f);
    const float seconds = clips[0][2].toFloat();
    QVERIFY2(seconds > shortest - 0.02f && seconds < longest + 0.02f,
             qPrintable(QStringLiteral("the clip lasts %1 s, the take between %2 and %3 s")
                            .arg(seconds)
                            .arg(shortest)
                            .arg(longest)));

    window->activateWindow();
    QVERIFY(waitFor([&] { return window->isActiveWindow(); }));
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(waitFor([&] { return soundRecorderClips(*window).isEmpty(); }));
}

void KinemoraTest::testSoundRecorderWithoutAnInputDevice()
{
    if (!QAudioDeviceInfo::defaultInputDevice().isNull())
        QSKIP("this display's machine has a sound input device");
    DocumentWindow* window = documentWindow();
    QVERIFY(window);
    const std::shared_ptr<void> restore(nullptr, [](void*) { SoundRecorderManager::instance()->closeSoundRecorder(); });
    const int before = soundRecorderClips(*window).size();
    programAction("recordAudio")->trigger();
    SoundRecorderView* recorder = SoundRecorderManager::instance()->soundRecorder();
    QVERIFY(recorder);
    QTest::mouseClick(recorder->recordButton(), Qt::LeftButton);
    QMessageBox* message = nullptr;
    QVERIFY(waitFor([&] {
        message = recorder->findChild<QMessageBox*>("recordingFailedMessage");
        return message && message->isVisible();
    }));
    QCOMPARE(message->text(), QString("Recording failed."));
    QCOMPARE(message->informativeText(), QString("No sound input device was found."));
    QCOMPARE(recorder->recordButton()->text(), QString("Record"));
    QCOMPARE(soundRecorderClips(*window).size(), before);
    message->accept();
}
