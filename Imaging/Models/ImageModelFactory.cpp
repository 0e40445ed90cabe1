/*
 * Builds the nodes of image model graphs: a builder allocates a node, hands it its inputs and
 * returns it in a shared pointer, so a graph grows from its sources upwards. Some builders are
 * short forms of others: an image is first wrapped as a bitmap source, two colours become a list
 * of stops, and a mask is composed from two shapes. A null proxy, undecodable data and any
 * thumbnail request yield a null pointer, which callers must test before using the result. Drawing
 * enters a graph at its top node.
 */
#include "Imaging/Models/ImageModelFactory.h"

#include "Imaging/Images/ImageBitmapSource.h"
#include "Imaging/Loading/ImageProxyImageModel.h"
#include "Imaging/Models/BitmapSourceImageModel.h"
#include "Imaging/Models/ConstantShapeImageModel.h"
#include "Imaging/Models/GeneratedImageModel.h"
#include "Imaging/Models/GeometricImageModels.h"
#include "Imaging/Models/GradientImageModels.h"
#include "Imaging/Models/NullImageModel.h"
#include "Imaging/Painter/GraphicsContext.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/TransformAndClip.h"

#include <mutex>

namespace Orbel::Imaging {

using ImageModelPtr = ImageModelFactory::ImageModelPtr;

ImageModelFactory* ImageModelFactory::instance()
{
    // Racing first calls construct one factory between them. call_once also makes the pointer
    // written by the winner visible to every caller that returns from it, so the plain read below
    // needs no lock.
    static std::once_flag once;
    // The object is never deleted here, so the pointer stays valid for code that runs during
    // static destruction.
    static ImageModelFactory* factory = nullptr;
    std::call_once(once, [] { factory = new ImageModelFactory(); });
    return factory;
}

ImageModelPtr ImageModelFactory::imageModelFromBitmapSource(boost::shared_ptr<BitmapSource> source)
{
    return ImageModelPtr(new BitmapSourceImageModel(source));
}

ImageModelPtr ImageModelFactory::imageModelFromImage(boost::shared_ptr<Image> image)
{
    // Every call makes a new source object, so two models of the same image do not share one. That
    // matters wherever sources are compared by address, as ImageModelCacheBitmapValue does.
    return imageModelFromBitmapSource(boost::shared_ptr<BitmapSource>(new ImageBitmapSource(image)));
}

ImageModelPtr ImageModelFactory::imageModelFromImageProxy(boost::shared_ptr<ImageProxy> proxy)
{
    // Tested before allocation, so a missing proxy gives no model instead of a node with nothing
    // behind it.
    if (!proxy)
        return ImageModelPtr();
    return ImageModelPtr(new ImageProxyImageModel(proxy));
}

ImageModelPtr ImageModelFactory::imageModelFromData(const Foundation::Data& data)
{
    // Kept as the concrete type because the check below asks it for its bitmap source; the return
    // converts it to the base pointer.
    const boost::shared_ptr<DataImageModel> model(new DataImageModel(data));
    // Without a source the model is released when the local pointer goes out of scope.
    if (!model->bitmapSource())
        return ImageModelPtr();
    return model;
}

ImageModelPtr ImageModelFactory::thumbnailImageModel(const Foundation::URL&, unsigned int)
{
    // Both arguments are ignored, so the result is the same for every URL and size.
    return ImageModelPtr();
}

ImageModelPtr ImageModelFactory::nullImageModelWithSize(const geometry::Size& size)
{
    return ImageModelPtr(new NullImageModel(size));
}

ImageModelPtr ImageModelFactory::imageModelWithColor(const geometry::Rectangle& rectangle, const geometry::Size& size,
                                                     const Graphics::Color& color, CompositionMode mode)
{
    // The rectangle becomes a path, so plain fills and arbitrary shapes share one model class.
    // Unlike imageModelWithShape, the composition mode is the caller's choice.
    return ImageModelPtr(
        new ConstantShapeImageModel(Graphics::BezierPath::fromRectangle(rectangle), size, color, mode));
}

ImageModelPtr ImageModelFactory::imageModelWithShape(const Graphics::BezierPath& path, const geometry::Size& size,
                                                     const Graphics::Color& color)
{
    return ImageModelPtr(new ConstantShapeImageModel(path, size, color, CompositionModeSourceOver));
}

ImageModelPtr ImageModelFactory::imageModelMaskWithShape(const Graphics::BezierPath& path, const geometry::Size& size)
{
    // The canvas has an empty path and a transparent colour, and takes the same size as the shape.
    const ImageModelPtr canvas = imageModelWithShape(Graphics::BezierPath(), size, Graphics::Color::transparentWhite());
    const ImageModelPtr shape = imageModelWithShape(path, size, Graphics::Color::white());
    // The foreground comes first, so the white shape lies over the canvas. The result is a graph
    // of three nodes, with the composite on top.
    return imageModelCompositedOver(shape, canvas, CompositionModeSourceOver);
}

ImageModelPtr ImageModelFactory::imageModelWithGenerator(const geometry::Size& size, PixelGenerator generator,
                                                         ImageModelCacheSignature signature)
{
    // The generator is a by-value parameter and is moved on to avoid a second copy. The signature
    // identifies the pixels for the cache, so generators that draw differently at the same size
    // need signatures that compare unequal.
    return ImageModelPtr(new GeneratedImageModel(size, std::move(generator), signature));
}

ImageModelPtr ImageModelFactory::imageModelWithLinearGradient(const geometry::Point& start, const geometry::Point& end,
                                                              const geometry::Size& size, const GradientStops& stops)
{
    return ImageModelPtr(new LinearGradientImageModel(start, end, size, stops));
}

ImageModelPtr ImageModelFactory::imageModelWithLinearGradient(const geometry::Point& start, const geometry::Point& end,
                                                              const geometry::Size& size,
                                                              const Graphics::Color& startColor,
                                                              const Graphics::Color& endColor)
{
    // The list runs in ascending position from start to end, and passing it selects the overload
    // above, so both forms build the same kind of node.
    const GradientStops stops = {GradientStop(0.0f, startColor), GradientStop(1.0f, endColor)};
    return imageModelWithLinearGradient(start, end, size, stops);
}

ImageModelPtr ImageModelFactory::imageModelWithRadialGradient(const geometry::Point& center, float startRadius,
                                                              float endRadius, const geometry::Size& size,
                                                              const Graphics::Color& startColor,
                                                              const Graphics::Color& endColor)
{
    // The two colours go to the model directly, with no list of stops in between.
    return ImageModelPtr(new RadialGradientImageModel(center, startRadius, endRadius, size, startColor, endColor));
}

void ImageModelFactory::drawImageModel(ImageModelPtr model, boost::shared_ptr<GraphicsContext> context)
{
    // The empty list means drawing starts with no transform or clip from the caller. The model is
    // dereferenced without a test, so it must not be null.
    model->drawToGraphicsContext(context, TransformAndClipList());
}

ImageModelPtr ImageModelFactory::imageModelTransformedBy(ImageModelPtr model,
                                                         const geometry::AffineTransform& transform)
{
    // Transforming twice gives two nested nodes; the matrices are not multiplied together here.
    return ImageModelPtr(new TransformImageModel(model, transform));
}

ImageModelPtr ImageModelFactory::imageModelCroppedBy(ImageModelPtr model, geometry::Rectangle rectangle)
{
    return ImageModelPtr(new CropImageModel(model, rectangle));
}

ImageModelPtr ImageModelFactory::imageModelClippedBy(ImageModelPtr model, const Graphics::BezierPath& path)
{
    return ImageModelPtr(new ClipImageModel(model, path));
}

ImageModelPtr ImageModelFactory::imageModelLanczosScaledBy(ImageModelPtr model, float factor)
{
    // The factor is passed on as given, with no range applied here.
    return ImageModelPtr(new LanczosScaleImageModel(model, factor));
}

} // namespace Orbel::Imaging
