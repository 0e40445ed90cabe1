/*
 * Wipes between two pictures through a mask whose opacity rises along a moving linear band. The
 * direction picks the axis, which picture the mask keeps and which way the band travels; progress
 * sets the band's end and the overlap its length. Gradient and blend are then the same for all
 * directions.
 */
#include "Transitions/Wipes/GradientWipe.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"

namespace Orbel::Transitions {

using geometry::Point;
using Graphics::Color;
using Imaging::ImageModelFactory;

GradientWipeTransition::GradientWipeTransition()
    : CataloguedTransition(L"GradientWipe")
{
}

boost::shared_ptr<Imaging::ImageModel>
GradientWipeTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                 boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                                 const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const int direction = ORBEL_INT_INPUT(properties, L"inputSideDirection");
    float overlap = ORBEL_REAL_INPUT(properties, L"inputOverlap");
    const bool known = direction >= 1 && direction <= 4;
    // Without this the gradient's two points would coincide and give the band no direction. On a
    // 1920 pixel width the substitute is a band of about 2 pixels.
    if (known && overlap == 0)
        overlap = 0.001f;

    // The mask keeps `kept` where it is opaque (from the band's end e on) and shows `under` where it is
    // clear (up to its start e - overlap x length); "to" always lies on the entering side.
    boost::shared_ptr<Imaging::ImageModel> kept;
    boost::shared_ptr<Imaging::ImageModel> under;
    bool horizontal = true;
    float end = 0;
    switch (direction) {
    case 1:
        kept = from;
        under = to;
        // The extra overlap lets the band start and finish wholly outside the frame: with a width
        // of 100 and an overlap of 0.2, the end runs from 0 to 120 and the start from -20 to 100.
        // Halfway, the band lies from 40 to 60.
        end = (1 + overlap) * size.width * progress;
        break;
    case 2:
        kept = to;
        under = from;
        // Here the band runs backwards, its end going from 120 to 0 in the same example, so the
        // kept picture "to" enters from the right.
        end = (1 - progress) * ((1 + overlap) * size.width);
        break;
    case 3:
        kept = to;
        under = from;
        horizontal = false;
        // As direction 2, but along the height: "to" enters at the high y end, which is the top.
        end = (1 - progress) * ((1 + overlap) * size.height);
        break;
    case 4:
        kept = from;
        under = to;
        horizontal = false;
        end = (1 + overlap) * size.height * progress;
        break;
    default:
        break;
    }
    const float start = end - overlap * (horizontal ? size.width : size.height);
    const Point startPoint = horizontal ? Point(start, 0) : Point(0, start);
    const Point endPoint = horizontal ? Point(end, 0) : Point(0, end);
    const auto mask =
        factory->imageModelWithLinearGradient(startPoint, endPoint, size, Color::transparentWhite(), Color::white());
    return factory->imageModelBlendedWithMask(kept, mask, under);
}

} // namespace Orbel::Transitions
