/*
 * Reads single inputs out of a transition's property bag and turns them into typed values. Frame
 * size and mode are cast directly, while numbers and colours first go through one shared presence
 * check and are then converted. The caller's source name and line travel along with the key, so a
 * missing input is reported at the transition that asked for it.
 */
#include "Transitions/Catalogue/TransitionInputs.h"

#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"

#include <QString>

#include <string>

namespace Orbel::Transitions {

using Foundation::Properties;

geometry::Size outputSizeInput(const Properties& properties)
{
    return boost::any_cast<geometry::Size>(properties.propertyForKey(L"inputOutputSize"));
}

Foundation::String outputModeInput(const Properties& properties)
{
    return boost::any_cast<Foundation::String>(properties.propertyForKey(L"inputMode"));
}

namespace detail {

namespace {

boost::any requiredInput(const Properties& properties, const wchar_t* key, std::string_view source, int line)
{
    if (!properties.containsPropertyForKey(key)) {
        // The key is known only at run time, so the text of the failed check is assembled here,
        // and only on the failing path.
        const std::string expression =
            "properties.containsPropertyForKey(L\"" + QString::fromWCharArray(key).toStdString() + "\")";
        Foundation::detail::throwFailedCheck(source, line, expression.c_str());
    }
    return properties.propertyForKey(key);
}

} // namespace

int requiredIntInput(const Properties& properties, const wchar_t* key, std::string_view source, int line)
{
    return Foundation::loose_int_cast<int>(requiredInput(properties, key, source, line));
}

unsigned int requiredUnsignedInput(const Properties& properties, const wchar_t* key, std::string_view source, int line)
{
    return Foundation::loose_int_cast<unsigned int>(requiredInput(properties, key, source, line));
}

float requiredRealInput(const Properties& properties, const wchar_t* key, std::string_view source, int line)
{
    return Foundation::loose_real_cast<float>(requiredInput(properties, key, source, line));
}

// Unlike the loose number casts, any_cast accepts only the exact stored type, so a colour is never
// converted from something else.
Graphics::Color requiredColorInput(const Properties& properties, const wchar_t* key, std::string_view source, int line)
{
    return boost::any_cast<Graphics::Color>(requiredInput(properties, key, source, line));
}

} // namespace detail
} // namespace Orbel::Transitions
