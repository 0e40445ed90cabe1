/*
 * Turns a picture into the drawing entries of a folded strip. The side direction becomes a layout
 * and the lighting choice becomes weights; appendAccordion then derives one fold angle from the
 * compression, asks accordionStripBrightness for a shade per turning direction, and crops, shades
 * and places each strip. Nothing is kept between calls but the entries added to the caller's list.
 */
#include "Transitions/Accordions/AccordionFold.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "Transitions/Scenes/SceneConventions.h"

#include <cmath>
#include <vector>

namespace Orbel::Transitions {

using geometry::AffineTransform;

AccordionLayout accordionLayout(unsigned int sideDirection)
{
    // The layout holds half the number of strips, so the total stays even: every strip turned one
    // way has a partner turned back, and the zigzag ends at the depth where it began.
    if (sideDirection == 3 || sideDirection == 4)
        return {3, false};
    return {4, true};
}

AccordionLighting accordionLighting(unsigned int lighting)
{
    // Opposite sides differ just in sign, which swaps the set of strips, even or odd, that is
    // brightened. The default is still lit: with both weights 0 the strips darken by the cosine of
    // their turn.
    switch (lighting) {
    case 1:
        return {false, 0, 0};
    case 2: // top
        return {true, 0.5, 0};
    case 3: // bottom
        return {true, -0.5, 0};
    case 4: // left
        return {true, 0, -0.5};
    case 5: // right
        return {true, 0, 0.5};
    default:
        return {true, 0, 0};
    }
}

float accordionStripBrightness(float angleDegrees, const AccordionLayout& layout, const AccordionLighting& lighting)
{
    if (!lighting.lit)
        return 1;
    // A light along the fold lines does nothing: vertical strips ignore the top and bottom
    // weights, horizontal ones the left and right weights.
    const double dx = layout.verticalStrips ? 1 : 0;
    const double dy = layout.verticalStrips ? 0 : 1;
    const double radians = angleDegrees * 0.017453292519943295;
    const double sine = std::sin(radians);
    // Products in double precision, the sum in single precision.
    const float front = static_cast<float>(double(0.8660254f) * std::cos(radians));
    const float fromVertical = static_cast<float>(lighting.vertical * dy * sine);
    const float fromHorizontal = static_cast<float>(lighting.horizontal * dx * sine);
    // With vertical strips turned 60 degrees and light from the left, the even strips get (0.433 -
    // 0.433) * 0.5 + 0.567 = 0.567 and the odd ones, at -60, (0.433 + 0.433) * 0.5 + 0.567, about
    // 1.
    return (front + fromVertical + fromHorizontal) * 0.5f + 0.567f;
}

void appendAccordion(std::list<Imaging::DrawingListEntry>& entries,
                     const boost::shared_ptr<Imaging::ImageModel>& picture, float compression, float anchor,
                     const AccordionLayout& layout, const AccordionLighting& lighting, const geometry::Size& frame,
                     const AffineTransform& projection)
{
    Imaging::ImageModelFactory* factory = Imaging::ImageModelFactory::instance();
    const unsigned int stripCount = 2 * layout.halfStripCount;
    const std::vector<geometry::Rectangle> strips = Scene::roundedStrips(frame, stripCount, layout.verticalStrips);
    // A strip turned by this angle looks compression times as wide, exactly the step between
    // centres, so neighbours meet edge to edge. Compression 0.5 gives 60 degrees and, with 8
    // strips, a step of 0.125. Compression must stay within 0 to 1; above 1 acos yields no number.
    const float angle = static_cast<float>(std::acos(double(compression)) * 57.29577951308232);
    const double dx = layout.verticalStrips ? 1 : 0;
    const double dy = layout.verticalStrips ? 0 : 1;
    // The minus sign on x makes a positive turn move the far end of a strip the same way in depth
    // in both layouts.
    const double axisX = layout.verticalStrips ? 0 : -1;
    const double axisY = layout.verticalStrips ? 1 : 0;
    const float width = 1.0f / float(layout.halfStripCount); // of a strip, in scene units
    const float step = compression * width;

    for (const unsigned int parity : {0u, 1u}) {
        const float turn = parity == 0 ? angle : -angle;
        const float brightness = accordionStripBrightness(turn, layout, lighting);
        for (unsigned int p = parity; p < stripCount; p += 2) {
            // The strip's centre on the zigzag, and the shift that first brings it to the origin.
            const float centre = float(p) * step + step * 0.5f + anchor;
            // The subtraction is done on signed integers because p passes the half count;
            // unsigned, it would wrap. With 8 strips, strip 0 lies centred at -0.875 and is
            // shifted by 0.875, strip 7 by -0.875.
            const float recentre = float(int(layout.halfStripCount) - int(p)) * width - 0.5f * width;
            AffineTransform modelView;
            // The calls act on the strip in reverse order: it is centred, turned about its own
            // middle, moved to its place and scaled last. Turning before centring would swing it
            // around the picture's middle.
            modelView.scale(Scene::FillScaleAt4, Scene::FillScaleAt4, 1);
            modelView.translate(dx * centre, dy * centre, -4 - Scene::DepthNudge);
            modelView.rotate(turn, axisX, axisY, 0);
            modelView.translate(dx * recentre, dy * recentre, 0);
            const auto strip = factory->imageModelColorMultipliedBy(factory->imageModelCroppedBy(picture, strips[p]),
                                                                    brightness, brightness, brightness, 1);
            entries.emplace_back(strip, modelView, projection);
        }
    }
}

} // namespace Orbel::Transitions
