/*
 * Hands the base theme one constant settings table, filled by position; it has static storage, so
 * the reference the base keeps stays valid.
 */
#include "Transitions/Themes/CollageTheme.h"

#include "Transitions/Layouts/CollageLayout.h"

namespace Orbel::Themes {

namespace {

// The default music is "Sunday Sketches".
constexpr NoiseTextureThemeSettings CollageSettings = {
    CollageThemeIdentifier,           L"Casual", 5.0f, 3.0f, 7.0f, 1.0f,
    Layouts::CollageLayoutIdentifier, 1.0f,      0.6f, 0.4f, true, L"Sunday Sketches",
};

} // namespace

CollageTheme::CollageTheme()
    : NoiseTextureTheme(CollageSettings)
{
}

} // namespace Orbel::Themes
