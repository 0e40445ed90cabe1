/*
 * Handles the text transitions by comparing identifiers with a fixed list. Move alone has a
 * parameter, its side direction. Filling a parameter bag and answering a single default use the
 * same constant, so the two ways agree.
 */
#include "MotionFramework/PlugIns/TextEffectBehavior.h"

#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;

void TextEffectBehavior::initialize(const std::shared_ptr<ConfigurableEffect>& effect)
{
    DoThrowCheck(effect != NULL);
    installEffectBehavior(*effect, std::make_shared<TextEffectBehavior>());
}

String TextEffectBehavior::validatedIdentifier(const String& identifier) const
{
    for (const wchar_t* known :
         {TextTransitionNoneIdentifier, TextTransitionFadeIdentifier, TextTransitionMoveIdentifier,
          TextTransitionScaleIdentifier, TextTransitionTypewriterIdentifier}) {
        if (identifier == known)
            return identifier;
    }
    return TextTransitionFadeIdentifier;
}

void TextEffectBehavior::populateParameters(Properties& parameters, const String& identifier, bool replace) const
{
    // Nothing is removed for other transitions, so a side stored under Move stays in the bag.
    if (identifier != TextTransitionMoveIdentifier)
        return;
    // Without replace a stored side, say 1, is kept; with replace it goes back to 3.
    if (replace || !parameters.containsPropertyForKey(TextTransitionSideDirectionKey))
        parameters.setPropertyForKey(DefaultTextTransitionSideDirection, TextTransitionSideDirectionKey);
}

boost::any TextEffectBehavior::defaultValueForKey(const String& key, const String& identifier) const
{
    if (identifier == TextTransitionMoveIdentifier && key == TextTransitionSideDirectionKey)
        return DefaultTextTransitionSideDirection;
    // An empty value stands for no default.
    return boost::any();
}

} // namespace Orbel::MotionFramework
