/*
 * Folds nested transforms and their clips into a single transform and a list of clips in the
 * outermost space.
 */
#include "Imaging/Painter/TransformAndClipPlacement.h"

#include "OrbelFoundation/TransformAndClip.h"

namespace Orbel::Imaging {

TransformAndClipPlacement placementOfList(const TransformAndClipList& list)
{
    TransformAndClipPlacement placement;
    for (const Graphics::TransformAndClip& entry : list) {
        // Comes before the clip, which is subject to its own entry's transform.
        placement.transform.prepend(entry.transform);
        if (entry.hasClipPath)
            placement.clips.push_back(entry.clipPath.transformed(placement.transform));
    }
    return placement;
}

} // namespace Orbel::Imaging
