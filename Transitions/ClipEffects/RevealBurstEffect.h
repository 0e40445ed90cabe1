#pragma once
// Two darkened, enlarged copies of the picture behind it, turned to either side.
// Thread contract: no state; any thread may call it.
#include "Transitions/ClipEffects/CataloguedClipEffect.h"

namespace Orbel::Effects {

class RevealBurstEffect : public CataloguedClipEffect {
public:
    RevealBurstEffect();
    MotionFramework::ImageModelPtr imageModelWithProperties(const MotionFramework::ImageModelPtr& input, float progress,
                                                            const Foundation::Properties& properties,
                                                            const MotionFramework::MotionSessionPtr& session) override;
};

} // namespace Orbel::Effects
