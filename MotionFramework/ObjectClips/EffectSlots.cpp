/*
 * Swaps the effect held in a caller's slot and moves the container link along with it, either
 * silently or wrapped in change notifications.
 */
#include "MotionFramework/ObjectClips/EffectSlots.h"

#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "OrbelFoundation/Observable.h"

namespace Orbel::MotionFramework {

void replaceEffectInSlot(std::shared_ptr<ConfigurableEffect>& slot, const std::shared_ptr<ConfigurableEffect>& effect,
                         ConfigurableEffectContainer* container)
{
    // Without this return, the same effect would have its link set and then cleared below.
    if (effect == slot)
        return;
    effect->setConfigurableEffectContainer(container);
    if (slot)
        slot->setConfigurableEffectContainer(nullptr);
    slot = effect;
}

void changeEffectInSlot(Foundation::Observable& owner, const wchar_t* key, std::shared_ptr<ConfigurableEffect>& slot,
                        const std::shared_ptr<ConfigurableEffect>& effect, ConfigurableEffectContainer* container)
{
    // Copied before the swap overwrites the slot, because the closing notification still needs the
    // old effect.
    const std::shared_ptr<Foundation::Observable> oldEffect = slot;
    owner.beginNotifyChangeObject(key, oldEffect);
    replaceEffectInSlot(slot, effect, container);
    owner.endNotifyChangeObject(key, oldEffect, effect);
}

} // namespace Orbel::MotionFramework
