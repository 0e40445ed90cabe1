#pragma once
// The picture's left and right halves pushed apart vertically, by up to a fifth of the output height each.
// Thread contract: no state; any thread may call it.
#include "Transitions/ClipEffects/CataloguedClipEffect.h"

namespace Orbel::Effects {

class SplitEffect : public CataloguedClipEffect {
public:
    SplitEffect();
    MotionFramework::ImageModelPtr imageModelWithProperties(const MotionFramework::ImageModelPtr& input, float progress,
                                                            const Foundation::Properties& properties,
                                                            const MotionFramework::MotionSessionPtr& session) override;
};

} // namespace Orbel::Effects
