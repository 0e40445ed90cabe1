#include "MotionFramework/Themes/ThemeBehavior.h"

#include "MotionFramework/Themes/BasicThemePlugIn.h"
#include "MotionFramework/Themes/ThemePlugIn.h"
#include "MotionFramework/Themes/ThemePlugInManager.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

namespace {

bool describeTheme(const String& identifier, std::list<Properties>* descriptions)
{
    return describedBy(ThemePlugInManager::instance()->themePlugInForIdentifier(identifier), descriptions);
}

// The unit and lines the documents' diagnostics have always named.
constexpr ParameterDescriptionCheckLines CheckLines = {"MotionFramework/Theme", 72, 76, 93, 97};

// An unknown theme builds as the basic theme, but its effect takes no defaults.
constexpr PlugInEffectFamily Themes = {
    describeTheme,
    BasicThemeIdentifier,
    false,
    ORBEL_PARAMETER_DESCRIPTION_SCHEMA_AT(THEME_DESCRIPTION_KEY, THEME_DESCRIPTION_DEFAULT, &CheckLines),
};

} // namespace

void ThemeBehavior::initialize(const std::shared_ptr<ConfigurableEffect>& effect)
{
    DoThrowCheck(effect != NULL);
    installEffectBehavior(*effect, std::make_shared<ThemeBehavior>());
}

ThemeBehavior::ThemeBehavior()
    : PlugInEffectBehavior(Themes)
{
}

} // namespace Orbel::MotionFramework
