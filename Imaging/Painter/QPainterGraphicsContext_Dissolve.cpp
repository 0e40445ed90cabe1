// The painter context's dissolve: two pictures mixed by a weight in layers, or straight onto its image.
#include "Imaging/Painter/QPainterGraphicsContext.h"

#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/OpeningFill.h"
#include "Imaging/Painter/DissolveMix.h"
#include "Imaging/Painter/PainterLayer.h"
#include "Imaging/Painter/PainterSupport.h"
#include "Imaging/Painter/TransformAndClipPlacement.h"
#include "OrbelFoundation/TransformAndClip.h"

#include <boost/make_shared.hpp>

#include <QPaintEngine>

#include <cmath>

namespace Orbel::Imaging {

namespace {

constexpr int kStraightLayer = QImage::Format_ARGB32;
constexpr int kPremultipliedLayer = QImage::Format_ARGB32_Premultiplied;

} // namespace

void QPainterGraphicsContext::drawDissolveTransition(ImageModelPtr from, ImageModelPtr to,
                                                     const TransformAndClipList& list, float weight)
{
    const LayerBounds bounds = visibleLayerBounds(grownUnionBounds(from->extent(), to->extent()), list);
    std::unique_ptr<PainterLayer> toLayer;
    if (m_clear_pending && dissolveOntoPendingImage(from, to, bounds, list, weight, toLayer))
        return;
    if (!settlePendingClear() || drawDissolveInFramebuffers(from, to, bounds, list, weight))
        return;
    const std::unique_ptr<PainterLayer> fromLayer = renderLayer(bounds, kStraightLayer, from);
    if (!toLayer)
        toLayer = renderLayer(bounds, kStraightLayer, to);
    // Where every pixel is opaque in both layers or empty in both (photos letterboxed alike), the mix is
    // done in one pass and an opaque mix stays opaque; the painter's two weighted passes below leave its
    // alpha a level or two short, which darkens the dissolve over a black background.
    if (!fromLayer->isNull() && !toLayer->isNull()) {
        fromLayer->finish();
        toLayer->finish();
        if (mixLayersOntoDevice(*fromLayer, *toLayer, list, weight))
            return;
        const std::unique_ptr<PainterLayer> mixed = renderLayer(bounds, kPremultipliedLayer, nullptr);
        mixed->finish();
        if (!mixed->isNull() && mixOpaqueOrEmptyLayers(fromLayer->image(), toLayer->image(), weight, mixed->image())) {
            placeLayer(*mixed, list);
            return;
        }
    }

    const std::unique_ptr<PainterLayer> toWeighted = renderLayer(bounds, kStraightLayer, nullptr);
    if (QPainter* painter = toWeighted->painter()) {
        painter->save();
        painter->setOpacity(weight);
        painter->drawImage(0, 0, toLayer->image());
        painter->restore();
    }

    const std::unique_ptr<PainterLayer> result = renderLayer(bounds, kPremultipliedLayer, nullptr);
    if (QPainter* painter = result->painter()) {
        painter->setOpacity(1.0 - weight);
        painter->drawImage(0, 0, fromLayer->image());
        painter->setCompositionMode(QPainter::CompositionMode_Plus);
        painter->setOpacity(1.0);
        painter->drawImage(0, 0, toWeighted->image());
    }
    placeLayer(*result, list);
}

bool QPainterGraphicsContext::layerAreaOnDevice(const LayerBounds& bounds, const TransformAndClipList& list,
                                                QRect* area, QPoint* offset) const
{
    const QPaintEngine* engine = m_painter->paintEngine();
    const QPaintDevice* device = m_painter->device();
    if (!engine || engine->type() != QPaintEngine::Raster || !device || device->devType() != QInternal::Image
        || m_painter->opacity() != 1.0 || m_painter->compositionMode() != QPainter::CompositionMode_SourceOver
        || !bounds.hasOrigin)
        return false;
    const auto& destination = *static_cast<const QImage*>(device);
    if (destination.devicePixelRatio() != 1.0)
        return false;
    TransformAndClipList placed(list);
    geometry::AffineTransform toOrigin;
    toOrigin.translate(bounds.x, bounds.y, 0);
    placed.emplace_back(toOrigin);
    const TransformAndClipPlacement placement = placementOfList(placed);
    QRectF clip;
    const QRect layerRect(0, 0, bounds.width, bounds.height);
    const QTransform toDevice = getQTransform(placement.transform) * m_painter->combinedTransform();
    if (!rectangularDeviceClip(placement, &clip) || !isWholePixelMove(toDevice, layerRect.size(), offset))
        return false;
    // Whole clip edges only: a clip through a pixel smooths that pixel's coverage.
    const auto whole = [](double edge) { return std::abs(edge - std::round(edge)) <= 1.0 / 256.0; };
    if (clip.isEmpty() || !whole(clip.left()) || !whole(clip.top()) || !whole(clip.right()) || !whole(clip.bottom()))
        return false;
    const QRect wholeClip(QPoint(int(std::lround(clip.left())), int(std::lround(clip.top()))),
                          QPoint(int(std::lround(clip.right())) - 1, int(std::lround(clip.bottom())) - 1));
    *area = wholeClip & destination.rect() & layerRect.translated(*offset);
    return true;
}

bool QPainterGraphicsContext::mixLayersOntoDevice(const PainterLayer& from, const PainterLayer& to,
                                                  const TransformAndClipList& list, float weight)
{
    QRect area;
    QPoint offset;
    if (from.bounds().x != to.bounds().x || from.bounds().y != to.bounds().y
        || !layerAreaOnDevice(from.bounds(), list, &area, &offset))
        return false;
    return mixOpaqueOrEmptyLayersOnto(from.image(), to.image(), weight, *static_cast<QImage*>(m_painter->device()),
                                      area, offset);
}

bool QPainterGraphicsContext::dissolveOntoPendingImage(const ImageModelPtr& from, const ImageModelPtr& to,
                                                       const LayerBounds& bounds, const TransformAndClipList& list,
                                                       float weight, std::unique_ptr<PainterLayer>& toLayer)
{
    QRect area;
    QPoint offset;
    // `from` is drawn through the painter's transform set here: it must have none of its own.
    if (!isOnePicture(*from) || !m_painter->worldTransform().isIdentity()
        || !m_painter->combinedTransform().isIdentity() || !layerAreaOnDevice(bounds, list, &area, &offset)
        || area.isEmpty())
        return false;
    toLayer = renderLayer(bounds, kStraightLayer, to);
    toLayer->finish();
    QRect toCover;
    if (toLayer->isNull() || !toLayer->context()->openingPictureCover(&toCover))
        return false;
    const QRect cover = toCover.translated(offset) & area;
    if (cover.isEmpty())
        return false;

    // `from` drawn as into a layer of those bounds, its pixels moved by the offset: the image holds nothing
    // yet, so whatever the probe writes is written over again by the pending clear if it is refused.
    const auto probe = boost::make_shared<QPainterGraphicsContext>(m_painter);
    probe->m_opening_picture_probe = true;
    probe->m_clear_pending = true;
    {
        PainterStateSaver saved(*m_painter);
        m_painter->setWorldTransform(QTransform::fromTranslate(offset.x() - bounds.x, offset.y() - bounds.y));
        from->drawToGraphicsContext(probe, TransformAndClipList());
    }
    QRect fromCover;
    // Over the same pixels only, as the layers' mix is.
    if (!probe->openingPictureCover(&fromCover) || fromCover != cover
        || !mixLayerInto(toLayer->image(), weight, *static_cast<QImage*>(m_painter->device()), cover, offset))
        return false;
    m_clear_pending = false;
    m_opening_cover = QRect();
    clearImage(cover);
    return true;
}

} // namespace Orbel::Imaging
