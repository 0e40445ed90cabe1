#include "MotionFramework/PlugIns/BackgroundEffectBehavior.h"

#include "MotionFramework/PlugIns/BackgroundPlugIn.h"
#include "MotionFramework/PlugIns/BackgroundPlugInManager.h"
#include "MotionFramework/PlugIns/SolidBackgroundPlugIn.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

namespace {

bool describeBackground(const String& identifier, std::list<Properties>* descriptions)
{
    return describedBy(BackgroundPlugInManager::instance()->backgroundPlugInForIdentifier(identifier), descriptions);
}

// An identifier no plug-in answers draws as the solid background, so it takes that one's defaults;
// the effect keeps the identifier it was given.
constexpr PlugInEffectFamily Backgrounds = {
    describeBackground,
    SolidBackgroundIdentifier,
    true, // unknown identifiers take the fallback's defaults
    ORBEL_PARAMETER_DESCRIPTION_SCHEMA(BACKGROUND_DESCRIPTION_KEY, BACKGROUND_DESCRIPTION_DEFAULT),
};

} // namespace

void BackgroundEffectBehavior::initialize(const std::shared_ptr<ConfigurableEffect>& effect)
{
    DoThrowCheck(effect != NULL);
    installEffectBehavior(*effect, std::make_shared<BackgroundEffectBehavior>());
}

BackgroundEffectBehavior::BackgroundEffectBehavior()
    : PlugInEffectBehavior(Backgrounds)
{
}

} // namespace Orbel::MotionFramework
