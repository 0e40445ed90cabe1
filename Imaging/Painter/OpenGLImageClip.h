#pragma once
// A turned photo clipped to its turned frame: each clip, seen from the image's own space, is a rectangle along
// the image's axes there. On Qt's OpenGL engine such clips go through the stencil buffer (a software rasterizer
// fills a surface with one several times slower); drawing only the part of the image inside them keeps the same
// pixels (those whose centres lie inside both the image and the clips) without any clip. Main thread.
#include <QRectF>

#include <vector>

class QPainter;
class QPainterPath;
class QTransform;

namespace Orbel::Imaging {

// Takes out of `clips` each one that is a rectangle along the image's axes in the image's space (its corners
// within a hundredth of a device pixel) but not along the device's axes (those clip by scissor), and cuts `drawn`
// (a rectangle of the image's space) to it. The clips are given in the space that `imageToClips` maps the image
// into and `clipsToDevice` maps onto the device. Says whether any was taken; none is where either map is a
// perspective or `imageToClips` does not invert.
bool cutImageByItsClips(std::vector<QPainterPath>& clips, const QTransform& imageToClips,
                        const QTransform& clipsToDevice, QRectF* drawn);

// Whether the painter draws on Qt's OpenGL 2 engine, where a clip that is not a rectangle on the device needs
// the stencil.
bool clipsThroughStencil(const QPainter& painter);

} // namespace Orbel::Imaging
