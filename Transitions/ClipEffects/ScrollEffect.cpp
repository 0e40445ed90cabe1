#include "Transitions/ClipEffects/ScrollEffect.h"

#include <cmath>

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"

using Orbel::MotionFramework::ImageModelPtr;

ScrollEffect::ScrollEffect()
    : CataloguedClipEffect(L"ScrollEffect")
{
}

ImageModelPtr ScrollEffect::imageModelWithProperties(const ImageModelPtr& input, float progress,
                                                     const Orbel::Foundation::Properties& properties,
                                                     const Orbel::MotionFramework::MotionSessionPtr&)
{
    // Out along +y to half the height, then in from the other side; twice over the span. Only the one
    // moved copy is drawn.
    const float height = Orbel::Transitions::outputSizeInput(properties).height;
    const float a = static_cast<float>(std::fmod(2.0 * double(progress), 1.0));
    const double dy = a < 0.5f ? double(height * a) : double(height) * (double(a) - 1.0);
    Orbel::geometry::AffineTransform transform;
    transform.translate(0, dy, 0);
    return Orbel::Imaging::ImageModelFactory::instance()->imageModelTransformedBy(input, transform);
}
