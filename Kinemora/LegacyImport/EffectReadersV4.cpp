/*
 * Brings three archived forms of a transition to one: an effect made of an identifier and a
 * parameter dictionary. TransitionV4 chooses the form by the keys it finds; a stored effect is
 * taken as it is, a stored identifier and parameters are wrapped, and a type code with fixed
 * settings goes through a table that names the effect and the settings it takes. From there a
 * single path leads to the model's effect and transition.
 */
#include "Kinemora/LegacyImport/EffectReadersV4.h"

#include "Kinemora/LegacyImport/PlatformValueConverters.h"
#include "MotionFramework/Core/ReadValueRepair.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "Platform/KeyedArchive/KeyedUnarchiver.h"

#include <cmath>
#include <vector>

namespace {

using Kinemora::Platform::KeyedColor;
using Kinemora::Platform::KeyedDictionary;
using Kinemora::Platform::KeyedNumber;
using Kinemora::Platform::KeyedObjectPointer;

std::shared_ptr<KeyedColor> effectReaderGray(double white)
{
    auto color = std::make_shared<KeyedColor>();
    color->hasRgb = true;
    color->red = color->green = color->blue = white;
    return color;
}

// The fixed settings of the type-code form. A table row lists those its transition takes, and the
// rest are dropped.
enum class OldEntry { Color, Balance, Direction, InOut };

struct OldTransitionRow {
    std::int32_t code;
    const char* identifier;
    std::vector<OldEntry> entries;
};

// Built once, on the first call. The codes are unique, so a search may stop at its first match.
// "dslv" has no row on purpose of the lookup: it ends at the same dissolve as an unknown code.
const std::vector<OldTransitionRow>& oldTransitionRows()
{
    static const std::vector<OldTransitionRow> rows = {
        {fourLetterCode("clfd"), "com.orbelworks.core.ColorFade2DTransition", {OldEntry::Color, OldEntry::Balance}},
        {fourLetterCode("cube"), "com.orbelworks.core.Cube3DTransition", {OldEntry::Direction}},
        {fourLetterCode("drpl"), "com.orbelworks.core.DropletQCTransition", {}},
        {fourLetterCode("push"), "com.orbelworks.core.Push2DTransition", {OldEntry::Direction}},
        {fourLetterCode("slch"),
         "com.orbelworks.core.SlideChanger2DTransition",
         {OldEntry::Direction, OldEntry::Color}},
        {fourLetterCode("slid"), "com.orbelworks.core.Slide2DTransition", {OldEntry::InOut, OldEntry::Direction}},
        {fourLetterCode("smp2"), "com.orbelworks.core.Iris2DTransition", {OldEntry::InOut}},
        {fourLetterCode("smpt"), "com.orbelworks.core.Wipe2DTransition", {OldEntry::Direction}},
        {fourLetterCode("spin"), "com.orbelworks.core.Spin2DTransition", {OldEntry::InOut}},
        {fourLetterCode("zoom"), "com.orbelworks.core.Zoom2DTransition", {OldEntry::InOut}},
    };
    return rows;
}

} // namespace

std::shared_ptr<KeyedColor> legacyGrayColor()
{
    return effectReaderGray(0.5);
}

std::shared_ptr<KeyedColor> legacyWhiteColor()
{
    return effectReaderGray(1.0);
}

// An identifier that is no string leaves m_identifier as constructed, and parameters that are no
// dictionary become an empty one, so m_parameters is never null.
ConfigurableEffectV4::ConfigurableEffectV4(Kinemora::Platform::KeyedUnarchiver& coder)
{
    if (auto text = std::dynamic_pointer_cast<Kinemora::Platform::KeyedString>(coder.decodeObjectForKey("identifier")))
        m_identifier = text->text;
    m_parameters = std::dynamic_pointer_cast<KeyedDictionary>(coder.decodeObjectForKey("parameters"));
    if (!m_parameters)
        m_parameters = std::make_shared<KeyedDictionary>();
}

// Copies the dictionary, so entries added to the caller's later do not show up here. The copy is
// shallow: the values themselves are shared. Null parameters become an empty dictionary.
ConfigurableEffectV4::ConfigurableEffectV4(const QString& identifier,
                                           const std::shared_ptr<KeyedDictionary>& parameters)
    : m_identifier(identifier)
    , m_parameters(parameters ? std::make_shared<KeyedDictionary>(*parameters) : std::make_shared<KeyedDictionary>())
{
}

std::shared_ptr<ConfigurableEffectV4> ConfigurableEffectV4::effectWithOldParameters(std::int32_t typeCode,
                                                                                    int direction, int inOut,
                                                                                    float balance,
                                                                                    KeyedObjectPointer color)
{
    // Values out of range fall back to a default and are not moved to the nearest limit: a
    // direction of 5 becomes 1, not 4, an inOut of 3 becomes 1, and a balance of 1.5 becomes 0.5.
    if (direction < 1 || direction > 4)
        direction = 1;
    if (inOut < 1 || inOut > 2)
        inOut = 1;
    if (balance < 0 || balance > 1)
        balance = 0.5f;
    if (!color)
        color = legacyGrayColor();

    // What remains when no row matches: a dissolve without parameters.
    QString identifier = QStringLiteral("com.orbelworks.imaging.DissolveTransition");
    auto parameters = std::make_shared<KeyedDictionary>();
    for (const OldTransitionRow& row : oldTransitionRows()) {
        if (row.code != typeCode)
            continue;
        identifier = QString::fromLatin1(row.identifier);
        // Parameters are appended in the row's order: "slid" gets inputInOut and then
        // inputSideDirection, "smp2" gets inputInOut alone, and "drpl" gets none.
        for (OldEntry entry : row.entries) {
            switch (entry) {
            case OldEntry::Color:
                parameters->entries.emplace_back(QStringLiteral("inputColor"), color);
                break;
            case OldEntry::Balance:
                parameters->entries.emplace_back(QStringLiteral("inputBalance"), KeyedNumber::fromReal('f', balance));
                break;
            case OldEntry::Direction:
                parameters->entries.emplace_back(QStringLiteral("inputSideDirection"),
                                                 KeyedNumber::fromInteger('i', direction));
                break;
            case OldEntry::InOut:
                parameters->entries.emplace_back(QStringLiteral("inputInOut"), KeyedNumber::fromInteger('i', inOut));
                break;
            }
        }
        // Leaves the search over the rows; the breaks above leave only the switch.
        break;
    }
    return std::make_shared<ConfigurableEffectV4>(identifier, parameters);
}

// Makes a new effect on each call. The pointer handed to the property conversion is not null,
// since both constructors see to it.
std::shared_ptr<Orbel::MotionFramework::ConfigurableEffect> ConfigurableEffectV4::configurableEffect() const
{
    auto effect = std::make_shared<Orbel::MotionFramework::ConfigurableEffect>();
    effect->initialize(Orbel::Foundation::makeString(m_identifier), NSDictionaryToProperties(m_parameters.get()));
    return effect;
}

TransitionV4::TransitionV4(Kinemora::Platform::KeyedUnarchiver& coder)
    : m_duration(coder.decodeFloatForKey("duration"))
{
    // The first key present settles the form, and there is no falling through: a
    // "transition-effect" that decodes to another type leaves the effect null even if the other
    // keys exist. transition() handles that case.
    if (coder.containsValueForKey("transition-effect")) {
        m_transition_effect =
            std::dynamic_pointer_cast<ConfigurableEffectV4>(coder.decodeObjectForKey("transition-effect"));
    } else if (coder.containsValueForKey("transition-identifier")) {
        QString identifier;
        if (auto text = std::dynamic_pointer_cast<Kinemora::Platform::KeyedString>(
                coder.decodeObjectForKey("transition-identifier")))
            identifier = text->text;
        // Parameters that are missing or no dictionary arrive as null, which the constructor turns
        // into an empty dictionary.
        m_transition_effect = std::make_shared<ConfigurableEffectV4>(
            identifier, std::dynamic_pointer_cast<KeyedDictionary>(coder.decodeObjectForKey("transition-parameters")));
    } else {
        const std::int32_t type = coder.containsValueForKey("transition-type")
            ? coder.decodeIntForKey("transition-type")
            : fourLetterCode("dslv");
        const int direction = coder.containsValueForKey("direction") ? coder.decodeIntForKey("direction") : 1;
        const int inOut = coder.containsValueForKey("in-out") ? coder.decodeIntForKey("in-out") : 1;
        // An absent colour key means white. A key that is present but decodes to null stays null
        // here and becomes grey in effectWithOldParameters().
        KeyedObjectPointer color = coder.containsValueForKey("color") ? coder.decodeObjectForKey("color")
                                                                      : KeyedObjectPointer(legacyWhiteColor());
        m_transition_effect = ConfigurableEffectV4::effectWithOldParameters(type, direction, inOut,
                                                                            coder.decodeFloatForKey("balance"), color);
    }
}

std::shared_ptr<Orbel::MotionFramework::Transition> TransitionV4::transition() const
{
    const Orbel::MotionFramework::MediaTime duration =
        Orbel::MotionFramework::ReadValueRepair::repairedSeconds(m_duration);
    // Without an effect the transition still keeps its repaired duration, and the model's
    // constructor settles the rest.
    if (!m_transition_effect)
        return std::make_shared<Orbel::MotionFramework::Transition>(duration);
    auto transition = std::make_shared<Orbel::MotionFramework::Transition>();
    transition->initialize(duration, m_transition_effect->configurableEffect());
    return transition;
}
