#pragma once
// A coloured frame painted over the outer pixels of the picture (the picture does not grow): thin,
// medium or thick, 8, 14 or 20 pixels at 480 lines of the layout's master size.
// Thread contract: no state; any thread may call it.
#include "Transitions/ClipEffects/CataloguedClipEffect.h"

namespace Orbel::geometry {
struct Size;
}

namespace Orbel::Graphics {
class Color;
}

namespace Orbel::Effects {

// The model with a ring of the colour over its outer width pixels, on a canvas of the size; the model
// itself when the width is not above 0.
MotionFramework::ImageModelPtr BorderedImageModel(const MotionFramework::ImageModelPtr& model,
                                                  const geometry::Size& size, float width,
                                                  const Graphics::Color& color);

class BorderEffect : public CataloguedClipEffect {
public:
    BorderEffect();
    MotionFramework::ImageModelPtr imageModelWithProperties(const MotionFramework::ImageModelPtr& input, float progress,
                                                            const Foundation::Properties& properties,
                                                            const MotionFramework::MotionSessionPtr& session) override;
};

} // namespace Orbel::Effects
