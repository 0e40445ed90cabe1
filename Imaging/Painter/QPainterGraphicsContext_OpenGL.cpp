// The painter context's OpenGL paths: 3-D drawing lists rendered in a pixel buffer, and bitmaps drawn as
// reduced, tiled textures on OpenGL paint engines.
#include "Imaging/Painter/QPainterGraphicsContext.h"

#include "Imaging/Images/BitmapTextureTiles.h"
#include "Imaging/Images/GLTextureLimits.h"
#include "Imaging/Images/Image.h"
#include "Imaging/Images/ImageBitmapSource.h"
#include "Imaging/Models/DrawingListRenderer.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/PixelBufferFactory.h"
#include "Imaging/Painter/OpenGLDrawingListScene.h"
#include "Imaging/Painter/OpenGLLayerMix.h"
#include "Imaging/Painter/PainterLayer.h"
#include "Imaging/Painter/PainterSupport.h"
#include "Imaging/Painter/TransformAndClipPlacement.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/TransformAndClip.h"
#include "Platform/GL/PixelBuffer.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>

namespace Orbel::Imaging {

namespace {

// Larger canvases than any OpenGL buffer can be are refused before their size becomes an int.
constexpr double kLargestBufferSide = 1 << 16;

} // namespace

void QPainterGraphicsContext::drawImageModelDrawingList(const std::list<DrawingListEntry>& entries,
                                                        const geometry::Size& size, const TransformAndClipList& list)
{
    // The buffer is one pixel wider and higher than the canvas.
    const double width = double(size.width) + 1;
    const double height = double(size.height) + 1;
    if (!(width >= 1 && height >= 1 && width <= kLargestBufferSide && height <= kLargestBufferSide))
        return;
    // On the OpenGL engine, drawn on the painter's own context where it can be.
    if (!m_clear_pending && !m_opening_picture_probe) {
        const TransformAndClipPlacement placement = placementOfList(list);
        const QTransform toDevice = getQTransform(placement.transform) * m_painter->combinedTransform();
        QRectF deviceClip;
        if (rectangularDeviceClip(placement, &deviceClip) && isDrawableTransform(toDevice)
            && drawDrawingListInFramebuffers(*m_painter, entries, QSize(int(width), int(height)), toDevice, deviceClip))
            return;
    }
    QImage result;
    {
        const std::shared_ptr<PixelBuffer> buffer =
            PixelBufferFactory::instance()->makePixelBuffer(int(width), int(height));
        result = renderDrawingList(*buffer, entries);
    }
    // Read back bottom row first, as the model's y axis and the canvas's rows run.
    drawImage(result, QRectF(0, 0, size.width, size.height), list, false);
}

bool QPainterGraphicsContext::drawBitmapSourceAsTextures(const ImageBitmapSource& source,
                                                         const TransformAndClipList& list, double pixelScale)
{
    const int tileSize = GetMaxHardwareTextureRectangleSize() / 2;
    if (tileSize < 1)
        return false;
    const unsigned int factor = textureReductionFactor(pixelScale);
    const int width = int(unsigned(source.pixelsWide()) / factor);
    const int height = int(unsigned(source.pixelsHigh()) / factor);
    if (width <= 0 || height <= 0)
        return true;
    // Unreduced, the bitmap's own image: a copy would cost a photo's size in memory and time on its first frame.
    const boost::shared_ptr<Image> reduced =
        factor == 1 ? source.image() : source.copy(0, 0, unsigned(width), unsigned(height), factor);
    if (!reduced || getQImage(reduced).isNull())
        return true;
    const QImage& pixels = getQImage(reduced);

    for (const BitmapTextureTile& tile : bitmapTextureTiles(width, height, tileSize)) {
        TransformAndClipList placed(list);
        geometry::AffineTransform toTile;
        toTile.scale(factor, factor, 1);
        toTile.translate(tile.x, tile.bottom, 0);
        placed.emplace_back(toTile);
        // A single tile is the cached reduced copy itself, so the paint engine can keep its texture.
        const bool whole = tile.columns == pixels.width() && tile.rows == pixels.height();
        const QImage piece = whole ? pixels : pixels.copy(tile.x, tile.y, tile.columns, tile.rows);
        drawImage(piece, QRectF(0, 0, tile.columns, tile.rows), placed, true);
    }
    return true;
}

// Each picture is drawn straight onto a framebuffer standing for the device, through the list, so the
// mix needs no resampling when it is placed.
bool QPainterGraphicsContext::drawDissolveInFramebuffers(const ImageModelPtr& from, const ImageModelPtr& to,
                                                         const LayerBounds& bounds, const TransformAndClipList& list,
                                                         float weight)
{
    const QPaintEngine* engine = m_painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::OpenGL2 || bounds.width <= 0 || bounds.height <= 0
        || !bounds.hasOrigin || !prefersFramebufferDissolves(*m_painter))
        return false;
    const QTransform toDevice = getQTransform(placementOfList(list).transform) * m_painter->combinedTransform();
    if (!isDrawableTransform(toDevice) || toDevice.type() == QTransform::TxProject)
        return false;
    const QRectF area = toDevice.mapRect(QRectF(bounds.x, bounds.y, bounds.width, bounds.height));
    const auto drawing = [&list](const ImageModelPtr& model) {
        return [&list, model](QPainter& painter) {
            const boost::shared_ptr<QPainterGraphicsContext> context(new QPainterGraphicsContext(&painter));
            model->drawToGraphicsContext(context, list);
        };
    };
    return mixLayersInFramebuffers(*m_painter, area, drawing(from), drawing(to), weight);
}

} // namespace Orbel::Imaging
