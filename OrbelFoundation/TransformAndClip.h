#pragma once
// One step of the drawing state handed down the image graph: a transform with an optional clip path.
// In a list (outermost first) the accumulated transform is the product of the entries' transforms in
// list order; each clip path is given in the coordinates inside its own entry, and all clips intersect.
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/BezierPath.h"

namespace Orbel::Graphics {

struct TransformAndClip {
    geometry::AffineTransform transform;
    bool hasClipPath = false;
    // Empty when hasClipPath is false.
    BezierPath clipPath;

    explicit TransformAndClip(const geometry::AffineTransform& t)
        : transform(t)
    {
    }
    TransformAndClip(const geometry::AffineTransform& t, const BezierPath& path)
        : transform(t)
        , hasClipPath(true)
        , clipPath(path)
    {
    }
};

} // namespace Orbel::Graphics
