#pragma once
// Jitter shakes and tilts the picture by small pseudo-random amounts that glide to new values every
// 0.15 s of clip time, the same for the same moment; Pinch draws the picture through a fine mesh whose
// texture positions are pulled toward the edges, squeezing it toward its centre lines.
// Thread contract: no state; any thread may call them.
#include "Transitions/ClipEffects/CataloguedClipEffect.h"

namespace Orbel::geometry {
class Point;
}

namespace Orbel::Effects {

// A vertex of the square (-1, -1) to (1, 1) at depth z.
struct MeshVertex {
    float x;
    float y;
    float z;
};

// The texture point a mesh vertex at the point of the unit square shows: exponents 1 - (1 - |c|) 0.75 a b
// across each middle line, so the edges and the centre stay where they are.
geometry::Point PinchMap(const geometry::Point& point, float a, float b);
// The companion with exponents from 1 up to 4, which magnifies the centre.
geometry::Point BulgeMap(const geometry::Point& point, float a, float b);
// The point (x, y) of the unit square as the vertex (2x - 1, 2y - 1, 0).
MeshVertex PointTo3D(const geometry::Point& point);

class JitterEffect : public CataloguedClipEffect {
public:
    JitterEffect();
    MotionFramework::ImageModelPtr imageModelWithProperties(const MotionFramework::ImageModelPtr& input, float progress,
                                                            const Foundation::Properties& properties,
                                                            const MotionFramework::MotionSessionPtr& session) override;
};

class PinchEffect : public CataloguedClipEffect {
public:
    PinchEffect();
    MotionFramework::ImageModelPtr imageModelWithProperties(const MotionFramework::ImageModelPtr& input, float progress,
                                                            const Foundation::Properties& properties,
                                                            const MotionFramework::MotionSessionPtr& session) override;
};

} // namespace Orbel::Effects
