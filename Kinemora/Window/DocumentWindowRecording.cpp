// The window's end of the sound recorder: Record Audio opens it; a take's beginning notes the play time
// and plays the movie, its end becomes the audio clip "Recorded" starting at that time.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Window/DocumentCommandBracket.h"
#include "Kinemora/Window/SoundRecorderManager.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Playback/Player.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/String.h"
#include "Platform/AudioInput/WavFormat.h"

#include <QMessageBox>

void DocumentWindow::recordAudio()
{
    SoundRecorderManager::instance()->openSoundRecorder();
}

void DocumentWindow::beginRecording()
{
    // The time is noted before the preview is started, because playback may move it; without a
    // player the value of an earlier take stays.
    if (m_player)
        m_recording_start_time = m_player->playTime();
    playPreviewPressed();
}

void DocumentWindow::updateRecordingTime(float) {}

void DocumentWindow::endRecordingWithData(const QByteArray& audio_data, const QString& mime_type)
{
    namespace MF = Orbel::MotionFramework;
    // The length is checked before the bracket opens and the player is stopped, so a refused take
    // leaves the document, the selection and m_recording_start_time as they were.
    const qint64 frames = Kinemora::Platform::wavFrameCount(audio_data);
    if (frames <= 0) {
        auto* box = new QMessageBox(QMessageBox::Warning, tr("Sound Recorder"), tr("The recording was not added."),
                                    QMessageBox::Ok, this);
        box->setInformativeText(tr("It is not a sound file of the recorder, or it holds no sound."));
        box->setObjectName(QStringLiteral("recordingRefusedMessage"));
        // open() returns at once, so the box lives on the heap and deletes itself when closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        box->open();
        return;
    }
    DocumentCommandBracket command(*this);
    if (m_player)
        m_player->stopPlayingOnlyPaused(false);
    const auto clip = std::make_shared<MF::NewAudioClip>(Orbel::Foundation::makeString(tr("Recorded")),
                                                         Orbel::Foundation::makeData(audio_data),
                                                         Orbel::Foundation::makeString(mime_type));
    // Frames over the sample rate give seconds: twice RecordedSampleRate frames make 2.0. The
    // division runs in double, so a part of a second is kept.
    const float seconds = float(double(frames) / Kinemora::Platform::RecordedSampleRate);
    const auto track = m_selection->targetAudioTrackForTime(m_recording_start_time.seconds(), seconds);
    track->compositedClip()->addClip(clip, Orbel::geometry::Rectangle(0, 0, 0, 0), MF::MEDIA_TIME_ZERO);
    // The clip starts at the time noted when the take began, not where the play time stands now.
    clip->setAudioClipStartTime(m_recording_start_time);
    // Emptied first, so that the toggle can only add the clip and leaves it as the sole selection.
    m_selection->removeAllSelections();
    m_selection->toggleSelectionOfAudioClip(clip);
    command.selectionAfterEdit();
}
