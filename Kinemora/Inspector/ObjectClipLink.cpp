/*
 * Keeps a clip's tie to a photo as one clip attribute holding the motion path's uuid as text, so
 * linking stores it, unlinking removes it and the test just reads it.
 */
#include "Kinemora/Inspector/ObjectClipLink.h"

#include "Kinemora/Document/DocumentModel.h"

#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Uuid.h"

bool isLinkedToPhoto(const Orbel::MotionFramework::NewObjectClip& clip)
{
    const boost::any value = clip.clipAttributes().propertyForKey(DocumentModel::SyncTimingClipAttribute);
    if (value.empty())
        return false;
    // A stored empty string counts as no link, just like a missing attribute.
    if (const auto* text = boost::any_cast<Orbel::Foundation::String>(&value))
        return !text->isEmpty();
    return true;
}

void linkToPhotoAtMidpoint(DocumentModel& document, Orbel::MotionFramework::NewObjectClip& clip)
{
    const double start = clip.objectClipStartTime().seconds();
    // A clip that starts at 10 s and lasts 4 s looks up the path at 12 s.
    const auto midpoint = static_cast<float>(start + double(clip.duration().seconds()) * 0.5);
    const auto path = document.findNearestMotionPath(midpoint);
    if (!path)
        return;
    clip.setValueForClipAttribute(path->uuid().toString(), DocumentModel::SyncTimingClipAttribute);
    document.clipTimingChanged(path);
}

void unlinkFromPhoto(Orbel::MotionFramework::NewObjectClip& clip)
{
    if (clip.containsValueForClipAttribute(DocumentModel::SyncTimingClipAttribute))
        clip.removeValueForClipAttribute(DocumentModel::SyncTimingClipAttribute);
}
