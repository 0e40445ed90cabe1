/*
 * Turns clips that line up with an image's own axes into a smaller part of that image to draw, so
 * that they need no clip at all. The caller asks whether the engine clips through the stencil,
 * then draws the narrowed rectangle under the clips left in the list.
 */
#include "Imaging/Painter/OpenGLImageClip.h"

#include "Imaging/Painter/RectanglePath.h"
#include "Imaging/Painter/ScaledOpaqueImage.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace Orbel::Imaging {

namespace {

// How far on the device a point of a clip may lie from the corner of the rectangle taken for it.
constexpr double kCornerTolerance = 0.01;

} // namespace

bool cutImageByItsClips(std::vector<QPainterPath>& clips, const QTransform& imageToClips,
                        const QTransform& clipsToDevice, QRectF* drawn)
{
    if (imageToClips.type() == QTransform::TxProject || clipsToDevice.type() == QTransform::TxProject
        || !imageToClips.isInvertible())
        return false;
    const QTransform toImage = imageToClips.inverted();
    const QTransform imageToDevice = imageToClips * clipsToDevice;
    // The test narrows the drawn rectangle as a side effect. That is sound because remove_if calls
    // it once for each clip and intersections give the same result in any order.
    const auto cut = [&](const QPainterPath& clip) {
        QRectF onDevice;
        const QPainterPath inImage = toImage.map(clip);
        if (isRectangularDeviceClip(clipsToDevice.map(clip), &onDevice)
            || !isRectanglePath(inImage, imageToDevice, kCornerTolerance))
            return false;
        *drawn &= inImage.boundingRect();
        return true;
    };
    const auto kept = std::remove_if(clips.begin(), clips.end(), cut);
    const bool any = kept != clips.end();
    // remove_if only moves the kept clips to the front, so the leftover tail must be erased.
    clips.erase(kept, clips.end());
    return any;
}

bool clipsThroughStencil(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::OpenGL2;
}

} // namespace Orbel::Imaging
