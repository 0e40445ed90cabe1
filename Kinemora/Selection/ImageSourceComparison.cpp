/*
 * Compares two image sources first by their own isEqual and, when that fails, by the files behind
 * two photo entries.
 */
#include "Kinemora/Selection/ImageSourceComparison.h"

#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/ImageSource.h"

namespace {

using Orbel::MotionFramework::ImageSetEntry;

// Entries without a media reference never match, not even each other.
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
    // A source of another kind casts to null, which sameFile answers with false.
    return sameFile(std::dynamic_pointer_cast<ImageSetEntry>(a), std::dynamic_pointer_cast<ImageSetEntry>(b));
}
