// The Audio menu's edits of the sound track: Trim Audio cuts the selected clips down to what is heard,
// Split Audio cuts them in two at the play head, and Fit Photos to Audio stretches or shrinks every photo
// track by the same amount so that the longest one ends where the last sound ends.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/SegmentConversions.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentCommandBracket.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/Playback/Player.h"
#include "OrbelFoundation/Exception.h"

#include <algorithm>
#include <vector>

namespace {

constexpr char AudioEditsCheckSource[] = "Kinemora/DocumentWindow";

// Audio that ends before the photos shortens them only when it lasts longer than this.
constexpr float AudioEditsShortestFittedEnd = 12.0f;

// Where the last sound of the document stops: each clip's start on its track plus its out time.
float audioEditsLastSoundEnd(const DocumentModel& model)
{
    float end = 0;
    for (const auto& track : model.allAudioTracks()) {
        const auto& composited = track->compositedClip();
        for (const auto& clip : track->audioClips()) {
            Orbel::MotionFramework::MediaTime length;
            Orbel::MotionFramework::MediaTime out;
            clip->calculateEndTime(length, out);
            end = std::max(end, (composited->startTimeForClip(clip) + out).seconds());
        }
    }
    return end;
}

float audioEditsLongestPhotoTrack(const DocumentModel& model)
{
    float end = 0;
    for (const auto& track : model.allPhotoTracks())
        end = std::max(end, track->duration());
    return end;
}

} // namespace

void DocumentWindow::trimAudio()
{
    const auto clips = m_selection->selectedAudioClips();
    documentModel()->inUndoGroup([&clips] {
        for (const auto& clip : clips) {
            const auto audio_track = clip->audioClipContainer();
            DoThrowIn(AudioEditsCheckSource, audio_track != NULL);
            audio_track->trimAudioClip(clip);
        }
    });
}

void DocumentWindow::splitAudio()
{
    DocumentCommandBracket command(*this);
    if (isPreviewSelected()) {
        if (m_player)
            m_player->stopPlayingOnlyPaused(false);
        const Orbel::MotionFramework::MediaTime split_time(playTime());
        for (const auto& clip : m_selection->selectedAudioClips()) {
            const auto audio_track = clip->audioClipContainer();
            DoThrowIn(AudioEditsCheckSource, audio_track != NULL);
            audio_track->splitAudioClip(clip, split_time);
        }
    }
    command.selectionAfterEdit();
}

void DocumentWindow::fitPhotosToAudio()
{
    const std::shared_ptr<DocumentModel> model = documentModel();
    const float audio_end = audioEditsLastSoundEnd(*model);
    const float photo_end = audioEditsLongestPhotoTrack(*model);
    if (!(audio_end > std::min(photo_end, AudioEditsShortestFittedEnd)))
        return;
    const float change = audio_end - photo_end;
    model->inUndoGroup([&model, change] {
        for (const auto& track : model->allPhotoTracks()) {
            const auto segments = track->segments();
            track->stretchPaths(SegmentArrayToPathArray({segments.begin(), segments.end()}), change);
        }
    });
}
