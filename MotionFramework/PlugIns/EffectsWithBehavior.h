#pragma once
// Effects made, read or copied together with the behaviour of their plug-in family (layout,
// background, ...), which also fills the parameters they lack. For the owners of such effects.
#include <memory>

#include <boost/shared_ptr.hpp>

#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/UnarchiverNode.h"

namespace Orbel::MotionFramework {

template <typename Behavior>
std::shared_ptr<ConfigurableEffect> newEffectWithBehavior(const wchar_t* identifier)
{
    const auto effect = std::make_shared<ConfigurableEffect>(identifier, Foundation::Properties());
    Behavior::initialize(effect);
    return effect;
}

// Read over an effect of the identifier, which an element without one keeps.
template <typename Behavior>
std::shared_ptr<ConfigurableEffect> readEffectWithBehavior(const boost::shared_ptr<Foundation::UnarchiverNode>& node,
                                                           const wchar_t* identifier)
{
    const auto effect = std::make_shared<ConfigurableEffect>(identifier, Foundation::Properties());
    effect->unarchive(node);
    Behavior::initialize(effect);
    return effect;
}

template <typename Behavior>
std::shared_ptr<ConfigurableEffect> copyEffectWithBehavior(const std::shared_ptr<const ConfigurableEffect>& effect)
{
    const auto copy = std::make_shared<ConfigurableEffect>(effect);
    Behavior::initialize(copy);
    return copy;
}

} // namespace Orbel::MotionFramework
