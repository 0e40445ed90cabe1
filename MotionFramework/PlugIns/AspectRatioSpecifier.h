#pragma once
// What a layout is told about one contained clip's shape, and may rewrite: how the clip takes its
// aspect ratio (0 inherit, 1 intrinsic, 2 fixed), the fixed ratio, and the clip's own ratio.
namespace Orbel::MotionFramework {

struct AspectRatioSpecifier {
    AspectRatioSpecifier(int behavior, float ratio, float intrinsicRatio)
        : aspectRatioBehavior(behavior)
        , aspectRatio(ratio)
        , intrinsicAspectRatio(intrinsicRatio)
    {
    }

    int aspectRatioBehavior;
    float aspectRatio;
    float intrinsicAspectRatio;
};

} // namespace Orbel::MotionFramework
