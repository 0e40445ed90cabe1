/*
 * Reads the layout size, the time and the mode out of an effect's parameter bag, each with its own
 * tolerance for the stored type.
 */
#include "Transitions/ClipEffects/ClipEffectInputs.h"

#include <boost/any.hpp>

#include "MotionFramework/Effects/EffectParameterKeys.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"
#include "Transitions/Catalogue/TransitionInputs.h"

namespace Orbel::Effects {

namespace Keys = MotionFramework::EffectParameterKeys;

geometry::Size layoutMasterSizeInput(const Foundation::Properties& properties)
{
    return boost::any_cast<geometry::Size>(properties.propertyForKey(Keys::LayoutMasterSize));
}

float clipTimeInput(const Foundation::Properties& properties)
{
    // Unlike the exact cast used for the size, this one accepts a number that is not stored as a
    // float.
    return Foundation::loose_real_cast<float>(properties.propertyForKey(Keys::Time));
}

bool isPreviewInput(const Foundation::Properties& properties)
{
    return Transitions::outputModeInput(properties) == Foundation::String(Keys::ModePreview);
}

} // namespace Orbel::Effects
