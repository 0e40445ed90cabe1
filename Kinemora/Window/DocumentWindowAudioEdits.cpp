// The Audio menu's edits of the sound track: Trim Audio cuts the selected clips down to what is heard,
// Split Audio cuts them in two at the play head, and Fit Photos to Audio stretches or shrinks every photo
// track by the same amount so that the longest one ends where the last sound ends. Trimming and splitting
// put new clips in the place of the selected ones; the trimmed clips, or the pieces after the play head,
// are selected afterwards. A clip whose whole sound is heard is not trimmed.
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
#include <memory>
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

using AudioEditsClip = std::shared_ptr<Orbel::MotionFramework::NewAudioClip>;

// Runs the edit on the clip's track and gives the clips the edit added to it, latest start first; the
// clip itself when it added none.
template <typename Edit>
std::vector<AudioEditsClip> audioEditsReplacementsOf(const AudioEditsClip& clip, Edit edit)
{
    const auto audio_track = clip->audioClipContainer();
    DoThrowIn(AudioEditsCheckSource, audio_track != NULL);
    const auto before = audio_track->clips();
    edit(*audio_track);
    std::vector<AudioEditsClip> added;
    for (const auto& layer : audio_track->clips())
        if (std::find(before.begin(), before.end(), layer) == before.end())
            if (auto audio = std::dynamic_pointer_cast<Orbel::MotionFramework::NewAudioClip>(layer))
                added.push_back(std::move(audio));
    if (added.empty())
        return {clip};
    std::sort(added.begin(), added.end(), [](const AudioEditsClip& one, const AudioEditsClip& other) {
        return other->audioClipStartTime() < one->audioClipStartTime();
    });
    return added;
}

void audioEditsSelect(Selection& selection, const std::vector<AudioEditsClip>& clips)
{
    selection.removeAllSelections();
    for (const auto& clip : clips)
        if (!selection.selectionContainsAudioClip(clip))
            selection.toggleSelectionOfAudioClip(clip);
}

} // namespace

void DocumentWindow::trimAudio()
{
    DocumentCommandBracket command(*this);
    const auto clips = m_selection->selectedAudioClips();
    if (!clips.empty()) {
        std::vector<AudioEditsClip> trimmed;
        for (const auto& clip : clips) {
            // A clip whose whole sound is heard has nothing to cut away.
            if (clip->inTime() == Orbel::MotionFramework::MEDIA_TIME_ZERO && !(clip->outTime() < clip->duration()))
                trimmed.push_back(clip);
            else
                trimmed.push_back(
                    audioEditsReplacementsOf(clip, [&clip](auto& track) { track.trimAudioClip(clip); }).front());
        }
        audioEditsSelect(*m_selection, trimmed);
    }
    command.selectionAfterEdit();
}

void DocumentWindow::splitAudio()
{
    DocumentCommandBracket command(*this);
    if (isPreviewSelected()) {
        if (m_player)
            m_player->stopPlayingOnlyPaused(false);
        const Orbel::MotionFramework::MediaTime split_time(playTime());
        const auto clips = m_selection->selectedAudioClips();
        std::vector<AudioEditsClip> pieces_after;
        for (const auto& clip : clips)
            pieces_after.push_back(
                audioEditsReplacementsOf(clip, [&](auto& track) { track.splitAudioClip(clip, split_time); }).front());
        if (!pieces_after.empty())
            audioEditsSelect(*m_selection, pieces_after);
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
