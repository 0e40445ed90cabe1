#pragma once
// The drawing interface of the image graph. A model never draws with a platform API: it asks the context
// to perform its one operation, handing over its inputs, its parameters and the placements and clips
// collected above it. The colour and compositing operations (invert to pixelOperation) fail in this base,
// so a context may leave them out; every other operation must be provided.
// Contexts are always owned by a boost::shared_ptr (operations hand shared_from_this() on).
// Thread contract: one drawing thread per context.
#include "Imaging/Painter/GraphicsTypes.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>

#include <vector>

namespace Orbel::Foundation {
class Data;
class String;
} // namespace Orbel::Foundation

namespace Orbel::geometry {
class AffineTransform;
}

namespace Orbel::Graphics {
class AttributedString;
class BezierPath;
} // namespace Orbel::Graphics

namespace Orbel::Imaging {

class BitmapSource;
class DrawingListEntry;
class ImageModel;
struct Shadow;

class GraphicsContext : public boost::enable_shared_from_this<GraphicsContext> {
public:
    using ImageModelPtr = boost::shared_ptr<ImageModel>;

    virtual ~GraphicsContext();

    virtual void clearCaches();
    virtual void beginDrawing(geometry::Rectangle drawingRect);
    virtual void endDrawing();

    virtual void empty(const geometry::Size& size) = 0;
    virtual void crop(ImageModelPtr model, const geometry::Rectangle& rectangle, const TransformAndClipList& list) = 0;
    virtual void clip(ImageModelPtr model, const Graphics::BezierPath& path, const TransformAndClipList& list) = 0;
    virtual void transform(ImageModelPtr model, const geometry::AffineTransform& transform,
                           const TransformAndClipList& list) = 0;
    // The last argument is the calling model's extent size.
    virtual void fillBezierPath(const Graphics::BezierPath& path, const Graphics::Color& color, CompositionMode mode,
                                const TransformAndClipList& list, const geometry::Size& size) = 0;
    virtual void linearGradientFillBezierPath(geometry::Point start, geometry::Point end, const GradientStops& stops,
                                              CompositionMode mode, const TransformAndClipList& list,
                                              const geometry::Size& size) = 0;

    virtual void invert(ImageModelPtr model, const TransformAndClipList& list);
    virtual void multiply(ImageModelPtr foreground, ImageModelPtr background, const TransformAndClipList& list);
    virtual void add(ImageModelPtr foreground, ImageModelPtr background, const TransformAndClipList& list);
    virtual void blend(ImageModelPtr foreground, ImageModelPtr background, ImageModelPtr mask,
                       const TransformAndClipList& list);
    virtual void composited(ImageModelPtr foreground, ImageModelPtr background, CompositionMode mode,
                            const TransformAndClipList& list);
    virtual void alpha(ImageModelPtr model, float alpha, const TransformAndClipList& list);
    virtual void colorMultiplied(ImageModelPtr model, float red, float green, float blue, float alpha,
                                 const TransformAndClipList& list);
    virtual void brightnessContrast(ImageModelPtr model, float brightness, float contrast,
                                    const TransformAndClipList& list);
    virtual void monochrome(ImageModelPtr model, const Graphics::Color& color, float strength,
                            const TransformAndClipList& list);
    virtual void gammaAdjust(ImageModelPtr model, float gamma, const TransformAndClipList& list);
    virtual void colorMatrix(ImageModelPtr model, const std::vector<float>& red, const std::vector<float>& green,
                             const std::vector<float>& blue, const std::vector<float>& alpha,
                             const std::vector<float>& offsets, const TransformAndClipList& list);
    virtual void pixelate(ImageModelPtr model, float scale, const TransformAndClipList& list);
    virtual void pixelOperation(ImageModelPtr model, PixelOperationFunction operation,
                                const TransformAndClipList& list);

    virtual void drawImageModel(ImageModelPtr model) = 0;
    virtual ImageModelPtr flattenImageModel(ImageModelPtr model) = 0;
    virtual void drawSVG(const Foundation::Data& document, const Foundation::String& contentType,
                         const geometry::AffineTransform& transform, const TransformAndClipList& list,
                         const geometry::Size& size) = 0;
    // `reach` is the part of the canvas's plane the text may show in, beyond the canvas where the drawing is
    // shrunk afterwards; an empty one is the canvas.
    virtual void drawText(const Graphics::AttributedString& text, const geometry::Size& canvasSize,
                          const geometry::Point& origin, boost::shared_ptr<Shadow> shadow,
                          const TransformAndClipList& list, const geometry::Size& size,
                          const geometry::Rectangle& reach) = 0;
    virtual void drawImageModelDrawingList(const std::list<DrawingListEntry>& entries, const geometry::Size& size,
                                           const TransformAndClipList& list) = 0;
    // The weight is the share of `to` in the mix: 0 shows `from`, 1 shows `to`.
    virtual void drawDissolveTransition(ImageModelPtr from, ImageModelPtr to, const TransformAndClipList& list,
                                        float weight) = 0;
    virtual void drawBitmapSource(boost::shared_ptr<BitmapSource> source, const TransformAndClipList& list) = 0;
    // The source blurred by a separable kernel (one row of fixed-point weights, odd in number, applied across
    // then down with edges mirrored, as ImageModel_Convolution's separable passes blur) drawn as
    // drawBitmapSource would draw that blurred copy, within a level of it, without making the copy. False,
    // drawing nothing, where the context cannot (this base never can): the caller blurs a copy.
    virtual bool drawBlurredBitmapSource(boost::shared_ptr<BitmapSource> source, const std::vector<int>& kernel,
                                         const TransformAndClipList& list);

    const geometry::Rectangle& drawingRect() const { return m_drawing_rect; }

protected:
    GraphicsContext();

    // Set by every beginDrawing.
    geometry::Rectangle m_drawing_rect;
};

} // namespace Orbel::Imaging
