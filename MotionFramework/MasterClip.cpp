/*
 * Builds a composited clip marked with the master role, and copies one by filling a new clip of
 * equal aspect ratio.
 */
#include "MotionFramework/MasterClip.h"

#include "MotionFramework/TrackRole.h"

namespace Orbel::MotionFramework {

NewMasterClip::NewMasterClip(float aspectRatio)
    : NewCompositedClip(aspectRatio)
{
    setClipType(MasterClipRole);
}

NewMasterClip::~NewMasterClip() = default;

std::shared_ptr<NewClip> NewMasterClip::copy(bool keepIdentity) const
{
    const auto clip = std::make_shared<NewMasterClip>(aspectRatio());
    // The caller's keepIdentity choice passes through unchanged.
    clip->copyFrom(shared_from_this(), keepIdentity);
    return clip;
}

} // namespace Orbel::MotionFramework
