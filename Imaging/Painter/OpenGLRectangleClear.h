#pragma once
// Fills of whole-pixel rectangles on Qt's OpenGL paint engine done as a scissored clear. The engine draws
// every fill as a shaded pass over each sample of the area, which on a software rasterizer costs as much
// as drawing a picture; a clear gives the same pixels for next to nothing. Main thread, inside a paint.
#include <QColor>
#include <QPainter>
#include <QRectF>

namespace Orbel::Imaging {

// Fills `rectangle` (in the painter's user space) with `color` in `mode` by clearing it, and says so,
// where that gives exactly the fill's pixels: the painter runs on the OpenGL 2 engine over a widget or an
// unflipped OpenGL paint device at one device pixel a pixel, without clip and at full opacity; its
// transform only scales and moves, onto whole-pixel edges; and the mode replaces the pixels (Source with
// an opaque or fully transparent colour, Clear, or SourceOver with an opaque colour). False, drawing
// nothing, anywhere else: the caller fills as usual.
// A widget, or an OpenGL paint device that is not flipped: rows from the bottom, the OpenGL way up.
bool isUnflippedOpenGLTarget(const QPaintDevice& device);

bool fillRectangleByClearing(QPainter& painter, const QRectF& rectangle, const QColor& color,
                             QPainter::CompositionMode mode);

} // namespace Orbel::Imaging
