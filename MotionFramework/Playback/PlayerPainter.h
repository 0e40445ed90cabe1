#pragma once
// What the player draws a finished frame with: the preview view implements it over its Qt painter and
// the rectangle it paints.
// Thread contract: main thread only, inside the view's paint handling.
#include "MotionFramework/Core/RenderingTypes.h"

namespace Orbel::MotionFramework {

class PlayerPainter {
public:
    virtual void drawImageModel(ImageModelPtr imageModel) = 0;

protected:
    // Painters are owned by shared pointers made with their own type, never deleted through this one.
    virtual ~PlayerPainter() = default;
};

} // namespace Orbel::MotionFramework
