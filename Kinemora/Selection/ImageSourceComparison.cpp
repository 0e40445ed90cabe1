#include "Kinemora/Selection/ImageSourceComparison.h"

#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

namespace {

using Orbel::MotionFramework::ImageSetEntry;

bool sameFile(const std::shared_ptr<ImageSetEntry>& a, const std::shared_ptr<ImageSetEntry>& b)
{
    if (!a || !b || !a->mediaReference() || !b->mediaReference())
        return false;
    return a->mediaReference()->isEqual(b->mediaReference());
}

} // namespace

bool AreImageSourcesEqual(const std::shared_ptr<Orbel::MotionFramework::ImageSource>& a,
                          const std::shared_ptr<Orbel::MotionFramework::ImageSource>& b)
{
    if (!a || !b)
        return false;
    if (a->isEqual(b))
        return true;
    return sameFile(std::dynamic_pointer_cast<ImageSetEntry>(a), std::dynamic_pointer_cast<ImageSetEntry>(b));
}

bool HasCompatibleImageSources(const std::shared_ptr<Orbel::MotionFramework::NewMotionPath>& a,
                               const std::shared_ptr<Orbel::MotionFramework::NewMotionPath>& b)
{
    if (!a || !b || !a->imageSource())
        return false;
    if (a->imageSource()->isEqual(b->imageSource()))
        return true;
    return sameFile(a->imageSetEntryX(), b->imageSetEntryX());
}
