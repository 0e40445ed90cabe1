#include "Imaging/Painter/QPainterGraphicsContext.h"

#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/OpeningFill.h"
#include "Imaging/Painter/BlurredImageEdges.h"
#include "Imaging/Painter/OpenGLImageClip.h"
#include "Imaging/Painter/OpenGLOpaqueCover.h"
#include "Imaging/Painter/OpenGLOpaqueImage.h"
#include "Imaging/Painter/OpenGLRenderer.h"
#include "Imaging/Painter/OpenGLStencilNeed.h"
#include "Imaging/Painter/PainterLayer.h"
#include "Imaging/Painter/PainterSupport.h"
#include "Imaging/Painter/PixelAlignedImage.h"
#include "Imaging/Painter/RectangleFill.h"
#include "Imaging/Painter/ScaledOpaqueImage.h"
#include "Imaging/Painter/ShrunkLayerReads.h"
#include "Imaging/Painter/TransformAndClipPlacement.h"
#include "Imaging/Painter/TurnedBlurredImage.h"
#include "OrbelFoundation/TransformAndClip.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>

#include <boost/make_shared.hpp>

#include <cstring>
#include <utility>
#include <vector>

namespace Orbel::Imaging {

QPainterGraphicsContext::QPainterGraphicsContext(QPainter* painter)
    : m_painter(painter)
{
    const QRect viewport = painter ? painter->viewport() : QRect();
    GraphicsContext::beginDrawing(geometry::Rectangle(float(viewport.x()), float(viewport.y()),
                                                      float(viewport.right() - viewport.left() + 1),
                                                      float(viewport.bottom() - viewport.top() + 1)));
}

QPainterGraphicsContext::~QPainterGraphicsContext() = default;

void QPainterGraphicsContext::empty(const geometry::Size& /*size*/) {}

void QPainterGraphicsContext::crop(ImageModelPtr model, const geometry::Rectangle& rectangle,
                                   const TransformAndClipList& list)
{
    TransformAndClipList inner(list);
    inner.emplace_back(geometry::AffineTransform(), Graphics::BezierPath::fromRectangle(rectangle));
    model->drawToGraphicsContext(shared_from_this(), inner);
}

void QPainterGraphicsContext::clip(ImageModelPtr model, const Graphics::BezierPath& path,
                                   const TransformAndClipList& list)
{
    TransformAndClipList inner(list);
    inner.emplace_back(geometry::AffineTransform(), path);
    model->drawToGraphicsContext(shared_from_this(), inner);
}

void QPainterGraphicsContext::transform(ImageModelPtr model, const geometry::AffineTransform& transform,
                                        const TransformAndClipList& list)
{
    TransformAndClipList inner(list);
    inner.emplace_back(transform);
    model->drawToGraphicsContext(shared_from_this(), inner);
}

void QPainterGraphicsContext::clearImage(const QRect& kept)
{
    QPaintDevice* device = m_painter->device();
    if (m_opening_picture_probe || !device || device->devType() != QInternal::Image)
        return;
    // The image is the painter's device: written in place, never detached from it.
    const auto& image = *static_cast<const QImage*>(device);
    if (image.depth() != 32) {
        std::memset(const_cast<uchar*>(image.constBits()), 0, std::size_t(image.sizeInBytes()));
        return;
    }
    const QRect all = image.rect();
    const QRect inside = kept & all;
    if (inside.isEmpty()) {
        storeWordInArea(image, all, m_clear_word);
        return;
    }
    // The rows above and below whole, the columns beside it in between.
    storeWordInArea(image, QRect(QPoint(0, 0), QPoint(all.right(), inside.top() - 1)), m_clear_word);
    storeWordInArea(image, QRect(QPoint(0, inside.bottom() + 1), all.bottomRight()), m_clear_word);
    storeWordInArea(image, QRect(QPoint(0, inside.top()), QPoint(inside.left() - 1, inside.bottom())), m_clear_word);
    storeWordInArea(image, QRect(QPoint(inside.right() + 1, inside.top()), QPoint(all.right(), inside.bottom())),
                    m_clear_word);
}

void QPainterGraphicsContext::clearImage()
{
    clearImage(QRect());
}

bool QPainterGraphicsContext::settlePendingClear()
{
    m_opening_cover = QRect();
    if (std::exchange(m_clear_pending, false))
        clearImage();
    return !m_opening_picture_probe;
}

bool QPainterGraphicsContext::openingPictureCover(QRect* cover) const
{
    if (m_opening_cover.isEmpty())
        return false;
    *cover = m_opening_cover;
    return true;
}

// What the factory's drawImageModel does: the model draws itself into this context with an empty list.
void QPainterGraphicsContext::drawImageModel(ImageModelPtr model)
{
    model->drawToGraphicsContext(shared_from_this(), TransformAndClipList());
    if (std::exchange(m_clear_pending, false))
        clearImage();
}

GraphicsContext::ImageModelPtr QPainterGraphicsContext::flattenImageModel(ImageModelPtr model)
{
    return model;
}

void QPainterGraphicsContext::drawImage(const QImage& image, const QRectF& rect, const TransformAndClipList& list,
                                        bool flip)
{
    drawImageOf(image, rect, list, flip, nullptr);
}

bool QPainterGraphicsContext::drawImageOf(const QImage& image, const QRectF& rect, const TransformAndClipList& list,
                                          bool flip, const std::vector<int>* blurKernel)
{
    // Taken here: nothing below draws before the clear, but for the pixels the opaque drawing replaces.
    const bool clearPending = std::exchange(m_clear_pending, false);
    m_opening_cover = QRect();
    if (m_opening_picture_probe && !clearPending)
        return true;
    if (image.isNull() || rect.isEmpty()) {
        if (clearPending)
            clearImage();
        return true;
    }
    const TransformAndClipPlacement placement = placementOfList(list);
    const QTransform transform = getQTransform(placement.transform);
    if (!isDrawableTransform(transform)) {
        if (clearPending)
            clearImage();
        return true;
    }

    QRectF deviceClip;
    const bool rectangularClip = rectangularDeviceClip(placement, &deviceClip);

    QTransform flipped;
    if (flip) {
        flipped.translate(0, image.height());
        flipped.scale(1, -1);
    }
    const QRectF target = flipped.mapRect(rect);
    // Offered and told before the clips, which the engine may already draw.
    if (rectangularClip && !blurKernel) {
        const QTransform toDevice = flipped * transform * m_painter->combinedTransform();
        if (offerOpaqueImage(*m_painter, image, target, toDevice, deviceClip))
            return true;
        noteOpaqueCover(*m_painter, image, target, toDevice, deviceClip);
    }

    // Clips are in the painter's space as it was on entry.
    std::vector<QPainterPath> clips;
    clips.reserve(placement.clips.size());
    for (const Graphics::BezierPath& clipPath : placement.clips)
        clips.push_back(getQPainterPath(clipPath));
    // On Qt's OpenGL engine, clips that are rectangles in the image's own space cut the part of the image that
    // is drawn instead (the same pixels, without the stencil).
    QRectF shown = target;
    if (!rectangularClip && !blurKernel && clipsThroughStencil(*m_painter)
        && cutImageByItsClips(clips, flipped * transform, m_painter->combinedTransform(), &shown) && shown.isEmpty())
        return true;

    // Where a turned blurred image can show: the device inside the clips' bounds.
    QRectF visible;
    if (blurKernel)
        visible = deviceBoundsInside(clips);

    PainterStateSaver saved(*m_painter);
    for (const QPainterPath& clip : clips)
        intersectClipWithPath(*m_painter, clip);
    m_painter->setTransform(transform, true);
    if (flip)
        m_painter->setTransform(flipped, true);
    // Raster smoothing of a mirrored image into a premultiplied target samples a hair off the pixel centres
    // and mixes in a little of each neighbour; a mapping of pixels onto pixels needs no smoothing at all.
    if (isPixelAlignedTransform(m_painter->combinedTransform()))
        m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (rectangularClip && blurKernel && !m_opening_picture_probe) {
        // A blurred image over part of a whole-pixel clip: what it covers whole folded into the scaling,
        // its edges and beyond from a blurred copy of only what they read.
        QRect area;
        if (wholePixelArea(deviceClip, &area)) {
            area &= QRect(0, 0, m_painter->device()->width(), m_painter->device()->height());
            // The visible part's bounds may stray past the image by a rounding error.
            const QRectF drawn = target & QRectF(image.rect());
            const QRect inner = wholeCoveredPixels(m_painter->combinedTransform(), image, drawn, area);
            if (!inner.isEmpty() && inner != area) {
                if (clearPending)
                    clearImage(inner);
                if (drawImageThroughScale(*m_painter, image, drawn, QRectF(inner), blurKernel, rowsWritten())) {
                    drawBlurredImageAround(*m_painter, image, drawn, area, inner, *blurKernel);
                    return true;
                }
                if (clearPending)
                    clearImage();
                return false;
            }
        }
    }
    if (rectangularClip) {
        // Drawn through the scale, the image replaces every pixel of the clip (an int rectangle) or none.
        QRect replaced;
        const bool wholeClip = clearPending && wholePixelArea(deviceClip, &replaced);
        if (clearPending)
            clearImage(wholeClip ? replaced : QRect());
        if ((wholeClip || !m_opening_picture_probe)
            && drawImageThroughScale(*m_painter, image, target, deviceClip, blurKernel, rowsWritten())) {
            // Rows left unwritten hold no picture.
            if (wholeClip && (m_clear_word == 0 || m_opening_picture_probe) && !m_only_rows_read)
                m_opening_cover = replaced & QRect(0, 0, m_painter->device()->width(), m_painter->device()->height());
            return true;
        }
        // It wrote nothing: the rest of the clear too.
        if (wholeClip)
            clearImage();
    } else if (clearPending) {
        clearImage();
    }
    // A probe draws nothing else; a blur it refused is not drawn apart either.
    if (m_opening_picture_probe)
        return true;
    if (blurKernel)
        return drawTurnedBlurredImage(*m_painter, image, target, visible, *blurKernel);
    // Placed pixel for pixel inside a rectangle, written row by row.
    if (rectangularClip && drawPixelAlignedImage(*m_painter, image, shown, deviceClip))
        return true;
    m_painter->drawImage(shown, imageForPainter(*m_painter, image), shown);
    return true;
}

bool QPainterGraphicsContext::rectangularDeviceClip(const TransformAndClipPlacement& placement, QRectF* clip) const
{
    const QPaintDevice* device = m_painter->device();
    if (!device || m_painter->hasClipping())
        return false;
    QRectF deviceClip(0, 0, device->width(), device->height());
    // Clips are in the painter's space as it was on entry.
    const QTransform entry = m_painter->combinedTransform();
    for (const Graphics::BezierPath& clipPath : placement.clips) {
        QRectF rectangle;
        if (!isRectangularDeviceClip(entry.map(getQPainterPath(clipPath)), &rectangle))
            return false;
        deviceClip &= rectangle;
    }
    *clip = deviceClip;
    return true;
}

QRectF QPainterGraphicsContext::deviceBoundsInside(const std::vector<QPainterPath>& clips) const
{
    const QPaintDevice* device = m_painter->device();
    if (!device)
        return QRectF();
    QRectF bounds(0, 0, device->width(), device->height());
    const QTransform entry = m_painter->combinedTransform();
    if (m_painter->hasClipping())
        bounds &= entry.mapRect(m_painter->clipBoundingRect());
    for (const QPainterPath& clip : clips)
        bounds &= entry.map(clip).boundingRect();
    return bounds;
}

std::unique_ptr<PainterLayer> QPainterGraphicsContext::renderLayer(const LayerBounds& bounds, int qtImageFormat,
                                                                   const ImageModelPtr& model) const
{
    auto layer = std::make_unique<PainterLayer>(bounds, QImage::Format(qtImageFormat), m_painter->renderHints(),
                                                model && opensWithFillOrPicture(*model));
    if (model)
        layer->drawModel(model);
    return layer;
}

namespace {

// The list placeLayer draws the layer's image through.
TransformAndClipList placedLayerList(const PainterLayer& layer, const TransformAndClipList& list)
{
    TransformAndClipList placed(list);
    if (layer.bounds().hasOrigin) {
        geometry::AffineTransform toOrigin;
        toOrigin.translate(layer.bounds().x, layer.bounds().y, 0);
        placed.emplace_back(toOrigin);
    }
    return placed;
}

} // namespace

void QPainterGraphicsContext::placeLayer(const PainterLayer& layer, const TransformAndClipList& list)
{
    if (layer.isNull())
        return;
    const QRectF whole(0, 0, layer.image().width(), layer.image().height());
    drawImage(layer.image(), whole, placedLayerList(layer, list), false);
}

bool QPainterGraphicsContext::shrunkLayerReadsOnDevice(const PainterLayer& layer, const TransformAndClipList& list,
                                                       ShrunkLayerReads* reads) const
{
    const QPaintEngine* engine = m_painter->paintEngine();
    QPaintDevice* device = m_painter->device();
    if (layer.isNull() || !engine || engine->type() != QPaintEngine::Raster || !device
        || device->devType() != QInternal::Image)
        return false;
    const auto& image = *static_cast<const QImage*>(device);
    if (image.format() == QImage::Format_ARGB32 || image.devicePixelRatio() != 1.0)
        return false;
    const QTransform toDevice =
        getQTransform(placementOfList(placedLayerList(layer, list)).transform) * m_painter->combinedTransform();
    return shrunkLayerReads(layer.image().size(), toDevice, image.rect(), reads);
}

LayerBounds QPainterGraphicsContext::drawingRectangleBounds() const
{
    return sizeBounds(m_drawing_rect);
}

LayerBounds QPainterGraphicsContext::visibleLayerBounds(const LayerBounds& bounds,
                                                        const TransformAndClipList& list) const
{
    const QPaintDevice* device = m_painter->device();
    if (!bounds.hasOrigin || !device)
        return bounds;
    const QTransform toDevice = getQTransform(placementOfList(list).transform) * m_painter->combinedTransform();
    // A placement that draws nothing needs no layer at all.
    if (!isDrawableTransform(toDevice))
        return LayerBounds{0, 0, 0, 0, true};
    // Perspective maps the device's corners unreliably: such a layer keeps its bounds.
    if (toDevice.type() == QTransform::TxProject)
        return bounds;
    const QRectF shown = toDevice.inverted().mapRect(QRectF(0, 0, device->width(), device->height()));
    return visiblePartOfBounds(
        bounds, geometry::Rectangle(float(shown.x()), float(shown.y()), float(shown.width()), float(shown.height())));
}

boost::shared_ptr<GraphicsContext> makeGraphicsContextForQPainter(QPainter* painter)
{
    return boost::shared_ptr<GraphicsContext>(new QPainterGraphicsContext(painter));
}

QPainter* getQPainter(const boost::shared_ptr<GraphicsContext>& context)
{
    const auto* painterContext = dynamic_cast<const QPainterGraphicsContext*>(context.get());
    return painterContext ? painterContext->painter() : nullptr;
}

void drawImageModel(QPainter& painter, boost::shared_ptr<ImageModel> model, const geometry::Rectangle& rect)
{
    const boost::shared_ptr<GraphicsContext> context = makeGraphicsContextForQPainter(&painter);
    context->beginDrawing(rect);
    context->drawImageModel(model);
    context->endDrawing();
}

void drawImageModelUncleared(QPainter& painter, boost::shared_ptr<ImageModel> model, const geometry::Rectangle& rect)
{
    const auto context = boost::make_shared<QPainterGraphicsContext>(&painter);
    context->leaveClearToFirstDrawing();
    context->beginDrawing(rect);
    context->drawImageModel(model);
    context->endDrawing();
}

} // namespace Orbel::Imaging
