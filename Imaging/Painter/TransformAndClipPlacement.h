#pragma once
// What a transform-and-clip list amounts to: the product of its transforms in list order (the last entry
// applies to a point first) and every clip path carried into the outer space by the transform accumulated
// up to and including its own entry. All clips intersect. Values only; any thread.
#include "Imaging/Painter/GraphicsTypes.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/BezierPath.h"

#include <vector>

namespace Orbel::Imaging {

struct TransformAndClipPlacement {
    geometry::AffineTransform transform;
    std::vector<Graphics::BezierPath> clips;
};

TransformAndClipPlacement placementOfList(const TransformAndClipList& list);

} // namespace Orbel::Imaging
