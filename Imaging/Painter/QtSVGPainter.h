#pragma once
// The SVG painter of the programs, drawn by Qt SVG. A document is drawn upright into its own size
// (svgDocumentSize), which the transform then places on the y-up canvas, inside the list's placement
// and clips.
// Thread contract: thread-safe (keeps no state); installQtSVGPainter is called once at start-up.
#include "Imaging/Painter/SVGPainter.h"

namespace Orbel::Imaging {

class QtSVGPainter : public SVGPainter {
public:
    void renderSVG(boost::shared_ptr<Image> canvas, const Foundation::Data& document,
                   const Foundation::String& contentType, const geometry::AffineTransform& transform,
                   const TransformAndClipList& list) override;
};

// Installs the one process-wide QtSVGPainter as the painter context's SVG painter (again, when another
// was set meanwhile).
// The imaging library never calls it; InitializeSharedCore does at start-up.
void installQtSVGPainter();

} // namespace Orbel::Imaging
