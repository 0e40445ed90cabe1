/*
 * Turns the picture into a mosaic whose cell size follows the output height, the scale parameter
 * and the modulated weight, or returns the input when the cells would be too small to matter.
 */
#include "Transitions/ClipEffects/PixelateEffect.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"

namespace Orbel::Effects {

using MotionFramework::ImageModelPtr;

PixelateEffect::PixelateEffect()
    : CataloguedClipEffect(L"PixelateEffect")
{
}

ImageModelPtr PixelateEffect::imageModelWithProperties(const ImageModelPtr& input, float progress,
                                                       const Foundation::Properties& properties,
                                                       const MotionFramework::MotionSessionPtr&)
{
    const float height = Transitions::outputSizeInput(properties).height;
    const float scale = ORBEL_REAL_INPUT(properties, L"inputScale");
    // Cells of 100 lines at 480 lines at full scale.
    const float cell = height * (scale * 100.0f) / 480.0f;
    // At height 720 and scale 0.4 a cell is 60 pixels, and weight 0.5 halves it to 30. A weight or
    // scale of 0 gives size 0 and takes the early return.
    const float size = cell * modulatedWeight(properties, progress);
    // Cells of a pixel or less change nothing.
    if (double(size) <= 1.0 + double(0.001f))
        return input;
    return Imaging::ImageModelFactory::instance()->imageModelPixelate(input, size);
}

} // namespace Orbel::Effects
