#include "Imaging/Painter/OpenGLImageClip.h"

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

// The path's bounds where it is a move and three lines through the corners of its bounds in turn (either way
// round), perhaps with a fourth line back to the start, each point within the tolerance of its corner once
// mapped onto the device.
bool nearlyRectanglePath(const QPainterPath& path, const QTransform& toDevice, QRectF* bounds)
{
    const int count = path.elementCount();
    if (count < 4 || count > 5)
        return false;
    QPointF points[5];
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.type != (i == 0 ? QPainterPath::MoveToElement : QPainterPath::LineToElement))
            return false;
        points[i] = QPointF(element.x, element.y);
    }
    const auto near = [&toDevice](const QPointF& a, const QPointF& b) {
        const QPointF apart = toDevice.map(a) - toDevice.map(b);
        return std::abs(apart.x()) <= kCornerTolerance && std::abs(apart.y()) <= kCornerTolerance;
    };
    if (count == 5 && !near(points[4], points[0]))
        return false;
    const QRectF box = path.boundingRect();
    const QPointF corners[4] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    for (int start = 0; start < 4; ++start) {
        for (const int step : {1, 3}) {
            bool inTurn = true;
            for (int i = 0; i < 4 && inTurn; ++i)
                inTurn = near(points[i], corners[(start + step * i) % 4]);
            if (inTurn) {
                *bounds = box;
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool cutImageByItsClips(std::vector<QPainterPath>& clips, const QTransform& imageToClips,
                        const QTransform& clipsToDevice, QRectF* drawn)
{
    if (imageToClips.type() == QTransform::TxProject || clipsToDevice.type() == QTransform::TxProject
        || !imageToClips.isInvertible())
        return false;
    const QTransform toImage = imageToClips.inverted();
    const QTransform imageToDevice = imageToClips * clipsToDevice;
    const auto cut = [&](const QPainterPath& clip) {
        QRectF rectangle;
        if (isRectangularDeviceClip(clipsToDevice.map(clip), &rectangle)
            || !nearlyRectanglePath(toImage.map(clip), imageToDevice, &rectangle))
            return false;
        *drawn &= rectangle;
        return true;
    };
    const auto kept = std::remove_if(clips.begin(), clips.end(), cut);
    const bool any = kept != clips.end();
    clips.erase(kept, clips.end());
    return any;
}

bool clipsThroughStencil(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::OpenGL2;
}

} // namespace Orbel::Imaging
