#pragma once
// What can be read from an SVG document without drawing it: whether the bytes are one, and the size its
// root element gives. The SVG painter draws a document into exactly this size, so the picture of a
// graphic and its natural size agree.
// Thread contract: any thread.
#include "OrbelFoundation/GeometryPrimitives.h"

namespace Orbel::Foundation {
class Data;
}

namespace Orbel::Imaging {

// The first element of the bytes is an <svg> root.
bool isSVGDocument(const Foundation::Data& document);

// The root's width and height in pixels (units converted at 90 per inch), else its viewBox size, else
// 320 x 240. Relative lengths (%, em, ex) count as absent.
geometry::Size svgDocumentSize(const Foundation::Data& document);

} // namespace Orbel::Imaging
