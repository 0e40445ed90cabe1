// Narration recorded into a shown window through the sound recorder, with a synthetic input in place of a
// microphone: a take becomes the only selected clip "Recorded" at the play time where it began, in the
// window where it began, in one undo step; failures show a message and add nothing.
#include "Kinemora/Dialogs/SequenceGrabber.h"
#include "Kinemora/Dialogs/SoundRecorderView.h"
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"
#include "Kinemora/Window/SoundRecorderManager.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Playback/Player.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"
#include "Platform/AudioInput/AudioRecorderBackend.h"
#include "Platform/AudioInput/SyntheticAudioInput.h"
#include "Platform/AudioInput/WavFormat.h"

#include "PlaybackWindowSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using Kinemora::Platform::AudioRecorderBackend;
using Kinemora::Platform::SyntheticAudioInput;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewAudioClip;

// Frames for a take of two seconds: the sample rate is the number of frames in one second.
constexpr qint64 TwoSecondsOfFrames = 2 * Kinemora::Platform::RecordedSampleRate;

// The values of a clip copied out for comparison, with start and duration in seconds. The start is
// the clip's place in its track.
struct RecordedClip {
    QString name;
    float start;
    float duration;
};

class SoundRecordingCommands : public Kinemora::Testing::PlaybackWindowTest {
protected:
    void SetUp() override
    {
        PlaybackWindowTest::SetUp();
        // The default input for these tests delivers two seconds of frames. It has to be in place
        // before a test opens the recorder; a test that needs another input calls useInput again
        // first.
        useInput([] { return SyntheticAudioInput::countedSine(0.5, TwoSecondsOfFrames); });
        // A take belongs to the window that is active when it begins, so the test's window is made
        // active here.
        manager()->activateDocumentWindow(window);
    }

    void TearDown() override
    {
        // The manager and the source maker are shared by all tests. The recorder is closed while
        // its window still exists, then the maker is reset so that no later test gets this input,
        // and the window goes last.
        manager()->closeSoundRecorder();
        AudioRecorderBackend::setSourceMaker(nullptr);
        PlaybackWindowTest::TearDown();
    }

    static SoundRecorderManager* manager() { return SoundRecorderManager::instance(); }

    void useInput(std::function<std::unique_ptr<SyntheticAudioInput>()> make)
    {
        AudioRecorderBackend::setSourceMaker(
            [make] { return std::unique_ptr<Kinemora::Platform::AudioInputSource>(make()); });
    }

    SoundRecorderView* openRecorder(DocumentWindow* on)
    {
        on->recordAudio();
        return manager()->soundRecorder();
    }

    // Lists the audio clips of all tracks whatever their names, so an empty result means that the
    // document has no sound at all.
    static std::vector<RecordedClip> recordedClips(const std::shared_ptr<DocumentModel>& document)
    {
        std::vector<RecordedClip> clips;
        for (const auto& track : document->allAudioTracks())
            for (const auto& clip : track->audioClips())
                clips.push_back({getQString(clip->filename()),
                                 track->compositedClip()->startTimeForClip(clip).seconds(),
                                 clip->duration().seconds()});
        return clips;
    }
};

TEST_F(SoundRecordingCommands, TwoSecondTakeIsTheOnlySelectedRecordedClipAtItsStartInOneUndoStep)
{
    window->player()->setPlayTime(MediaTime(1.5f));
    // Empties the history, so that the single undo at the end can show that the take made just one
    // step.
    model->removeAllUndoItems();
    SoundRecorderView* recorder = openRecorder(window);
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(openRecorder(window), recorder) << "a second Record Audio opens no second recorder";
    // Collects the button's text before, during and after the take, to be compared in one go
    // below.
    QStringList texts{recorder->recordButton()->text()};
    recorder->recordButton()->click();
    texts << recorder->recordButton()->text();
    // The player is stopped and moved to 3 s while the take runs. A clip that starts at 1.5 s
    // therefore shows that the start was noted when the take began, not when it ended.
    window->player()->stopPlayingOnlyPaused(false);
    window->player()->setPlayTime(MediaTime(3.0f));
    recorder->recordButton()->click();
    texts << recorder->recordButton()->text();

    EXPECT_EQ(texts, QStringList({"Record", "Stop", "Record"}));
    const auto clips = recordedClips(model);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].name, "Recorded");
    EXPECT_FLOAT_EQ(clips[0].start, 1.5f);
    // The length depends on the recorded frames, so it gets a small tolerance, while the start is
    // the play time set above.
    EXPECT_NEAR(clips[0].duration, 2.0f, 0.05f);
    const auto selected = shown().selectedAudioClips();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(getQString((*selected.begin())->filename()), "Recorded");

    window->undo();
    EXPECT_TRUE(recordedClips(model).empty());
    EXPECT_FALSE(model->canUndo()) << "the take is one undo step";
}

TEST_F(SoundRecordingCommands, TakeGoesOnTheFirstTrackFreeForItsOwnLength)
{
    // A sound from 4 s on leaves room for a take of 2 s from 1.5 s, not for 5 s.
    const auto url = Orbel::Foundation::URL::fromLocalFile(L"/nowhere/song.m4a");
    const auto song = std::make_shared<NewAudioClip>(
        std::make_shared<Orbel::MotionFramework::MediaReference>(
            url, Orbel::MotionFramework::MediaReference::MEDIA_ROLE_AUDIO),
        Orbel::Foundation::Data(), Orbel::Foundation::String(), Orbel::Foundation::String(), false, MediaTime(60.0f),
        MediaTime(0.0f), MediaTime(10.0f), MediaTime(0.0f), MediaTime(0.0f), MediaTime(0.0f), MediaTime(0.0f), 1.0f);
    const auto sounds = model->addAudioTrack();
    // The sound is added at 0 and then moved to 4 s, which leaves the first four seconds of the
    // track free.
    sounds->compositedClip()->addClip(song, Orbel::geometry::Rectangle(0, 0, 0, 0), MediaTime(0.0f));
    song->setAudioClipStartTime(MediaTime(4.0f));
    shown().removeAllSelections();
    window->player()->setPlayTime(MediaTime(1.5f));

    SoundRecorderView* recorder = openRecorder(window);
    // The first call of record() begins a take and the second ends it, just as two clicks on the
    // button do.
    recorder->record();
    recorder->record();
    // The take runs from 1.5 s to 3.5 s and ends before the sound at 4 s, so it fits on the same
    // track. A take of 5 s would reach 6.5 s and overlap it.
    EXPECT_EQ(model->allAudioTracks().size(), 1u);
    EXPECT_EQ(sounds->audioClips().size(), 2u);
}

TEST_F(SoundRecordingCommands, TakeLandsInTheWindowWhereItBeganAtThatWindowsStart)
{
    window->player()->setPlayTime(MediaTime(1.0f));
    SoundRecorderView* recorder = openRecorder(window);
    recorder->record();
    const auto other_model = Kinemora::Testing::newDocument();
    auto* other = new DocumentWindow(other_model);
    // The other window becomes active in the middle of the take. The recording must still go to
    // the first window, at the first window's play time of 1 s.
    manager()->activateDocumentWindow(other);
    recorder->record();

    const auto clips = recordedClips(model);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_FLOAT_EQ(clips[0].start, 1.0f);
    EXPECT_TRUE(recordedClips(other_model).empty());

    // The next take begins in the window activated last.
    recorder->record();
    recorder->record();
    EXPECT_EQ(recordedClips(other_model).size(), 1u);
    // The test owns this window and deletes it itself. The manager then has no active window; it
    // does not fall back to the one that was active earlier.
    delete other;
    EXPECT_EQ(manager()->activeDocumentWindow(), nullptr);
}

TEST_F(SoundRecordingCommands, TakeWhoseWindowClosedIsDroppedWithAMessage)
{
    SoundRecorderView* recorder = openRecorder(window);
    const auto other_model = Kinemora::Testing::newDocument();
    auto* other = new DocumentWindow(other_model);
    manager()->activateDocumentWindow(other);
    recorder->record();
    // The window goes while its take is still running, and another is made active before the take
    // ends. The take must not be given to that other window instead.
    delete other;
    manager()->activateDocumentWindow(window);
    recorder->record();

    EXPECT_TRUE(recordedClips(model).empty());
    // The message box is a child of the recorder and is found by its object name.
    EXPECT_NE(recorder->findChild<QMessageBox*>("recordingDroppedMessage"), nullptr);
}

TEST_F(SoundRecordingCommands, SettingsDuringATakeHandsItOn)
{
    SoundRecorderView* recorder = openRecorder(window);
    recorder->record();
    // Settings ends a running take as Stop would, so its clip is in the document and the button
    // reads "Record" again. The second click below finds no take to end, so the count stays at 1.
    recorder->settingsButton()->click();
    EXPECT_EQ(recorder->recordButton()->text(), "Record");
    EXPECT_EQ(recordedClips(model).size(), 1u);
    recorder->settingsButton()->click();
    EXPECT_EQ(recordedClips(model).size(), 1u) << "Settings... without a take records nothing";
}

TEST_F(SoundRecordingCommands, ClosingTheRecorderMidTakeDiscardsItAndDeletesItsFile)
{
    const std::vector<std::pair<const char*, std::function<void(SoundRecorderView&)>>> closings{
        {"closed by the program", [](SoundRecorderView&) { manager()->closeSoundRecorder(); }},
        {"closed by the user",
         [](SoundRecorderView& recorder) {
             // Closing by the user leaves the recorder to be deleted later. No event loop runs
             // here, so the pending deletions are carried out by hand; without this the recorder
             // would still exist at the checks below.
             recorder.close();
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         }},
    };
    for (const auto& [what, closeRecorder] : closings) {
        SCOPED_TRACE(what);
        // A QPointer becomes null once its object is destroyed, which is how the test sees that
        // the recorder is really gone and not just hidden.
        QPointer<SoundRecorderView> recorder = openRecorder(window);
        recorder->record();
        // The path is copied while the recorder exists, as its grabber cannot be asked afterwards.
        // The file must exist at this point, or its absence later would prove nothing.
        const QString path = recorder->grabber().temporaryPath();
        ASSERT_TRUE(QFile::exists(path));
        closeRecorder(*recorder);
        EXPECT_TRUE(recorder.isNull());
        EXPECT_EQ(manager()->soundRecorder(), nullptr);
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(recordedClips(model).empty());
    }
}

TEST_F(SoundRecordingCommands, TwoTakesUseDistinctTemporaryFilesThatAreRemoved)
{
    SoundRecorderView* recorder = openRecorder(window);
    // The recorder has a temporary path as soon as it is open, before any take begins. After the
    // take it has moved on to another path.
    const QString first_path = recorder->grabber().temporaryPath();
    recorder->record();
    recorder->record();
    const QString second_path = recorder->grabber().temporaryPath();
    EXPECT_NE(first_path, second_path);
    EXPECT_TRUE(QFileInfo(first_path).fileName().startsWith("sr-1-"));
    EXPECT_TRUE(first_path.endsWith(".wav"));
    EXPECT_FALSE(QFile::exists(first_path)) << "the handed-on take's file goes with the next preparation";
    manager()->closeSoundRecorder();
    // This path was prepared for a take that never began, and closing the recorder has to leave no
    // file there either.
    EXPECT_FALSE(QFile::exists(second_path));
}

TEST_F(SoundRecordingCommands, FailedTakesShowTheReasonKeepRecordAndAddNothing)
{
    struct Case {
        const char* what;
        std::function<std::unique_ptr<SyntheticAudioInput>()> input;
        QString reason;
    };
    // The first input fails as soon as it is started; the second starts but delivers no frames, so
    // its failure shows up when the take is stopped.
    const std::vector<Case> cases{
        {"no input device", [] { return SyntheticAudioInput::failing("No sound input device was found."); },
         "No sound input device was found."},
        {"no frame at stop", [] { return SyntheticAudioInput::countedSine(0.5, 0); }, "No sound was recorded."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The input is replaced before the recorder is opened, and each row closes its recorder at
        // the end, so no row works with the input of the one before.
        useInput(c.input);
        int began = 0;
        SoundRecorderView* recorder = openRecorder(window);
        QObject::connect(recorder, &SoundRecorderView::beginRecording, [&began] { ++began; });
        recorder->record();
        // A failing device has already ended the take, and another record() would begin a new one.
        // The input without frames is still grabbing and needs this call to stop.
        if (recorder->grabber().isGrabbing())
            recorder->record();
        EXPECT_EQ(recorder->recordButton()->text(), "Record");
        const auto* message = recorder->findChild<QMessageBox*>("recordingFailedMessage");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text(), "Recording failed.");
        EXPECT_EQ(message->informativeText(), c.reason);
        EXPECT_TRUE(recordedClips(model).empty());
        // The message belongs to the recorder and goes with it, so the next row cannot find this
        // row's message by mistake.
        manager()->closeSoundRecorder();
    }
}

TEST_F(SoundRecordingCommands, DataThatIsNoRecordedWavWithAFrameIsRefused)
{
    model->removeAllUndoItems();
    // One frame takes four bytes, so this header and its data agree and make the shortest
    // recording that is accepted.
    const QByteArray one_frame = Kinemora::Platform::wavHeader(1) + QByteArray(4, '\0');
    // Refused are no data, bytes that are no sound file, a header that announces no frames, and
    // one that announces two frames, or eight bytes, when just four follow.
    for (const QByteArray& data : {QByteArray(), QByteArray("not a sound"), Kinemora::Platform::wavHeader(0),
                                   Kinemora::Platform::wavHeader(2) + QByteArray(4, '\0')}) {
        // The data is shown in hexadecimal because a header holds bytes that cannot be printed.
        SCOPED_TRACE(data.toHex().toStdString());
        window->endRecordingWithData(data, "audio/x-wav");
        EXPECT_TRUE(recordedClips(model).empty());
        EXPECT_FALSE(model->canUndo());
        auto* message = window->findChild<QMessageBox*>("recordingRefusedMessage");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text(), "The recording was not added.");
        // The window lives through all rows and would keep the message as its child. Deleting it
        // makes the next row find its own message, not this one.
        delete message;
    }
    // The same call with the same type accepts a matching recording, so the refusals above are due
    // to the data alone.
    window->endRecordingWithData(one_frame, "audio/x-wav");
    EXPECT_EQ(recordedClips(model).size(), 1u);
}

} // namespace
