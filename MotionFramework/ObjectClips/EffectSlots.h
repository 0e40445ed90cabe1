#pragma once
// The effect slots of object clips (the in and out effects, a title's text background): each holds one
// effect the clip owns as its container. The setters make their own checks before they change a slot.
// Thread contract: main thread only.
#include <memory>

namespace Orbel::Foundation {
class Observable;
}

namespace Orbel::MotionFramework {

class ConfigurableEffect;
class ConfigurableEffectContainer;

// Puts the effect in the slot: the container takes it and lets go of the one it replaces. Nothing when
// the slot holds it already.
void replaceEffectInSlot(std::shared_ptr<ConfigurableEffect>& slot, const std::shared_ptr<ConfigurableEffect>& effect,
                         ConfigurableEffectContainer* container);

// The same, announced to the owner's observers as a change of the to-one key.
void changeEffectInSlot(Foundation::Observable& owner, const wchar_t* key, std::shared_ptr<ConfigurableEffect>& slot,
                        const std::shared_ptr<ConfigurableEffect>& effect, ConfigurableEffectContainer* container);

} // namespace Orbel::MotionFramework
