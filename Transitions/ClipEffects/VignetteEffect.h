#pragma once
// Darkens the picture outside a circle about the output's centre, with a soft ring between the untouched
// inside and the darkened outside: a pixel operation over the picture, found again in an image-model
// cache while amount, radius and ring width stay within 1 %.
// Thread contract: no state; any thread may call it.
#include "Imaging/Images/RGBA.h"
#include "Transitions/ClipEffects/CataloguedClipEffect.h"

namespace Orbel::Effects {

// The pixel function: distances in output pixels from the top-left pixel of the rendering.
struct VignetteGenerator {
    float centerX;
    float centerY;
    float radius; // the middle of the soft ring
    float blur; // the width of the soft ring
    float amount; // 0 keeps the outside, 1 makes it black (alpha kept)

    Imaging::RGBA operator()(Imaging::RGBA pixel, int x, int y) const;
};

class VignetteEffect : public CataloguedClipEffect {
public:
    VignetteEffect();
    MotionFramework::ImageModelPtr imageModelWithProperties(const MotionFramework::ImageModelPtr& input, float progress,
                                                            const Foundation::Properties& properties,
                                                            const MotionFramework::MotionSessionPtr& session) override;
};

} // namespace Orbel::Effects
