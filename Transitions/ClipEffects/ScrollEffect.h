#pragma once
// A vertical roll: the picture slides out along y and back in from the other side, twice over the
// group's span. Declared outside any namespace, as its documents have always found it.
// Thread contract: no state; any thread may call it.
#include "Transitions/ClipEffects/CataloguedClipEffect.h"

class ScrollEffect : public Orbel::Effects::CataloguedClipEffect {
public:
    ScrollEffect();
    Orbel::MotionFramework::ImageModelPtr
    imageModelWithProperties(const Orbel::MotionFramework::ImageModelPtr& input, float progress,
                             const Orbel::Foundation::Properties& properties,
                             const Orbel::MotionFramework::MotionSessionPtr& session) override;
};
