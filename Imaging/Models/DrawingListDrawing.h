#pragma once
// The OpenGL drawing of a 3-D drawing list's entries with the fixed pipeline, shared by the pixel buffer's
// renderer (DrawingListRenderer.h) and the scene drawn on the preview's own context
// (OpenGLDrawingListScene.h): the state of the drawing, the order of the entries and each entry's triangles
// from its bound texture. Every target pixel is one canvas unit with the origin at the bottom left. Thread
// contract: that of the current context.
#include "OrbelFoundation/GeometryPrimitives.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <functional>
#include <list>
#include <vector>

namespace Orbel::Imaging {

class DrawingListEntry;

// Sides that round to more than one pixel, and a finite position.
bool isDrawnDrawingListExtent(const geometry::Rectangle& extent);

// The indices of the entries in drawing order: list order, but an entry behind every later one goes after
// them when all of those are opaque (`opaque(i)`, asked only of entries past the first one behind the
// others): over an opaque pixel blending leaves nothing of what lay beneath, and the depth test keeps it there.
std::vector<std::size_t> drawingListOrder(const std::vector<const DrawingListEntry*>& entries,
                                          const std::function<bool(std::size_t)>& opaque);

// Entry points past OpenGL 1.1, asked of the context by the caller; either may be null.
struct DrawingListBlendFunctions {
    PFNGLBLENDEQUATIONPROC blendEquation = nullptr;
    PFNGLBLENDFUNCSEPARATEPROC blendFuncSeparate = nullptr;
};

// The bound target of `width` x `height` pixels cleared to transparent black, its depth too, with the depth
// test and blending by source alpha on. Textures of straight alpha are blended by their alpha; premultiplied
// ones (`premultiplied`) are added as they are over the rest: the same pixels.
void setDrawingListState(int width, int height, const DrawingListBlendFunctions& functions, bool premultiplied);

// The texture an entry is drawn from, bound by the caller on its target and enabled: a rectangle texture in
// texels whose row 0 is the image's bottom row (the model's lowest y), or a 2-D texture of `width` x `height`
// whose rows run from the model's highest y at the bottom (what Qt's engine draws into an unflipped
// framebuffer). Either starts at the extent's origin rounded down.
struct DrawingListTexture {
    bool rectangleTexels = true;
    int width = 0;
    int height = 0;
};

// Draws the entry through its own projection and model-view matrices on a target of `targetWidth` x
// `targetHeight` pixels: its mesh, or a plain rectangle over its extent where it has none.
void drawDrawingListEntry(const DrawingListEntry& entry, const geometry::Rectangle& extent, int targetWidth,
                          int targetHeight, const DrawingListTexture& texture);

} // namespace Orbel::Imaging
