/*
 * Keeps one process-wide painter pointer, replaced and returned without any locking.
 */
#include "Imaging/Painter/SVGPainter.h"

namespace Orbel::Imaging {

namespace {
SVGPainter* s_painter = nullptr;
}

void setSVGPainter(SVGPainter* painter)
{
    s_painter = painter;
}

SVGPainter* getSVGPainter()
{
    return s_painter;
}

} // namespace Orbel::Imaging
