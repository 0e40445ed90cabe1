#pragma once
// The theme "Casual": all photos in one collage over a warm orange noise texture, each with a white
// border and a shadow; slides of 5 seconds joined by transitions of 1.
#include "Transitions/Themes/NoiseTextureTheme.h"

namespace Orbel::Themes {

inline constexpr wchar_t CollageThemeIdentifier[] = L"com.orbelworks.motion.theme.Collage";

class CollageTheme final : public NoiseTextureTheme {
public:
    CollageTheme();
};

} // namespace Orbel::Themes
