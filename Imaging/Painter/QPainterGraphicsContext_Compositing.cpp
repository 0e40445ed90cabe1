// The painter context's fills, composites and colour operations.
#include "Imaging/Painter/QPainterGraphicsContext.h"

#include "Imaging/Images/MonochromeOperation.h"
#include "Imaging/Images/PixelOperation.h"
#include "Imaging/Images/PixelOperations.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/OpeningFill.h"
#include "Imaging/Models/TextImageModel.h"
#include "Imaging/Painter/BlockEnlargedImage.h"
#include "Imaging/Painter/OpenGLRectangleClear.h"
#include "Imaging/Painter/PainterLayer.h"
#include "Imaging/Painter/PainterSupport.h"
#include "Imaging/Painter/RectangleFill.h"
#include "Imaging/Painter/ScaledOpaqueImage.h"
#include "Imaging/Painter/ShrunkLayerReads.h"
#include "Imaging/Painter/TransformAndClipPlacement.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryUtilities.h"
#include "OrbelFoundation/TransformAndClip.h"

#include <QLinearGradient>
#include <QPaintEngine>

#include <cmath>
#include <utility>

namespace Orbel::Imaging {

namespace {

constexpr int kStraight = QImage::Format_ARGB32;
constexpr int kPremultiplied = QImage::Format_ARGB32_Premultiplied;

// Fills never reach farther than this from the origin of the painter's user space.
Graphics::BezierPath unboundedRegion()
{
    return Graphics::BezierPath::fromRectangle(geometry::Rectangle(-16000, -16000, 32000, 32000));
}

Graphics::BezierPath clippedRegion(const TransformAndClipPlacement& placement)
{
    Graphics::BezierPath region = unboundedRegion();
    for (const Graphics::BezierPath& clipPath : placement.clips)
        region = region.intersected(clipPath);
    return region;
}

// A whole number of pixels from a length in model units; not a number or negative gives 0.
int wholeCount(double length)
{
    return length > 0 ? int(std::min(std::floor(length), double(1 << 29))) : 0;
}

} // namespace

void QPainterGraphicsContext::fillBezierPath(const Graphics::BezierPath& path, const Graphics::Color& color,
                                             CompositionMode mode, const TransformAndClipList& list,
                                             const geometry::Size& /*size*/)
{
    const bool clearPending = std::exchange(m_clear_pending, false);
    m_opening_cover = QRect();
    if (m_opening_picture_probe)
        return;
    // A transparent colour over or under what is there leaves every pixel as it is.
    if ((mode == CompositionModeSourceOver || mode == CompositionModeDestinationOver)
        && getQColor(color).alpha() == 0) {
        if (clearPending)
            clearImage();
        return;
    }
    const TransformAndClipPlacement placement = placementOfList(list);
    Graphics::BezierPath region = clippedRegion(placement);
    if (!path.isEmpty())
        region = region.intersected(path.transformed(placement.transform));

    const QPainterPath filled = getQPainterPath(region);
    QRectF rectangle;
    const bool rectangular = isRectangularDeviceClip(filled, &rectangle);
    if (clearPending) {
        // A fill that replaces every pixel of the image stands for its clear, and is left in turn to the
        // next drawing: a picture over it fills only what it leaves.
        const QPaintDevice* device = m_painter->device();
        QRect area;
        std::uint32_t word = 0;
        if (rectangular && device
            && rasterRectangleFill(*m_painter, rectangle, getQColor(color), QPainter::CompositionMode(mode), &area,
                                   &word)
            && area == QRect(0, 0, device->width(), device->height())) {
            m_clear_pending = true;
            m_clear_word = word;
            return;
        }
        clearImage();
    }
    if (rectangular
        && (fillRasterRectangle(*m_painter, rectangle, getQColor(color), QPainter::CompositionMode(mode))
            || fillRectangleByClearing(*m_painter, rectangle, getQColor(color), QPainter::CompositionMode(mode))))
        return;
    PainterStateSaver saved(*m_painter);
    m_painter->setCompositionMode(QPainter::CompositionMode(mode));
    m_painter->fillPath(filled, QBrush(getQColor(color), Qt::SolidPattern));
}

void QPainterGraphicsContext::linearGradientFillBezierPath(geometry::Point start, geometry::Point end,
                                                           const GradientStops& stops, CompositionMode mode,
                                                           const TransformAndClipList& list,
                                                           const geometry::Size& /*size*/)
{
    if (!settlePendingClear())
        return;
    const TransformAndClipPlacement placement = placementOfList(list);
    const Graphics::BezierPath region = clippedRegion(placement);
    const geometry::Point from = start.transform(placement.transform);
    const geometry::Point to = end.transform(placement.transform);

    PainterStateSaver saved(*m_painter);
    m_painter->setCompositionMode(QPainter::CompositionMode(mode));
    QLinearGradient gradient(from.x(), from.y(), to.x(), to.y());
    for (const GradientStop& stop : stops)
        gradient.setColorAt(stop.first, getQColor(stop.second));
    m_painter->fillPath(getQPainterPath(region), QBrush(gradient));
}

void QPainterGraphicsContext::invert(ImageModelPtr model, const TransformAndClipList& list)
{
    const std::unique_ptr<PainterLayer> layer = renderLayer(drawingRectangleBounds(), kPremultiplied, model);
    if (QPainter* painter = layer->painter()) {
        painter->setCompositionMode(QPainter::CompositionMode_SourceOut);
        painter->fillRect(layer->image().rect(), Qt::white);
    }
    placeLayer(*layer, list);
}

// The inputs are drawn into layers over their grown union rather than the drawing rectangle, so inputs
// that lie outside the drawing rectangle in their own coordinates (inside a smaller layer, or at negative
// coordinates) are not cut. Where the drawing rectangle held them, the pixels are the same.
void QPainterGraphicsContext::combineLayers(const ImageModelPtr& foreground, const ImageModelPtr& background,
                                            int qtMode, const TransformAndClipList& list)
{
    const LayerBounds bounds = visibleLayerBounds(grownUnionBounds(foreground->extent(), background->extent()), list);
    const std::unique_ptr<PainterLayer> backgroundLayer = renderLayer(bounds, kStraight, background);
    const std::unique_ptr<PainterLayer> foregroundLayer = renderLayer(bounds, kPremultiplied, foreground);
    foregroundLayer->drawImage(backgroundLayer->image(), QPainter::CompositionMode(qtMode));
    placeLayer(*foregroundLayer, list);
}

void QPainterGraphicsContext::multiply(ImageModelPtr foreground, ImageModelPtr background,
                                       const TransformAndClipList& list)
{
    combineLayers(foreground, background, QPainter::CompositionMode_DestinationIn, list);
}

void QPainterGraphicsContext::add(ImageModelPtr foreground, ImageModelPtr background, const TransformAndClipList& list)
{
    combineLayers(foreground, background, QPainter::CompositionMode_Plus, list);
}

void QPainterGraphicsContext::blend(ImageModelPtr foreground, ImageModelPtr background, ImageModelPtr mask,
                                    const TransformAndClipList& list)
{
    const LayerBounds bounds = visibleLayerBounds(grownUnionBounds(foreground->extent(), background->extent()), list);
    const std::unique_ptr<PainterLayer> maskLayer = renderLayer(bounds, kStraight, mask);
    const std::unique_ptr<PainterLayer> foregroundLayer = renderLayer(bounds, kPremultiplied, foreground);
    foregroundLayer->drawImage(maskLayer->image(), QPainter::CompositionMode_DestinationIn);
    const std::unique_ptr<PainterLayer> backgroundLayer = renderLayer(bounds, kStraight, background);
    backgroundLayer->drawImage(maskLayer->image(), QPainter::CompositionMode_DestinationOut);
    foregroundLayer->drawImage(backgroundLayer->image(), QPainter::CompositionMode_Plus);
    placeLayer(*foregroundLayer, list);
}

void QPainterGraphicsContext::composited(ImageModelPtr foreground, ImageModelPtr background, CompositionMode mode,
                                         const TransformAndClipList& list)
{
    if (mode == CompositionModeSourceOver) {
        background->drawToGraphicsContext(shared_from_this(), list);
        foreground->drawToGraphicsContext(shared_from_this(), list);
        return;
    }
    const LayerBounds bounds = visibleLayerBounds(grownUnionBounds(foreground->extent(), background->extent()), list);
    const std::unique_ptr<PainterLayer> foregroundLayer = renderLayer(bounds, kPremultiplied, foreground);
    const std::unique_ptr<PainterLayer> backgroundLayer = renderLayer(bounds, kStraight, background);
    // The background is the source, the foreground the destination.
    foregroundLayer->drawImage(backgroundLayer->image(), QPainter::CompositionMode(mode));
    placeLayer(*foregroundLayer, list);
}

void QPainterGraphicsContext::alpha(ImageModelPtr model, float alpha, const TransformAndClipList& list)
{
    if (drawTextAtOpacity(model, alpha, list))
        return;
    const std::unique_ptr<PainterLayer> layer =
        renderLayer(visibleLayerBounds(extentBounds(model->extent()), list), kPremultiplied, model);
    const qreal opacity = m_painter->opacity();
    // Not a number counts as fully transparent.
    m_painter->setOpacity(alpha > 0 ? std::min(alpha, 1.0f) : 0.0);
    try {
        placeLayer(*layer, list);
    } catch (...) {
        m_painter->setOpacity(opacity);
        throw;
    }
    m_painter->setOpacity(opacity);
}

bool QPainterGraphicsContext::drawTextAtOpacity(const ImageModelPtr& model, float alpha,
                                                const TransformAndClipList& list)
{
    // A text model draws one picture (its canvas, shadow and all): on Qt's OpenGL engine that picture is drawn
    // at the opacity straight away, the same pixels as through a layer, whose texture would be a new one on
    // every frame while the engine keeps the canvas's.
    const QPaintEngine* engine = m_painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::OpenGL2 || m_opening_picture_probe
        || m_painter->compositionMode() != QPainter::CompositionMode_SourceOver
        || !dynamic_cast<const TextImageModel*>(model.get()))
        return false;
    PainterStateSaver saved(*m_painter);
    // Not a number counts as fully transparent.
    m_painter->setOpacity(alpha > 0 ? std::min(alpha, 1.0f) : 0.0);
    // As placeLayer draws a layer: no smoothing where pixels land on pixels.
    if (isPixelAlignedTransform(getQTransform(placementOfList(list).transform) * m_painter->combinedTransform()))
        m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    model->drawToGraphicsContext(shared_from_this(), list);
    return true;
}

void QPainterGraphicsContext::pixelate(ImageModelPtr model, float scale, const TransformAndClipList& list)
{
    // Blocks smaller than a pixel (or a size that is not a number) leave the model as it is.
    if (!(scale >= 1.0f) || !std::isfinite(scale)) {
        model->drawToGraphicsContext(shared_from_this(), list);
        return;
    }
    const geometry::Rectangle e = model->extent();
    LayerBounds smallBounds;
    smallBounds.width = wholeCount(double(e.size.width) / scale);
    smallBounds.height = wholeCount(double(e.size.height) / scale);
    PainterLayer small(smallBounds, QImage::Format_ARGB32_Premultiplied, m_painter->renderHints());
    QPainter* painter = small.painter();
    if (!painter)
        return;
    // A model point p lands at (p - e.origin) / s; the nested context draws under that transform.
    painter->scale(1.0 / scale, 1.0 / scale);
    painter->translate(-e.origin.x(), -e.origin.y());
    small.context()->drawImageModel(model);
    small.finish();

    // Opaque blocks on Qt's OpenGL engine come as RGB32, for the device's own rectangle.
    const QPaintEngine* engine = m_painter->paintEngine();
    const QImage enlarged = blockEnlargedImage(small.image(), wholeCount(e.size.width), wholeCount(e.size.height),
                                               engine && engine->type() == QPaintEngine::OpenGL2);
    if (enlarged.isNull())
        return;
    TransformAndClipList placed(list);
    placed.emplace_back(geometry::TransformFromRectToRect(
        geometry::Rectangle(0, 0, float(enlarged.width()), float(enlarged.height())), e, false));
    drawImage(enlarged, QRectF(enlarged.rect()), placed, false);
}

void QPainterGraphicsContext::pixelOperation(ImageModelPtr model, PixelOperationFunction operation,
                                             const TransformAndClipList& list)
{
    pixelRowOperation(
        model,
        [&operation](RGBA* row, int first, int end, int y) {
            for (int x = first; x < end; ++x)
                row[x] = operation(row[x], x, y);
        },
        list);
}

void QPainterGraphicsContext::pixelRowOperation(const ImageModelPtr& model,
                                                const std::function<void(RGBA*, int, int, int)>& operation,
                                                const TransformAndClipList& list)
{
    PainterLayer layer(visibleLayerBounds(extentBounds(model->extent()), list), QImage::Format(kStraight),
                       m_painter->renderHints(), opensWithFillOrPicture(*model));
    if (layer.isNull())
        return;
    // Where the placement reads few of the layer's pixels, the picture beneath need not write the others.
    ShrunkLayerReads reads;
    const bool shrunk = shrunkLayerReadsOnDevice(layer, list, &reads);
    if (shrunk)
        layer.context()->writeOnlyRowsRead(reads.rows);
    layer.drawModel(model);
    layer.finish();

    QImage& image = layer.image();
    const int width = image.width();
    const int height = image.height();
    if (shrunk) {
        for (const LineRun& rows : reads.rows) {
            for (int y = rows.first; y < rows.end; ++y) {
                auto* row = reinterpret_cast<RGBA*>(image.scanLine(y));
                for (const LineRun& columns : reads.columns)
                    operation(row, columns.first, columns.end, y);
            }
        }
    } else {
        for (int y = 0; y < height; ++y) {
            if (auto* row = reinterpret_cast<RGBA*>(image.scanLine(y)))
                operation(row, 0, width, y);
        }
    }
    placeLayer(layer, list);
}

void QPainterGraphicsContext::colorMultiplied(ImageModelPtr model, float red, float green, float blue, float alpha,
                                              const TransformAndClipList& list)
{
    pixelOperation(model, ColorMultipliedOperation{red, green, blue, alpha}, list);
}

void QPainterGraphicsContext::brightnessContrast(ImageModelPtr model, float brightness, float contrast,
                                                 const TransformAndClipList& list)
{
    pixelOperation(model, BrightnessContrastOperation{brightness, contrast}, list);
}

void QPainterGraphicsContext::monochrome(ImageModelPtr model, const Graphics::Color& color, float strength,
                                         const TransformAndClipList& list)
{
    const MonochromeOperation operation(color, strength);
    pixelRowOperation(
        model, [&operation](RGBA* row, int first, int end, int) { operation.applyToRow(row + first, end - first); },
        list);
}

void QPainterGraphicsContext::gammaAdjust(ImageModelPtr model, float gamma, const TransformAndClipList& list)
{
    pixelOperation(model, GammaAdjustOperation{gamma}, list);
}

void QPainterGraphicsContext::colorMatrix(ImageModelPtr model, const std::vector<float>& red,
                                          const std::vector<float>& green, const std::vector<float>& blue,
                                          const std::vector<float>& alpha, const std::vector<float>& offsets,
                                          const TransformAndClipList& list)
{
    pixelOperation(model, ColorMatrixOperation(red, green, blue, alpha, offsets), list);
}

} // namespace Orbel::Imaging
