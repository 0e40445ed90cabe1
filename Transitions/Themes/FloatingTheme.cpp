/*
 * Passes a constant settings row to the shared base, which refers to it without copying; adjacent
 * numbers are told apart only by their order.
 */
#include "Transitions/Themes/FloatingTheme.h"

#include "Transitions/Layouts/FloatingLayout.h"

namespace Orbel::Themes {

namespace {

// The default music is "Drifting Clouds".
constexpr NoiseTextureThemeSettings FloatingSettings = {
    FloatingThemeIdentifier,           L"Air", 10.0f,  7.5f, 12.5f, 2.0f,
    Layouts::FloatingLayoutIdentifier, 0.501f, 0.792f, 1.0f, false, L"Drifting Clouds",
};

} // namespace

FloatingTheme::FloatingTheme()
    : NoiseTextureTheme(FloatingSettings)
{
}

} // namespace Orbel::Themes
