#pragma once
// The effects and transitions of version-4 documents, read from their keyed archive and converted into the
// current model. Old transitions named their effect by a four-letter type code with a direction, an in-out
// choice, a balance and a colour; those become an identifier with its parameters.
// Thread contract: one thread at a time.
#include "Platform/KeyedArchive/KeyedObject.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace Orbel::MotionFramework {
class ConfigurableEffect;
class Transition;
} // namespace Orbel::MotionFramework

namespace Kinemora::Platform {
class KeyedUnarchiver;
}

// The 32-bit code of four ASCII letters, the first one most significant.
constexpr std::int32_t fourLetterCode(const char (&letters)[5])
{
    return std::int32_t((std::uint32_t(std::uint8_t(letters[0])) << 24)
                        | (std::uint32_t(std::uint8_t(letters[1])) << 16)
                        | (std::uint32_t(std::uint8_t(letters[2])) << 8) | std::uint32_t(std::uint8_t(letters[3])));
}

// The platform's named colours of old transitions.
std::shared_ptr<Kinemora::Platform::KeyedColor> legacyGrayColor();
std::shared_ptr<Kinemora::Platform::KeyedColor> legacyWhiteColor();

class ConfigurableEffectV4 : public Kinemora::Platform::KeyedObject {
public:
    explicit ConfigurableEffectV4(Kinemora::Platform::KeyedUnarchiver& coder);
    // No parameters gives an empty set; the given set is copied.
    ConfigurableEffectV4(const QString& identifier,
                         const std::shared_ptr<Kinemora::Platform::KeyedDictionary>& parameters);

    // A direction outside 1..4 and an in-out outside 1..2 become 1, a balance outside 0..1 becomes 0.5, no
    // colour the platform's gray; an unknown type code gives the dissolve.
    static std::shared_ptr<ConfigurableEffectV4> effectWithOldParameters(std::int32_t typeCode, int direction,
                                                                         int inOut, float balance,
                                                                         Kinemora::Platform::KeyedObjectPointer color);

    // A parameter of a kind that cannot be converted is dropped with a warning.
    std::shared_ptr<Orbel::MotionFramework::ConfigurableEffect> configurableEffect() const;

    const QString& identifier() const { return m_identifier; }
    const std::shared_ptr<Kinemora::Platform::KeyedDictionary>& parameters() const { return m_parameters; }

private:
    QString m_identifier;
    std::shared_ptr<Kinemora::Platform::KeyedDictionary> m_parameters;
};

class TransitionV4 : public Kinemora::Platform::KeyedObject {
public:
    explicit TransitionV4(Kinemora::Platform::KeyedUnarchiver& coder);

    // The duration repaired to a finite time of at least 0.
    std::shared_ptr<Orbel::MotionFramework::Transition> transition() const;

    const std::shared_ptr<ConfigurableEffectV4>& transitionEffect() const { return m_transition_effect; }
    float duration() const { return m_duration; }

private:
    float m_duration = 0;
    std::shared_ptr<ConfigurableEffectV4> m_transition_effect;
};
