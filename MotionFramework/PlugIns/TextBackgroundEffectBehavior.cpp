/*
 * Binds the shared plug-in effect behaviour to text backgrounds through a constant table, which
 * holds a lookup by way of the manager, the fallback identifier and the keys of the description
 * entries. The constructor hands the table to the base class, and initialize puts a fresh
 * behaviour on an effect.
 */
#include "MotionFramework/PlugIns/TextBackgroundEffectBehavior.h"

#include "MotionFramework/PlugIns/BackgroundPlugIn.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugIn.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugInManager.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

namespace {

// The manager is asked again on each call, so a plug-in registered later is found too.
bool describeTextBackground(const String& identifier, std::list<Properties>* descriptions)
{
    return describedBy(TextBackgroundPlugInManager::instance()->textBackgroundPlugInForIdentifier(identifier),
                       descriptions);
}

constexpr PlugInEffectFamily TextBackgrounds = {
    describeTextBackground,
    NoTextBackgroundIdentifier,
    false, // unknown identifiers have no defaults
    ORBEL_PARAMETER_DESCRIPTION_SCHEMA(BACKGROUND_DESCRIPTION_KEY, BACKGROUND_DESCRIPTION_DEFAULT),
};

} // namespace

void TextBackgroundEffectBehavior::initialize(const std::shared_ptr<ConfigurableEffect>& effect)
{
    DoThrowCheck(effect != NULL);
    installEffectBehavior(*effect, std::make_shared<TextBackgroundEffectBehavior>());
}

TextBackgroundEffectBehavior::TextBackgroundEffectBehavior()
    : PlugInEffectBehavior(TextBackgrounds)
{
}

} // namespace Orbel::MotionFramework
