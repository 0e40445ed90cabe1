#pragma once
// A picture folded like an accordion: cut into 2E strips, the even strips turned one way about their own
// centre lines and the odd ones the other, pushed together so that the zigzag stays closed. Strips may be
// lit from one side so that the folds show. Pure functions: thread-safe.
#include <boost/shared_ptr.hpp>

#include <list>

namespace Orbel::geometry {
class AffineTransform;
struct Size;
} // namespace Orbel::geometry

namespace Orbel::Imaging {
class DrawingListEntry;
class ImageModel;
} // namespace Orbel::Imaging

namespace Orbel::Transitions {

// Side directions 1 and 2 (and any other value, as the default): 8 vertical strips across the width,
// turning about y; 3 and 4: 6 horizontal strips across the height, turning about -x.
struct AccordionLayout {
    unsigned int halfStripCount; // E
    bool verticalStrips; // strips across the width, folding along x
};

AccordionLayout accordionLayout(unsigned int sideDirection);

// Lighting 1 ("Ambient") leaves the strips unlit; 2 to 5 light them from the top, bottom, left or right;
// any other value lights them from the front alone.
struct AccordionLighting {
    bool lit;
    double vertical; // weighs the vertical layout
    double horizontal; // weighs the horizontal layout
};

AccordionLighting accordionLighting(unsigned int lighting);

// The brightness of strips turned by the signed angle: 1 unlit; lit, a flat strip keeps 1.0000127 and a
// turned one darkens, unless it faces the light.
float accordionStripBrightness(float angleDegrees, const AccordionLayout& layout, const AccordionLighting& lighting);

// Appends the strips of the picture folded to the compression (1 flat, 0 edge-on), their zigzag starting
// at the anchor (a scene coordinate along the layout): all even strips in rising order, then all odd
// ones. The strips lie about depth 4, where the fill scale makes the flat picture fill the frame.
void appendAccordion(std::list<Imaging::DrawingListEntry>& entries,
                     const boost::shared_ptr<Imaging::ImageModel>& picture, float compression, float anchor,
                     const AccordionLayout& layout, const AccordionLighting& lighting, const geometry::Size& frame,
                     const geometry::AffineTransform& projection);

} // namespace Orbel::Transitions
