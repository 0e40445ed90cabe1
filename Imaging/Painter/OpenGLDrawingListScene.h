#pragma once
// A 3-D drawing list drawn on the OpenGL context of a painter on Qt's OpenGL 2 engine (the preview's
// surface): each entry's model drawn by the engine into a texture of its own, the scene drawn from those
// textures with the fixed pipeline into a framebuffer with a depth buffer, as the pixel buffer's renderer
// draws it (DrawingListRenderer.h), and that framebuffer placed onto the painter's device. On a software
// rasterizer this spares rasterising the entries' images on the processor, uploading them to the pixel
// buffer's context and reading the scene back to upload it again. Main thread, inside a paint.
#include <list>

class QPainter;
class QRectF;
class QSize;
class QTransform;

namespace Orbel::Imaging {

class DrawingListEntry;

// Draws the scene of a pixel buffer of `buffer` pixels (the canvas and one unit more each way) and places
// its part over the canvas, (0, 0) to (buffer width - 1, buffer height - 1) in the canvas's units, onto the
// painter's device through `toDevice`, on the device pixels whose centres lie inside `deviceClip`, as a source-over drawing at the painter's opacity, the canvas's row 0
// where y is 0. Says so; false, drawing nothing, unless the painter runs on the OpenGL 2 engine with a current
// compatibility context over a widget or an unflipped OpenGL paint device at one device pixel a pixel,
// unclipped (the system clip covering the device), in source-over mode, through a transform that is not a
// projection, and outside another such scene's entries. Where the device has no stencil buffer the entries'
// textures have none either, and their drawings that need it are told to the device, where it watches for
// them (OpenGLStencilNeed.h). KINEMORA_PREVIEW_SCENE="buffer" turns it off (tests, benchmarks).
bool drawDrawingListInFramebuffers(QPainter& painter, const std::list<DrawingListEntry>& entries, const QSize& buffer,
                                   const QTransform& toDevice, const QRectF& deviceClip);

} // namespace Orbel::Imaging
