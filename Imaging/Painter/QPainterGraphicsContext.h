#pragma once
// The drawing back end of the image graph: every operation realised on a caller-owned, active QPainter,
// directly where Qt can, else by rendering inputs into temporary images (layers) and compositing those.
// The painter must outlive the context; the context leaves the painter's transform, clip, composition mode
// and opacity as it found them. Made for one drawing (a paint event, a frame, a layer); holds no caches.
// Thread contract: one thread at a time per context and painter.
#include "Imaging/Painter/GraphicsContext.h"
#include "Imaging/Painter/ShrunkLayerReads.h"

#include <QPainterPath>
#include <QRect>
#include <QRectF>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPainter;

class QImage;
class QPoint;
class QRectF;
class QTransform;

namespace Orbel::Imaging {

class ImageBitmapSource;
class PainterLayer;
struct LayerBounds;
struct TransformAndClipPlacement;

class QPainterGraphicsContext : public GraphicsContext {
public:
    // The drawing rectangle starts as the painter's viewport.
    explicit QPainterGraphicsContext(QPainter* painter);
    ~QPainterGraphicsContext() override;

    void empty(const geometry::Size& size) override;
    void crop(ImageModelPtr model, const geometry::Rectangle& rectangle, const TransformAndClipList& list) override;
    void clip(ImageModelPtr model, const Graphics::BezierPath& path, const TransformAndClipList& list) override;
    void transform(ImageModelPtr model, const geometry::AffineTransform& transform,
                   const TransformAndClipList& list) override;

    // Fills (QPainterGraphicsContext_Compositing.cpp). Nothing farther than 16000 units from the origin of
    // the painter's user space is filled; an empty path fills the whole clipped plane.
    void fillBezierPath(const Graphics::BezierPath& path, const Graphics::Color& color, CompositionMode mode,
                        const TransformAndClipList& list, const geometry::Size& size) override;
    void linearGradientFillBezierPath(geometry::Point start, geometry::Point end, const GradientStops& stops,
                                      CompositionMode mode, const TransformAndClipList& list,
                                      const geometry::Size& size) override;

    // Composites and colour operations (QPainterGraphicsContext_Compositing.cpp; the dissolve in
    // QPainterGraphicsContext_Dissolve.cpp).
    void invert(ImageModelPtr model, const TransformAndClipList& list) override;
    void multiply(ImageModelPtr foreground, ImageModelPtr background, const TransformAndClipList& list) override;
    void add(ImageModelPtr foreground, ImageModelPtr background, const TransformAndClipList& list) override;
    void blend(ImageModelPtr foreground, ImageModelPtr background, ImageModelPtr mask,
               const TransformAndClipList& list) override;
    void composited(ImageModelPtr foreground, ImageModelPtr background, CompositionMode mode,
                    const TransformAndClipList& list) override;
    void alpha(ImageModelPtr model, float alpha, const TransformAndClipList& list) override;
    void colorMultiplied(ImageModelPtr model, float red, float green, float blue, float alpha,
                         const TransformAndClipList& list) override;
    void brightnessContrast(ImageModelPtr model, float brightness, float contrast,
                            const TransformAndClipList& list) override;
    void monochrome(ImageModelPtr model, const Graphics::Color& color, float strength,
                    const TransformAndClipList& list) override;
    void gammaAdjust(ImageModelPtr model, float gamma, const TransformAndClipList& list) override;
    void colorMatrix(ImageModelPtr model, const std::vector<float>& red, const std::vector<float>& green,
                     const std::vector<float>& blue, const std::vector<float>& alpha, const std::vector<float>& offsets,
                     const TransformAndClipList& list) override;
    void pixelate(ImageModelPtr model, float scale, const TransformAndClipList& list) override;
    // The operation runs on the calling thread over a straight-alpha layer, row 0 first, each row from x = 0;
    // x and y count from the corner of the model's extent rounded outward. Under a strong shrink onto a raster
    // image it runs only on the pixels the shrink reads (the same picture, far fewer calls).
    void pixelOperation(ImageModelPtr model, PixelOperationFunction operation,
                        const TransformAndClipList& list) override;

    // A clear left to the first drawing and not taken by it (the model drew nothing) is done after it.
    void drawImageModel(ImageModelPtr model) override;
    // The model itself.
    ImageModelPtr flattenImageModel(ImageModelPtr model) override;

    // Bitmaps, text and SVG (QPainterGraphicsContext_Content.cpp).
    void drawSVG(const Foundation::Data& document, const Foundation::String& contentType,
                 const geometry::AffineTransform& transform, const TransformAndClipList& list,
                 const geometry::Size& size) override;
    void drawText(const Graphics::AttributedString& text, const geometry::Size& canvasSize,
                  const geometry::Point& origin, boost::shared_ptr<Shadow> shadow, const TransformAndClipList& list,
                  const geometry::Size& size, const geometry::Rectangle& reach) override;
    // OpenGL paths (QPainterGraphicsContext_OpenGL.cpp). The list is rendered in the pixel buffer of
    // the size's canvas and placed over (0, 0, size); where no buffer can draw, nothing is drawn. The
    // OpenGL context current before (a widget's in its paint) is current again afterwards.
    void drawImageModelDrawingList(const std::list<DrawingListEntry>& entries, const geometry::Size& size,
                                   const TransformAndClipList& list) override;
    void drawDissolveTransition(ImageModelPtr from, ImageModelPtr to, const TransformAndClipList& list,
                                float weight) override;
    // The W x H bitmap covers the model rectangle (0, 0, W, H), top row at y = H. Only the visible part is
    // drawn; a placement that collapses the bitmap (scale 0) or is not finite draws nothing.
    void drawBitmapSource(boost::shared_ptr<BitmapSource> source, const TransformAndClipList& list) override;
    // Only where the raster painter's drawing of the blurred copy would go through drawImageThroughScale
    // and the blur folds into that resampling (drawBlurredScaledOpaqueImage), or where the bitmap covers
    // only part of such a clip: the pixels it covers whole folded, the rest drawn from a blurred copy of
    // only the source pixels they read (BlurredImageEdges.h), or where the painter's transform turns or
    // shears the bitmap: the blur folded into an upright image, shrunk as far as the blur allows, drawn
    // through the rest of the transform (TurnedBlurredImage.h).
    bool drawBlurredBitmapSource(boost::shared_ptr<BitmapSource> source, const std::vector<int>& kernel,
                                 const TransformAndClipList& list) override;

    // Draws the part `rect` of the image at `rect` through the list, under the painter's composition mode
    // and opacity. With flip, the image's top row lands at the rectangle's largest y (images stored top row
    // first whose content is in the models' y-up coordinates).
    void drawImage(const QImage& image, const QRectF& rect, const TransformAndClipList& list, bool flip);

    QPainter* painter() const { return m_painter; }

    // The painter's image holds no pixels yet and the model to be drawn opens with a colour fill or a picture
    // (opensWithFillOrPicture): a fill clears the image first, or stands for the clear where it replaces
    // every pixel, and is itself left to the next drawing then; a picture that covers a rectangle of pixels
    // opaquely clears (or fills) only the rest, else all first. Any other drawing clears or fills all first.
    void leaveClearToFirstDrawing()
    {
        m_clear_pending = true;
        m_clear_word = 0;
    }
    // Only these rows of the painter's image are read once it is drawn (a layer placed through a strong
    // shrink): a picture drawn through the scale writes no others, which are left as they are.
    void writeOnlyRowsRead(std::vector<LineRun> rows)
    {
        m_rows_read = std::move(rows);
        m_only_rows_read = true;
    }
    // Where the image holds only the picture that took the pending clear, stored opaque over `cover` (device
    // pixels, not empty), and transparent black elsewhere.
    bool openingPictureCover(QRect* cover) const;

private:
    // The painter's image set to the pending word (transparent black, or the colour of an opening fill of
    // every pixel), but for `kept`.
    void clearImage(const QRect& kept);
    void clearImage();
    // A pending clear or fill done before a drawing that does not take it; false in a probe (which then
    // draws nothing).
    bool settlePendingClear();
    // The rows a drawing through the scale writes: writeOnlyRowsRead's, else null (all).
    const std::vector<LineRun>* rowsWritten() const { return m_only_rows_read ? &m_rows_read : nullptr; }
    // drawImage, with a blur kernel drawn only through drawImageThroughScale: false where that refuses.
    bool drawImageOf(const QImage& image, const QRectF& rect, const TransformAndClipList& list, bool flip,
                     const std::vector<int>* blurKernel);
    // The part of the bitmap of that size the list's placement and clips show, in its own pixels, and the
    // length of one of its pixels in the painter's space; false where the placement draws nothing.
    static bool visibleBitmapArea(int width, int height, const TransformAndClipList& list, QRectF* area,
                                  double* pixelScale);
    // The device's pixels inside the bounds of the painter's clip and of those paths (in its space as it is).
    QRectF deviceBoundsInside(const std::vector<QPainterPath>& clips) const;
    // A cleared layer of those bounds with the painter's render hints and the model drawn into it.
    std::unique_ptr<PainterLayer> renderLayer(const LayerBounds& bounds, int qtImageFormat,
                                              const ImageModelPtr& model) const;
    // pixelOperation's layer handed over by runs of a row: (row, first, end, y) for the pixels [first, end)
    // of row y. Every pixel, row by row, unless the layer is placed through a strong shrink on a raster
    // image: then only those the placement can read (shrunkLayerReadsOnDevice).
    void pixelRowOperation(const ImageModelPtr& model, const std::function<void(RGBA*, int, int, int)>& operation,
                           const TransformAndClipList& list);
    // The whole layer through the list, shifted to the layer's origin when it has one; flip off.
    void placeLayer(const PainterLayer& layer, const TransformAndClipList& list);
    // alpha of a text model drawn without a layer where that gives the same pixels; false where it drew nothing.
    bool drawTextAtOpacity(const ImageModelPtr& model, float alpha, const TransformAndClipList& list);
    // The layer's pixels that placeLayer can read, where they are a small part of it: placed through a strong
    // shrink onto a raster image that Qt's engine draws into (not straight ARGB32, where the painter's own
    // scaled drawing looks at the opacity of every pixel between those it reads). False elsewhere.
    bool shrunkLayerReadsOnDevice(const PainterLayer& layer, const TransformAndClipList& list,
                                  ShrunkLayerReads* reads) const;
    // The device rectangle the placement's clips amount to; false unless they are axis-aligned rectangles
    // on a painter with no clip of its own.
    bool rectangularDeviceClip(const TransformAndClipPlacement& placement, QRectF* clip) const;
    // The dissolve's finished layers mixed straight into the painter's raster image where the layers land
    // on it by whole pixels, in place of a mixed layer drawn over it; false, drawing nothing, elsewhere.
    bool mixLayersOntoDevice(const PainterLayer& from, const PainterLayer& to, const TransformAndClipList& list,
                             float weight);
    // The device pixels a layer placed through the list lands on, by a whole-pixel move of `offset`, on the
    // raster painter's image at full opacity in source-over; false elsewhere.
    bool layerAreaOnDevice(const LayerBounds& bounds, const TransformAndClipList& list, QRect* area,
                           QPoint* offset) const;
    // The dissolve onto an image that holds nothing yet (its clear pending) where `to` is one opaque picture
    // in its layer (drawn into `toLayer` here) and `from` one opaque picture over the same pixels: `from` drawn
    // straight into the image, `to`'s layer mixed into it at the weight, the pending clear or fill around
    // them; the pixels of the layers' mix. False anywhere else, the image's clear still pending: it writes
    // over whatever the probe of `from` wrote.
    bool dissolveOntoPendingImage(const ImageModelPtr& from, const ImageModelPtr& to, const LayerBounds& bounds,
                                  const TransformAndClipList& list, float weight,
                                  std::unique_ptr<PainterLayer>& toLayer);
    LayerBounds drawingRectangleBounds() const;
    // The bounds of a layer to be placed through the list, cut to what the painter's device can show of
    // it: a picture placed far away or scaled up enormously never asks for more than the destination holds.
    LayerBounds visibleLayerBounds(const LayerBounds& bounds, const TransformAndClipList& list) const;
    // Multiply and add: the foreground's layer with the background's layer drawn onto it in the mode.
    void combineLayers(const ImageModelPtr& foreground, const ImageModelPtr& background, int qtMode,
                       const TransformAndClipList& list);

    // The texture path for OpenGL paint engines (QPainterGraphicsContext_OpenGL.cpp): the bitmap reduced
    // by a power of two matching its scale, in tiles of half the current context's texture limit. Returns
    // false when it did not draw (no current OpenGL context: the raster path then draws). `pixelScale` is the length of one bitmap pixel in the painter's space (finite and positive).
    bool drawBitmapSourceAsTextures(const ImageBitmapSource& source, const TransformAndClipList& list,
                                    double pixelScale);

    // The dissolve of the layer bounds mixed in framebuffer objects on OpenGL paint engines
    // (QPainterGraphicsContext_OpenGL.cpp); false, drawing nothing, where the painter does not allow it.
    bool drawDissolveInFramebuffers(const ImageModelPtr& from, const ImageModelPtr& to, const LayerBounds& bounds,
                                    const TransformAndClipList& list, float weight);

    QPainter* m_painter;
    bool m_clear_pending = false;
    // What the pending clear writes: 0, or the word of an opening fill that replaced every pixel.
    std::uint32_t m_clear_word = 0;
    // The pixels the opening picture replaced where nothing else was drawn since (empty: none).
    QRect m_opening_cover;
    // A probe draws its opening picture where it is stored opaque through the scale over a whole-pixel clip
    // (drawImageThroughScale), and nothing else: no clear, no other drawing.
    bool m_opening_picture_probe = false;
    // writeOnlyRowsRead's rows, where set.
    std::vector<LineRun> m_rows_read;
    bool m_only_rows_read = false;
};

boost::shared_ptr<GraphicsContext> makeGraphicsContextForQPainter(QPainter* painter);
// The painter of a painter context, else null.
QPainter* getQPainter(const boost::shared_ptr<GraphicsContext>& context);
// Draws the model through a new context on the active painter, `rect` being the drawing rectangle. Nothing
// clips to `rect`: the painter's own clip and device bound the drawing.
void drawImageModel(QPainter& painter, boost::shared_ptr<ImageModel> model, const geometry::Rectangle& rect);
// drawImageModel onto a painter's image not yet cleared, for a model that opens with a colour fill or a
// picture (opensWithFillOrPicture).
void drawImageModelUncleared(QPainter& painter, boost::shared_ptr<ImageModel> model, const geometry::Rectangle& rect);

} // namespace Orbel::Imaging
