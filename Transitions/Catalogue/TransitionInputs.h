#pragma once
// The reads every transition makes of its properties. A needed input that is absent is a failed check
// "ASSERT FAILED properties.containsPropertyForKey(L"<key>")" from the calling transition's source and
// line (the macros pass them); a value of another type fails the check of its loose cast. The frame
// size and the mode are typed reads without a presence check: absent or of another type, they throw
// boost's bad cast.
#include <string_view>

#include "OrbelFoundation/Exception.h"

namespace Orbel::Foundation {
class Properties;
class String;
} // namespace Orbel::Foundation

namespace Orbel::geometry {
struct Size;
}

namespace Orbel::Graphics {
class Color;
}

namespace Orbel::Transitions {

// "inputOutputSize": the frame in pixels; both pictures cover (0, 0, width, height).
geometry::Size outputSizeInput(const Foundation::Properties& properties);

// "inputMode": "export" when a movie is rendered, else "preview"; a typed read like the frame size.
Foundation::String outputModeInput(const Foundation::Properties& properties);

namespace detail {
int requiredIntInput(const Foundation::Properties& properties, const wchar_t* key, std::string_view source, int line);
unsigned int requiredUnsignedInput(const Foundation::Properties& properties, const wchar_t* key,
                                   std::string_view source, int line);
float requiredRealInput(const Foundation::Properties& properties, const wchar_t* key, std::string_view source,
                        int line);
Graphics::Color requiredColorInput(const Foundation::Properties& properties, const wchar_t* key,
                                   std::string_view source, int line);
} // namespace detail

} // namespace Orbel::Transitions

// An enumeration (signed or unsigned integer loose cast), a real (real loose cast) and a colour (typed read).
#define ORBEL_INT_INPUT(properties, key)                                                                               \
    ::Orbel::Transitions::detail::requiredIntInput((properties), (key), ORBEL_SOURCE_NAME, __LINE__)
#define ORBEL_UNSIGNED_INPUT(properties, key)                                                                          \
    ::Orbel::Transitions::detail::requiredUnsignedInput((properties), (key), ORBEL_SOURCE_NAME, __LINE__)
#define ORBEL_REAL_INPUT(properties, key)                                                                              \
    ::Orbel::Transitions::detail::requiredRealInput((properties), (key), ORBEL_SOURCE_NAME, __LINE__)
#define ORBEL_COLOR_INPUT(properties, key)                                                                             \
    ::Orbel::Transitions::detail::requiredColorInput((properties), (key), ORBEL_SOURCE_NAME, __LINE__)
