#pragma once
// The hook through which a provider of SVG rendering draws SVG documents for the painter context. None is
// installed by the imaging library; without one, SVG models draw nothing.
// Thread contract: install once before any drawing starts; read without a lock afterwards.
#include "Imaging/Painter/GraphicsTypes.h"

#include <boost/shared_ptr.hpp>

namespace Orbel::Foundation {
class Data;
class String;
} // namespace Orbel::Foundation

namespace Orbel::geometry {
class AffineTransform;
}

namespace Orbel::Imaging {

class Image;

class SVGPainter {
public:
    virtual ~SVGPainter() = default;

    // Draws the document, scaled by the transform and within the list's clips, into the canvas (which starts
    // fully transparent).
    virtual void renderSVG(boost::shared_ptr<Image> canvas, const Foundation::Data& document,
                           const Foundation::String& contentType, const geometry::AffineTransform& transform,
                           const TransformAndClipList& list) = 0;
};

// Not owned; null (the default) for none.
void setSVGPainter(SVGPainter* painter);
SVGPainter* getSVGPainter();

} // namespace Orbel::Imaging
