/*
 * Compares two motion paths in two stages, by image source and then by media reference, and treats
 * a missing part as no match.
 */
#include "Kinemora/PhotoTrack/CompatibleImageSources.h"

#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

namespace Orbel::MotionFramework {

bool HasCompatibleImageSources(const std::shared_ptr<NewMotionPath>& first,
                               const std::shared_ptr<NewMotionPath>& second)
{
    if (!first || !second || !first->imageSource())
        return false;
    if (first->imageSource()->isEqual(second->imageSource()))
        return true;
    // Unequal sources can still refer to one photo file. This stage needs an image set entry on
    // both sides and a media reference on the first, which is dereferenced.
    const auto firstEntry = first->imageSetEntryX();
    const auto secondEntry = second->imageSetEntryX();
    return firstEntry && secondEntry && firstEntry->mediaReference()
        && firstEntry->mediaReference()->isEqual(secondEntry->mediaReference());
}

} // namespace Orbel::MotionFramework
