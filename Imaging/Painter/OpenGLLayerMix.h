#pragma once
// A dissolve drawn on the GPU for painters on Qt's OpenGL 2 engine: each of the two pictures is drawn into
// a framebuffer object that stands for the painter's device, and the two are mixed onto the device in one
// shaded pass. Colour layers without depth or stencil (a device without a stencil, as the preview's surface
// under a software rasterizer) are mixed in two passes of one texture each instead: the first layer blended
// into the second at constant weights, then that one placed, both on Mesa's llvmpipe fast path where the
// two-texture pass is not; such a layer is not cleared where an opaque image drawn first covers it
// (OpenGLOpaqueCover.h), and where each picture is one opaque image offered to its layer (OpenGLOpaqueImage.h)
// no layer is drawn at all: the images are mixed straight onto the device. On a software rasterizer this saves rendering both pictures into images on the
// processor and uploading them. Main thread, inside a paint.
#include <QPainter>
#include <QRectF>

#include <functional>

namespace Orbel::Imaging {

// Draws one picture on a painter that stands for the caller's, its transform already set.
using OpenGLLayerDrawing = std::function<void(QPainter& painter)>;

// Mixes `from` × (1 - weight) + `to` × weight, each drawn in device space, and places the mix over what
// the painter's device holds inside `deviceArea` (device pixels), as a source-over drawing at the
// painter's opacity. Says so; false, drawing nothing, unless the painter runs on the OpenGL 2 engine with
// a current compatibility or ES context over a widget or an unflipped OpenGL paint device at one device
// pixel a pixel, unclipped (the system clip covering the area), in source-over mode, and the weight lies
// in [0, 1]. The pictures' painters share the caller's render hints and are drawn with as many samples as
// the device has (a multisampled drawing resolved before the mix), so their edges are smoothed as the
// device's own drawings are; nothing outside the area is drawn. Where the device has no stencil buffer, the
// pictures are drawn without one too, and their drawings that need it are told to the device, where it
// watches for them (OpenGLStencilNeed.h).
bool mixLayersInFramebuffers(QPainter& painter, const QRectF& deviceArea, const OpenGLLayerDrawing& from,
                             const OpenGLLayerDrawing& to, float weight);

// Whether a dissolve on the current OpenGL context is mixed in framebuffers. A software rasterizer
// (Mesa's llvmpipe, softpipe, swrast) draws each picture pass at a cost above drawing the layers on the
// processor, so there the layers are drawn as before; any other renderer mixes in framebuffers.
// KINEMORA_PREVIEW_DISSOLVE="framebuffers" or "layers" chooses either way (tests, benchmarks).
bool prefersFramebufferDissolves();
// The same for a dissolve on the painter, and also on a software rasterizer where the painter's device
// watches for drawings that need a stencil (a surface drawn without one, OpenGLStencilNeed.h): there the
// pictures are drawn into colour layers through llvmpipe's fast path.
bool prefersFramebufferDissolves(QPainter& painter);

} // namespace Orbel::Imaging
