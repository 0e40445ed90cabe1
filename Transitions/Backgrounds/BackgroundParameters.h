#pragma once
// What the built-in backgrounds share: their parameter descriptions and the reads of the decorated
// clip's background values.
// Thread contract: the thread that builds the image model.
#include <memory>

#include <boost/any.hpp>

#include "OrbelFoundation/Properties.h"

namespace Orbel::MotionFramework {
class DecoratorClip;
}

namespace Orbel::Effects {

// A parameter description with the BACKGROUND_DESCRIPTION_* entries; the label word is translated.
Foundation::Properties backgroundParameterDescription(const wchar_t* key, const boost::any& defaultValue,
                                                      const wchar_t* type, const wchar_t* labelWord);

// The value of the decorated clip's background effect under the key; empty without a clip.
boost::any backgroundParameter(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator, const wchar_t* key);

// A choice parameter through the loose integer cast (any integer type; anything else fails its check).
unsigned int backgroundChoice(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator, const wchar_t* key);

// A number parameter through the loose real cast.
float backgroundNumber(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator, const wchar_t* key);

} // namespace Orbel::Effects
