#pragma once
// Brightness and contrast, and toning toward a colour: each one colour operation over the picture, its
// strength following the group's timing.
// Thread contract: no state; any thread may call it.
#include "Transitions/ClipEffects/CataloguedClipEffect.h"

namespace Orbel::Effects {

class AdjustEffect : public CataloguedClipEffect {
public:
    AdjustEffect();
    MotionFramework::ImageModelPtr imageModelWithProperties(const MotionFramework::ImageModelPtr& input, float progress,
                                                            const Foundation::Properties& properties,
                                                            const MotionFramework::MotionSessionPtr& session) override;
};

class MonochromeEffect : public CataloguedClipEffect {
public:
    MonochromeEffect();
    MotionFramework::ImageModelPtr imageModelWithProperties(const MotionFramework::ImageModelPtr& input, float progress,
                                                            const Foundation::Properties& properties,
                                                            const MotionFramework::MotionSessionPtr& session) override;
};

} // namespace Orbel::Effects
