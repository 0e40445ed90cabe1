/*
 * Wraps a composited track clip as audio: the typed pointer is stored beside the base's
 * m_track_clip, both naming one object, and the clips are read through it afresh at each call.
 */
#include "Kinemora/Tracks/AudioDocumentTrack.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "OrbelFoundation/Exception.h"

using Orbel::MotionFramework::NewAudioClip;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewCompositedClip;

AudioDocumentTrack::AudioDocumentTrack(const std::shared_ptr<NewCompositedClip>& compositedClip)
    : DocumentTrack(compositedClip)
    , m_composited_clip(compositedClip)
{
    DoThrowCheck(compositedClip != NULL);
}

std::vector<std::shared_ptr<NewAudioClip>> AudioDocumentTrack::audioClips() const
{
    std::vector<std::shared_ptr<NewAudioClip>> clips;
    for (const auto& clip : m_composited_clip->clips()) {
        const auto audio_clip = std::dynamic_pointer_cast<NewAudioClip>(clip);
        // One clip of another class fails the whole call, so no partly filled list is returned.
        DoThrowCheck(audio_clip != NULL);
        clips.push_back(audio_clip);
    }
    return clips;
}

bool AudioDocumentTrack::containsClip(const std::shared_ptr<NewClip>& clip) const
{
    // Pointers are compared, so a copy of a held clip does not count.
    for (const auto& present : m_composited_clip->clips())
        if (present == clip)
            return true;
    return false;
}
