#pragma once
// The only maker of image models. Each builder returns a new model of one class with exactly its
// arguments: no builder simplifies (an identity transform, a full crop or an alpha of 1 still make their
// node), and none returns its input. Process-wide; the builders keep no state, so any thread may call them.
#include "Imaging/Painter/GraphicsTypes.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/String.h"

#include <boost/shared_ptr.hpp>

namespace Orbel::Foundation {
class Data;
class Properties;
class URL;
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
class GraphicsContext;
class Image;
class ImageModel;
class ImageModelCache;
class ImageModelCacheSignature;
class ImageProxy;
struct Shadow;

class ImageModelFactory {
public:
    using ImageModelPtr = boost::shared_ptr<ImageModel>;

    static ImageModelFactory* instance();

    // Sources.
    ImageModelPtr imageModelFromBitmapSource(boost::shared_ptr<BitmapSource> source);
    ImageModelPtr imageModelFromImage(boost::shared_ptr<Image> image);
    // Null for a null proxy.
    ImageModelPtr imageModelFromImageProxy(boost::shared_ptr<ImageProxy> proxy);
    // Null when the bytes do not decode as an image.
    ImageModelPtr imageModelFromData(const Foundation::Data& data);
    // Always null.
    ImageModelPtr thumbnailImageModel(const Foundation::URL& url, unsigned int size);
    ImageModelPtr nullImageModelWithSize(const geometry::Size& size);

    // Shapes and gradients.
    ImageModelPtr imageModelWithColor(const geometry::Rectangle& rectangle, const geometry::Size& size,
                                      const Graphics::Color& color, CompositionMode mode);
    ImageModelPtr imageModelWithShape(const Graphics::BezierPath& path, const geometry::Size& size,
                                      const Graphics::Color& color);
    // A white shape over a transparent canvas of the size.
    ImageModelPtr imageModelMaskWithShape(const Graphics::BezierPath& path, const geometry::Size& size);
    ImageModelPtr imageModelWithGenerator(const geometry::Size& size, PixelGenerator generator,
                                          ImageModelCacheSignature signature);
    ImageModelPtr imageModelWithLinearGradient(const geometry::Point& start, const geometry::Point& end,
                                               const geometry::Size& size, const GradientStops& stops);
    // Stops (0, first colour) and (1, second colour).
    ImageModelPtr imageModelWithLinearGradient(const geometry::Point& start, const geometry::Point& end,
                                               const geometry::Size& size, const Graphics::Color& startColor,
                                               const Graphics::Color& endColor);
    ImageModelPtr imageModelWithRadialGradient(const geometry::Point& center, float startRadius, float endRadius,
                                               const geometry::Size& size, const Graphics::Color& startColor,
                                               const Graphics::Color& endColor);

    // Combinations.
    ImageModelPtr imageModelCompositedOver(ImageModelPtr foreground, ImageModelPtr background, CompositionMode mode);
    ImageModelPtr imageModelAddedTo(ImageModelPtr foreground, ImageModelPtr background);
    ImageModelPtr imageModelMultipliedBy(ImageModelPtr foreground, ImageModelPtr background);
    // Note the order: the mask comes second here but is the blend's third input.
    ImageModelPtr imageModelBlendedWithMask(ImageModelPtr foreground, ImageModelPtr mask, ImageModelPtr background);
    ImageModelPtr dissolveTransition(ImageModelPtr from, ImageModelPtr to, float weight);
    // The plug-in registered under the identifier, else a dissolve with the progress as its weight.
    ImageModelPtr transitionWithIdentifier(ImageModelPtr from, ImageModelPtr to, float progress,
                                           Foundation::String identifier, const Foundation::Properties& properties);

    // Geometry.
    ImageModelPtr imageModelTransformedBy(ImageModelPtr model, const geometry::AffineTransform& transform);
    ImageModelPtr imageModelCroppedBy(ImageModelPtr model, geometry::Rectangle rectangle);
    ImageModelPtr imageModelClippedBy(ImageModelPtr model, const Graphics::BezierPath& path);
    ImageModelPtr imageModelLanczosScaledBy(ImageModelPtr model, float factor);

    // Colours and pixels.
    ImageModelPtr imageModelPixelOperation(ImageModelPtr model, PixelOperationFunction operation,
                                           ImageModelCacheSignature signature);
    ImageModelPtr imageModelColorMultipliedBy(ImageModelPtr model, float red, float green, float blue, float alpha);
    ImageModelPtr imageModelBrightnessContrast(ImageModelPtr model, float brightness, float contrast);
    ImageModelPtr imageModelMonochrome(ImageModelPtr model, const Graphics::Color& color, float strength);
    ImageModelPtr imageModelGammaAdjust(ImageModelPtr model, float gamma);
    ImageModelPtr imageModelColorMatrix(ImageModelPtr model, const std::vector<float>& red,
                                        const std::vector<float>& green, const std::vector<float>& blue,
                                        const std::vector<float>& alpha, const std::vector<float>& offsets);
    ImageModelPtr imageModelWithAlpha(ImageModelPtr model, float alpha);
    ImageModelPtr imageModelWithHueAdjustedByAngle(ImageModelPtr model, float radians);
    ImageModelPtr maskInvertedImageModel(ImageModelPtr model);
    ImageModelPtr colorInvertedImageModel(ImageModelPtr model);
    ImageModelPtr imageModelGaussianBlurredByRadius(ImageModelPtr model, float radius);
    // The separable blur: sigma radius, no check of the radius.
    ImageModelPtr imageModelGaussian2BlurredByRadius(ImageModelPtr model, float radius);
    // The same blur where it only keeps the detail of a shrunk drawing from flickering: folded into the
    // drawing's resampling where the context can, within a level of the blurred copy (Gaussian2ImageModel).
    ImageModelPtr imageModelGaussian2BlurredForShrinking(ImageModelPtr model, float radius);
    ImageModelPtr imageModelPixelate(ImageModelPtr model, float scale);

    // Content that is not a bitmap.
    ImageModelPtr imageModelFromDrawingList(const std::list<DrawingListEntry>& entries, const geometry::Size& size);
    ImageModelPtr imageModelFromSVG(const Foundation::Data& document, const geometry::Size& size,
                                    const geometry::AffineTransform& transform);
    // `reach`: see GraphicsContext::drawText.
    ImageModelPtr imageModelFromText(const Graphics::AttributedString& text, const geometry::Size& size,
                                     const geometry::Point& point, boost::shared_ptr<Shadow> shadow,
                                     const geometry::Rectangle& reach = {});

    // Rendering.
    ImageModelPtr imageModelCached(ImageModelPtr model, boost::shared_ptr<ImageModelCache> cache);
    // The model rendered to one bitmap, placed where the model's extent lies (rounded outward).
    ImageModelPtr flattenedImageModelFromImageModel(ImageModelPtr model);
    // The model's image encoded by Qt's writer in the named format; the options are not read.
    Foundation::Data imageModelInImageFormat(ImageModelPtr model, const Foundation::String& format,
                                             const Foundation::Properties& options);
    // Draws the model into the context with an empty list.
    void drawImageModel(ImageModelPtr model, boost::shared_ptr<GraphicsContext> context);

private:
    ImageModelFactory() = default;
};

} // namespace Orbel::Imaging
