#pragma once
// Tests over sets of object clips that the inspectors use to decide whether they handle a selection.
// Thread contract: main thread only.
#include <memory>
#include <unordered_set>

namespace Orbel::MotionFramework {

class NewObjectClip;

// Whether a non-empty set holds only clips of type T; false for an empty set.
template <typename T, typename Set>
bool clipSetContainsOnlyClipsOfType(const Set& clips)
{
    if (clips.empty())
        return false;
    for (const std::shared_ptr<NewObjectClip>& clip : clips)
        if (!std::dynamic_pointer_cast<T>(clip))
            return false;
    return true;
}

} // namespace Orbel::MotionFramework
