/*
 * Builds the property bag and source pictures that clip-effect tests feed to an effect, and turns
 * the model that comes back into pixels they can read. A bag starts from the effect's own
 * parameter descriptions and then takes the shared layout and timing entries, so a test changes
 * only the keys it is about. Models are made, moved, composited and cropped through the one
 * ImageModelFactory instance, and renderArea is the step where a model becomes a QImage.
 */
#include "ClipEffectTestSupport.h"

#include <boost/make_shared.hpp>

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModel.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/String.h"

namespace ClipEffectTest {

using namespace Orbel;
using MotionFramework::CLIP_EFFECT_DESCRIPTION_DEFAULT;
using MotionFramework::CLIP_EFFECT_DESCRIPTION_KEY;

Foundation::Properties effectProperties(const MotionFramework::ClipEffectPlugIn& effect, const geometry::Size& output,
                                        const geometry::Size& master)
{
    Foundation::Properties properties;
    // The key is itself an entry of the description and must hold a Foundation::String;
    // boost::any_cast throws on any other type.
    for (const Foundation::Properties& description : effect.parameterDescriptions()) {
        properties.setPropertyForKey(
            description.propertyForKey(CLIP_EFFECT_DESCRIPTION_DEFAULT),
            boost::any_cast<Foundation::String>(description.propertyForKey(CLIP_EFFECT_DESCRIPTION_KEY)));
    }
    // The shared entries come after the defaults, so they win if an effect describes a parameter
    // under one of these keys.
    properties.setPropertyForKey(master, L"inputLayoutMasterSize");
    properties.setPropertyForKey(geometry::Rectangle(geometry::Point(), output), L"inputLayoutRect");
    properties.setPropertyForKey(output, L"inputOutputSize");
    properties.setPropertyForKey(Foundation::String(L"export"), L"inputMode");
    // The literal types matter as much as the values: a boost::any casts only to the exact type it
    // holds, so 0.0f and 0 are not interchangeable.
    properties.setPropertyForKey(0.0f, L"inputStart");
    properties.setPropertyForKey(1.0f, L"inputEnd");
    properties.setPropertyForKey(0.0f, L"inputEaseIn");
    properties.setPropertyForKey(0.0f, L"inputEaseOut");
    properties.setPropertyForKey(0.0f, L"inputTime");
    properties.setPropertyForKey(4.0f, L"inputDuration");
    properties.setPropertyForKey(2, L"inputTimingStyle");
    return properties;
}

Foundation::Properties effectProperties(const MotionFramework::ClipEffectPlugIn& effect, const geometry::Size& output)
{
    return effectProperties(effect, output, output);
}

MotionFramework::MotionSessionPtr newSession()
{
    return boost::make_shared<MotionFramework::MotionSession>();
}

QImage renderArea(const ModelPtr& model, const geometry::Rectangle& area)
{
    Imaging::ImageModelFactory* factory = Imaging::ImageModelFactory::instance();
    // Moves the area's origin to (0, 0): for an area at (100, 50) sized 200 x 100, the model's
    // point (100, 50) lands at (0, 0) and the crop frame is (0, 0, 200, 100).
    geometry::AffineTransform toOrigin;
    toOrigin.translate(-area.origin.x(), -area.origin.y(), 0);
    const geometry::Rectangle frame = geometry::Rectangle::fromSize(area.size);
    const ModelPtr framed = factory->imageModelCroppedBy(
        factory->imageModelCompositedOver(factory->imageModelTransformedBy(model, toOrigin),
                                          factory->nullImageModelWithSize(area.size),
                                          Imaging::CompositionModeSourceOver),
        frame);
    // copy() detaches the pixels first, because convertToFormat shares the data when the format
    // already matches; the returned image then does not depend on the local model.
    return Imaging::getQImage(framed->image()).copy().convertToFormat(QImage::Format_ARGB32);
}

ModelPtr colourPicture(const geometry::Rectangle& rectangle, int red, int green, int blue)
{
    Imaging::ImageModelFactory* factory = Imaging::ImageModelFactory::instance();
    // The canvas reaches from (0, 0) to the rectangle's far corner: a rectangle at (50, 20) sized
    // 100 x 80 needs 150 x 100. The crop then cuts the model back to the rectangle.
    const geometry::Size canvas(rectangle.origin.x() + rectangle.size.width,
                                rectangle.origin.y() + rectangle.size.height);
    return factory->imageModelCroppedBy(
        factory->imageModelWithColor(rectangle, canvas,
                                     Graphics::Color(red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f),
                                     Imaging::CompositionModeSourceOver),
        rectangle);
}

} // namespace ClipEffectTest
