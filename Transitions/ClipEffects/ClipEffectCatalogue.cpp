/*
 * Supplies the names, category words and parameters of the clip effects from one table, built on
 * first use and never changed afterwards. A class name selects a row through
 * clipEffectCatalogueEntry, and parameterDescriptions turns that row's parameters into property
 * bags with translated labels. The rows hold plain pointers to literals and constants, so they own
 * no text, and references to them stay valid because the table never grows or moves.
 */
#include "Transitions/ClipEffects/ClipEffectCatalogue.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"
#include "Transitions/Resources/TransitionsStrings.h"

#include <cwchar>

namespace Orbel::Effects {

using Foundation::Properties;
using Foundation::String;
using Imaging::TRANSITION_PARAMETER_COLOR;
using Imaging::TRANSITION_PARAMETER_PERCENTAGE;
using Value = ClipEffectParameter::Value;

namespace {

using P = ClipEffectParameter;

constexpr const wchar_t* Adjustment = ClipEffectAdjustmentKeyword;
constexpr const wchar_t* Burst = ClipEffectBurstKeyword;

// Stores the two pointers without copying the text, so key and label must outlive the catalogue;
// the callers here pass literals.
P percentage(const wchar_t* key, const wchar_t* label, float number)
{
    return {key, TRANSITION_PARAMETER_PERCENTAGE, label, Value::Real, number};
}

std::vector<ClipEffectCatalogueEntry> makeCatalogue()
{
    // The next two share the key inputStrength and differ only in label: Jitter and Matte show
    // Strength; Monochrome, Shadow and Vignette show Intensity. Blur, Distort and Pinch build
    // their own because the label or the default differs.
    const P strength = percentage(L"inputStrength", L"Strength", 0);
    const P intensity = percentage(L"inputStrength", L"Intensity", 0);
    // The name in a row must equal, character for character, the string the effect's constructor
    // passes, or the lookup fails. Empty lists are valid: Scroll has neither keywords nor
    // parameters, and Reveal, Split and Zoom have no parameters.
    return {
        {L"AdjustEffect",
         L"com.orbelworks.motion.effect.Adjust",
         L"Brightness/Contrast",
         {Adjustment, Burst},
         {percentage(L"inputBrightness", L"Brightness", 0.5f), percentage(L"inputContrast", L"Contrast", 0.5f)}},
        {L"BlurEffect",
         L"com.orbelworks.motion.effect.Blur",
         L"Blur",
         {Adjustment, Burst},
         {percentage(L"inputStrength", L"Blur", 0)}},
        {L"BorderEffect",
         L"com.orbelworks.motion.effect.Border",
         L"Border",
         {Adjustment},
         {{L"borderSize", LAYOUT_PARAMETER_BORDER_SIZE, L"Border Size", Value::Unsigned, 0},
          {L"borderColor", TRANSITION_PARAMETER_COLOR, L"Border Color", Value::LightGray, 0}}},
        {L"DistortEffect",
         L"com.orbelworks.motion.effect.Distort",
         L"Frame Distort",
         {Burst},
         {percentage(L"inputStrength", L"Strength", 0.5f)}},
        {L"JitterEffect", L"com.orbelworks.motion.effect.Jitter", L"Jitter", {Adjustment, Burst}, {strength}},
        {L"MonochromeEffect",
         L"com.orbelworks.motion.effect.Monochrome",
         L"Monochrome",
         {Adjustment, Burst},
         {{L"inputColor", TRANSITION_PARAMETER_COLOR, L"Color", Value::Black, 0}, intensity}},
        {L"PinchEffect",
         L"com.orbelworks.motion.effect.Pinch",
         L"Pinch",
         {Burst},
         {percentage(L"inputStrength", L"Pinch", 0)}},
        {L"PixelateEffect",
         L"com.orbelworks.motion.effect.Pixelate",
         L"Pixelate",
         {Adjustment, Burst},
         {percentage(L"inputScale", L"Scale", 0)}},
        {L"RevealBurstEffect", L"com.orbelworks.motion.effect.RevealBurst", L"Reveal", {Burst}, {}},
        {L"ScrollEffect", L"com.orbelworks.motion.effect.Scroll", L"Scroll", {}, {}},
        {L"ShadowEffect", L"com.orbelworks.motion.effect.Shadow", L"Shadow", {Adjustment}, {intensity}},
        {L"SplitEffect", L"com.orbelworks.motion.effect.Split", L"Split", {Burst}, {}},
        {L"VignetteEffect",
         L"com.orbelworks.motion.effect.Vignette",
         L"Vignette",
         {Adjustment, Burst},
         {percentage(L"inputRadius", L"Radius", 0.5f), percentage(L"inputBlur", L"Blur", 0.5f), intensity}},
        {L"ZoomBurstEffect", L"com.orbelworks.motion.effect.ZoomBurst", L"Zoom", {Burst}, {}},
        {L"MatteEffect", L"com.orbelworks.motion.effect.Matte", L"Matte", {Adjustment, Burst}, {strength}},
    };
}

// The type held in the result matters as much as the value, since boost::any_cast needs an exact
// match: the border size goes out as unsigned int, not as the float it is stored in. The colour
// cases ignore number.
boost::any defaultValue(const ClipEffectParameter& parameter)
{
    switch (parameter.value) {
    case Value::Real:
        return parameter.number;
    case Value::Unsigned:
        return static_cast<unsigned int>(parameter.number);
    case Value::LightGray:
        return Graphics::Color::lightGray();
    case Value::Black:
        return Graphics::Color::black();
    }
    // Reached only by a value outside the enumeration; the result is then an empty any.
    return {};
}

} // namespace

const std::vector<ClipEffectCatalogueEntry>& clipEffectCatalogue()
{
    // A function-local static is initialised once even when several threads arrive together.
    static const std::vector<ClipEffectCatalogueEntry> catalogue = makeCatalogue();
    return catalogue;
}

const ClipEffectCatalogueEntry& clipEffectCatalogueEntry(const wchar_t* effectName)
{
    // Compares characters, not pointers, since equal literals in different source files need not
    // share an address.
    for (const ClipEffectCatalogueEntry& entry : clipEffectCatalogue()) {
        if (std::wcscmp(entry.name, effectName) == 0)
            return entry;
    }
    DoThrowCheck(false);
    return clipEffectCatalogue().front();
}

std::list<Properties> parameterDescriptions(const ClipEffectCatalogueEntry& entry)
{
    using namespace MotionFramework;
    std::list<Properties> descriptions;
    // The list keeps the row's order, and a row without parameters, such as Split, yields an empty
    // list.
    for (const ClipEffectParameter& parameter : entry.parameters) {
        Properties description;
        description.setPropertyForKey(String(parameter.key), CLIP_EFFECT_DESCRIPTION_KEY);
        description.setPropertyForKey(defaultValue(parameter), CLIP_EFFECT_DESCRIPTION_DEFAULT);
        description.setPropertyForKey(String(parameter.type), CLIP_EFFECT_DESCRIPTION_TYPE);
        description.setPropertyForKey(Transitions::lookupTransitionsString(parameter.label),
                                      CLIP_EFFECT_DESCRIPTION_LABEL);
        descriptions.push_back(description);
    }
    return descriptions;
}

} // namespace Orbel::Effects
