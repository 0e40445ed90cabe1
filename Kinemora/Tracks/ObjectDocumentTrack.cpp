/*
 * Wraps a composited track clip as a list of object clips, read from the clip at each call, not
 * cached. The typed pointer and the base's m_track_clip name the same object, so the wrapper needs
 * no cast to reach the layers.
 */
#include "Kinemora/Tracks/ObjectDocumentTrack.h"

#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "OrbelFoundation/Exception.h"

using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewCompositedClip;
using Orbel::MotionFramework::NewObjectClip;

ObjectDocumentTrack::ObjectDocumentTrack(const std::shared_ptr<NewCompositedClip>& compositedClip)
    : DocumentTrack(compositedClip)
    , m_composited_clip(compositedClip)
{
    DoThrowCheck(compositedClip != NULL);
}

std::vector<std::shared_ptr<NewObjectClip>> ObjectDocumentTrack::objectClips() const
{
    std::vector<std::shared_ptr<NewObjectClip>> clips;
    for (const auto& clip : m_composited_clip->clips()) {
        const auto object_clip = std::dynamic_pointer_cast<NewObjectClip>(clip);
        // The cast gives null for a null entry too, so that fails like a clip of another class.
        DoThrowCheck(object_clip != NULL);
        clips.push_back(object_clip);
    }
    return clips;
}

bool ObjectDocumentTrack::containsClip(const std::shared_ptr<NewClip>& clip) const
{
    for (const auto& present : m_composited_clip->clips())
        if (present == clip)
            return true;
    return false;
}
