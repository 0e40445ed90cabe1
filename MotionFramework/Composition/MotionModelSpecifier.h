#pragma once
// The specifier of the movie itself, the root of every model object's path: "document.motionModel".
#include "OrbelFoundation/ObjectSpecifier.h"

namespace Orbel::MotionFramework {

class MotionModelSpecifier : public Foundation::ObjectSpecifier {
public:
    Foundation::String description() const override;
};

} // namespace Orbel::MotionFramework
