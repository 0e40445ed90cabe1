#pragma once
// The behaviour of an object clip's in and out effects: the five text transitions, with Fade for any
// identifier this system does not know. These effects are not plug-ins; no manager is involved.
#include <memory>

#include "MotionFramework/PlugIns/EffectBehavior.h"

namespace Orbel::MotionFramework {

class ConfigurableEffect;

inline constexpr wchar_t TextTransitionNoneIdentifier[] = L"com.orbelworks.text.transition.None";
inline constexpr wchar_t TextTransitionFadeIdentifier[] = L"com.orbelworks.text.transition.Fade";
inline constexpr wchar_t TextTransitionMoveIdentifier[] = L"com.orbelworks.text.transition.Move";
inline constexpr wchar_t TextTransitionScaleIdentifier[] = L"com.orbelworks.text.transition.Scale";
inline constexpr wchar_t TextTransitionTypewriterIdentifier[] = L"com.orbelworks.text.transition.Typewriter";

// The Move transition's side: 1 left to right, 2 right to left, 3 top to bottom, 4 bottom to top.
inline constexpr wchar_t TextTransitionSideDirectionKey[] = L"inputSideDirection";
inline constexpr int DefaultTextTransitionSideDirection = 3;

class TextEffectBehavior : public EffectBehavior {
public:
    // Installs a new behaviour on the effect and fills the parameters it lacks.
    static void initialize(const std::shared_ptr<ConfigurableEffect>& effect);

    Foundation::String validatedIdentifier(const Foundation::String& identifier) const override;
    void populateParameters(Foundation::Properties& parameters, const Foundation::String& identifier,
                            bool replace) const override;
    boost::any defaultValueForKey(const Foundation::String& key, const Foundation::String& identifier) const override;
};

} // namespace Orbel::MotionFramework
