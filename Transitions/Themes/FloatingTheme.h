#pragma once
// The theme "Air": all photos floating together over a light blue noise texture, each with a shadow;
// slow slides of 10 seconds joined by transitions of 2.
#include "Transitions/Themes/NoiseTextureTheme.h"

namespace Orbel::Themes {

inline constexpr wchar_t FloatingThemeIdentifier[] = L"com.orbelworks.motion.theme.Floating";

class FloatingTheme final : public NoiseTextureTheme {
public:
    FloatingTheme();
};

} // namespace Orbel::Themes
