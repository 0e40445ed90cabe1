#pragma once
// A mosaic of square cells up to 100 lines wide at 480 lines.
// Thread contract: no state; any thread may call it.
#include "Transitions/ClipEffects/CataloguedClipEffect.h"

namespace Orbel::Effects {

class PixelateEffect : public CataloguedClipEffect {
public:
    PixelateEffect();
    MotionFramework::ImageModelPtr imageModelWithProperties(const MotionFramework::ImageModelPtr& input, float progress,
                                                            const Foundation::Properties& properties,
                                                            const MotionFramework::MotionSessionPtr& session) override;
};

} // namespace Orbel::Effects
