#pragma once
// A copy of the picture over it that grows from 1x to 1.5x about the centre while it fades out.
// Thread contract: no state; any thread may call it.
#include "Transitions/ClipEffects/CataloguedClipEffect.h"

namespace Orbel::Effects {

class ZoomBurstEffect : public CataloguedClipEffect {
public:
    ZoomBurstEffect();
    MotionFramework::ImageModelPtr imageModelWithProperties(const MotionFramework::ImageModelPtr& input, float progress,
                                                            const Foundation::Properties& properties,
                                                            const MotionFramework::MotionSessionPtr& session) override;
};

} // namespace Orbel::Effects
