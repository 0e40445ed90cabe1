#pragma once
// Shadow lays a soft drop shadow below and to the right of the picture's frame, the same at every
// strength from 0.001 up; Matte puts two coloured mats behind the picture that jump about every 0.15 s of
// clip time (built, but no document can name it: it is not registered).
// Thread contract: no state; any thread may call them.
#include "Transitions/ClipEffects/CataloguedClipEffect.h"

namespace Orbel::Effects {

class ShadowEffect : public CataloguedClipEffect {
public:
    ShadowEffect();
    MotionFramework::ImageModelPtr imageModelWithProperties(const MotionFramework::ImageModelPtr& input, float progress,
                                                            const Foundation::Properties& properties,
                                                            const MotionFramework::MotionSessionPtr& session) override;
};

class MatteEffect : public CataloguedClipEffect {
public:
    MatteEffect();
    MotionFramework::ImageModelPtr imageModelWithProperties(const MotionFramework::ImageModelPtr& input, float progress,
                                                            const Foundation::Properties& properties,
                                                            const MotionFramework::MotionSessionPtr& session) override;
};

} // namespace Orbel::Effects
