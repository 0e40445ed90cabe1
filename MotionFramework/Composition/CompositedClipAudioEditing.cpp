// Trimming and splitting the audio clips of an audio track.
#include "MotionFramework/Composition/CompositedClip.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

namespace {

// Failed checks name the unit of the composited clip.
constexpr std::string_view SourceUnit = "MotionFramework/CompositedClip";

// How far a split stays from the ends of the fades.
const MediaTime SplitMargin(0.1f);

const geometry::Rectangle NoFrame(0, 0, 0, 0);

} // namespace

// Works on a copy, which gets its place in the stack before the original is removed. If the sound
// starts at 10 s and trim returns 2 s, the copy starts at 12 s. The caller's clip has no layer
// here afterwards.
void NewCompositedClip::trimAudioClip(const std::shared_ptr<NewAudioClip>& clip)
{
    const MediaTime start = clip->audioClipStartTime();
    const auto trimmed_audio_clip = std::dynamic_pointer_cast<NewAudioClip>(clip->copy(false));
    DoThrowIn(SourceUnit, trimmed_audio_clip != NULL);
    const MediaTime dropped = trimmed_audio_clip->trim();
    addClip(trimmed_audio_clip, NoFrame, MEDIA_TIME_ZERO);
    setStartTimeForClip(trimmed_audio_clip, start + dropped);
    removeClip(clip);
}

void NewCompositedClip::splitAudioClip(const std::shared_ptr<NewAudioClip>& clip, const MediaTime& time)
{
    const MediaTime start = clip->audioClipStartTime();
    // With start 10, in time 2, out time 8 and both fades 1, the split must lie strictly between
    // 13.1 and 16.9; any other time leaves the track as it was.
    const MediaTime earliest = start + clip->inTime() + clip->fadeInTime() + SplitMargin;
    const MediaTime latest = start + clip->outTime() - clip->fadeOutTime() - SplitMargin;
    if (!(earliest < time && time < latest))
        return;
    const MediaTime split = time - start;

    // Taken before the clip is changed, so the second half keeps the old out time and fade-out.
    const auto audio_clip_copy = std::dynamic_pointer_cast<NewAudioClip>(clip->copy(false));
    DoThrowIn(SourceUnit, audio_clip_copy != NULL);
    audio_clip_copy->setFadeInTime(MEDIA_TIME_ZERO);
    audio_clip_copy->setInTime(split);
    const MediaTime dropped = audio_clip_copy->trim();
    addClip(audio_clip_copy, NoFrame, MEDIA_TIME_ZERO);
    setStartTimeForClip(audio_clip_copy, start + dropped);

    clip->setAudioTiming(NewAudioClip::AUDIO_TIMING_OUT, split);
    // The fade-out point falls on the new end, which leaves no fade.
    clip->setAudioTiming(NewAudioClip::AUDIO_TIMING_FADE_OUT, split);
    trimAudioClip(clip);
}

} // namespace Orbel::MotionFramework
