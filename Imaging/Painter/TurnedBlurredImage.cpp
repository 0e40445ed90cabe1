#include "Imaging/Painter/TurnedBlurredImage.h"

#include "Imaging/Painter/BlurredScaledImage.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace Orbel::Imaging {

namespace {

// Upright pixels kept beyond those the visible part reads: the painter's smoothing reads one more.
constexpr int kUprightMargin = 2;

// The standard deviation of the kernel's weights about its centre, in pixels; 0 for none.
double kernelSigma(const std::vector<int>& kernel)
{
    const double centre = double(kernel.size() / 2);
    double sum = 0;
    double moment = 0;
    for (std::size_t i = 0; i < kernel.size(); ++i) {
        sum += kernel[i];
        moment += kernel[i] * (double(i) - centre) * (double(i) - centre);
    }
    return sum > 0 && moment > 0 ? std::sqrt(moment / sum) : 0.0;
}

} // namespace

QSizeF turnedBlurShrink(const QTransform& toDevice, const std::vector<int>& kernel)
{
    const QTransform::TransformationType type = toDevice.type();
    if (type != QTransform::TxRotate && type != QTransform::TxShear)
        return QSizeF();
    const double alongX = std::hypot(toDevice.m11(), toDevice.m12());
    const double alongY = std::hypot(toDevice.m21(), toDevice.m22());
    if (!std::isfinite(alongX) || !std::isfinite(alongY) || !std::isfinite(toDevice.dx())
        || !std::isfinite(toDevice.dy()) || alongX == 0 || alongY == 0)
        return QSizeF();
    const double sigma = kernelSigma(kernel);
    if (!(sigma > 0))
        return QSizeF();
    const double finest = kTurnedBlurUprightSigma / sigma;
    return QSizeF(std::min(1.0, std::max(finest, alongX)), std::min(1.0, std::max(finest, alongY)));
}

bool drawTurnedBlurredImage(QPainter& painter, const QImage& image, const QRectF& sourceRect, const QRectF& visible,
                            const std::vector<int>& kernel)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !(painter.renderHints() & QPainter::SmoothPixmapTransform)
        || kernel.size() > kTurnedBlurWidestKernel)
        return false;
    const QTransform toDevice = painter.combinedTransform();
    const QSizeF shrink = turnedBlurShrink(toDevice, kernel);
    if (!(shrink.width() > 0))
        return false;
    bool invertible = false;
    const QTransform toImage = toDevice.inverted(&invertible);
    if (!invertible)
        return false;

    // The part that can show, shrunk, with the margin the smoothing reads, inside the whole image shrunk.
    const QRectF drawn = sourceRect & QRectF(image.rect());
    const QRectF shown = toImage.mapRect(visible) & drawn;
    if (drawn.isEmpty() || shown.isEmpty())
        return true;
    const QTransform toShrunk = QTransform::fromScale(shrink.width(), shrink.height());
    const QRect part = toShrunk.mapRect(shown).toAlignedRect().adjusted(-kUprightMargin, -kUprightMargin,
                                                                        kUprightMargin, kUprightMargin)
        & toShrunk.mapRect(drawn).toAlignedRect();
    if (part.isEmpty())
        return true;

    QImage upright(part.size(), QImage::Format_ARGB32);
    if (upright.isNull())
        return false;
    const QTransform toUpright = toShrunk * QTransform::fromTranslate(-part.left(), -part.top());
    // Its reads kept inside the source rectangle rounded outward, as the raster engine keeps them.
    if (!drawBlurredScaledOpaqueImage(upright, upright.rect(), image, drawn.toAlignedRect(), toUpright, kernel))
        return false;

    // Every pixel is opaque: the same bytes premultiplied, which the engine samples without converting.
    upright.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);

    const QRectF target = toUpright.mapRect(drawn) & QRectF(upright.rect());
    painter.save();
    painter.setWorldTransform(toUpright.inverted() * painter.worldTransform());
    painter.drawImage(target, upright, target);
    painter.restore();
    return true;
}

} // namespace Orbel::Imaging
