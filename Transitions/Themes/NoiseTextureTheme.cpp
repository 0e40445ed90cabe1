/*
 * Turns one settings table into a theme: the constructor passes on the names and durations, and
 * the overrides read the layout, tint, border and music from the same table whenever they are
 * called. Nothing is written after construction, so repeated calls start from the same values.
 */
#include "Transitions/Themes/NoiseTextureTheme.h"

#include "MotionFramework/Composition/DecoratorClip.h"
#include "OrbelFoundation/Color.h"
#include "Transitions/Backgrounds/FabricBackground.h"
#include "Transitions/Resources/TransitionsStrings.h"

namespace Orbel::Themes {

using Foundation::Properties;
using Foundation::String;
using MotionFramework::ConfigurableEffect;
using MotionFramework::DecoratorClip;
using MotionFramework::MediaTime;

namespace {

// The noise picture of the textured background.
const int NoiseTexture = 1;
const double ShadowStrength = 0.7;

} // namespace

// The base is built before m_settings is bound, so its arguments read the parameter instead.
NoiseTextureTheme::NoiseTextureTheme(const NoiseTextureThemeSettings& settings)
    : SequentialThemePlugIn(settings.identifier, Transitions::lookupTransitionsString(settings.displayNameKey))
    , m_settings(settings)
{
    // The order is slide, shortest, longest, transition, as in the settings struct.
    setSlideDurationRange(MediaTime(settings.slide), MediaTime(settings.minimumSlide), MediaTime(settings.maximumSlide),
                          MediaTime(settings.transition));
}

std::list<Properties> NoiseTextureTheme::parameterDescriptions() const
{
    return {};
}

bool NoiseTextureTheme::audioEntry(const EffectPtr&, String& fileName, String& title, String& credit)
{
    return nameDefaultMusic(m_settings.musicTitle, fileName, title, credit);
}

void NoiseTextureTheme::updateLayout(const std::shared_ptr<DecoratorClip>& group, const Properties&) const
{
    // The group's own properties are ignored; the layout gets an empty set.
    setGroupLayout(*group, m_settings.layoutIdentifier, Properties());
}

void NoiseTextureTheme::updateBackground(const std::shared_ptr<DecoratorClip>& group) const
{
    Properties parameters;
    parameters.setPropertyForKey(NoiseTexture, Effects::FabricBackground::TextureImageKey);
    // Alpha is fixed at 1; the settings carry only red, green and blue.
    parameters.setPropertyForKey(Graphics::Color(m_settings.tintRed, m_settings.tintGreen, m_settings.tintBlue, 1.0f),
                                 Effects::FabricBackground::FabricColorKey);
    setGroupTexturedBackground(*group, parameters);
}

std::list<std::shared_ptr<ConfigurableEffect>> NoiseTextureTheme::clipEffects() const
{
    std::list<std::shared_ptr<ConfigurableEffect>> effects;
    // The list's order matters: the border, if wanted, precedes the shadow, which is added in
    // either case.
    if (m_settings.border)
        effects.push_back(newWhiteBorderEffect());
    effects.push_back(newShadowEffect(ShadowStrength));
    return effects;
}

} // namespace Orbel::Themes
