// The factory's combining builders, transitions, and models of content that is not a bitmap.
#include "Imaging/Models/CompositeImageModels.h"
#include "Imaging/Models/DissolveImageModel.h"
#include "Imaging/Models/DrawingListImageModel.h"
#include "Imaging/Models/GraphicSVGImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/TextImageModel.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Imaging/PlugIns/TransitionPlugInManager.h"

namespace Orbel::Imaging {

using ImageModelPtr = ImageModelFactory::ImageModelPtr;

// In the two-model builders here the foreground comes first. Both parameters have the same pointer
// type, so the compiler accepts swapped arguments and only the picture shows the mistake.
ImageModelPtr ImageModelFactory::imageModelCompositedOver(ImageModelPtr foreground, ImageModelPtr background,
                                                          CompositionMode mode)
{
    // The mode travels with the model as a constructor argument, whereas adding and multiplying
    // have model classes of their own and take no mode.
    return ImageModelPtr(new CompositeOverImageModel(foreground, background, mode));
}

ImageModelPtr ImageModelFactory::imageModelAddedTo(ImageModelPtr foreground, ImageModelPtr background)
{
    return ImageModelPtr(new CompositeAddImageModel(foreground, background));
}

ImageModelPtr ImageModelFactory::imageModelMultipliedBy(ImageModelPtr foreground, ImageModelPtr background)
{
    return ImageModelPtr(new CompositeMultiplyImageModel(foreground, background));
}

ImageModelPtr ImageModelFactory::imageModelBlendedWithMask(ImageModelPtr foreground, ImageModelPtr mask,
                                                           ImageModelPtr background)
{
    // The order changes here: this method takes the mask second, but the model's constructor takes
    // it last, after the background. All three are the same pointer type, so putting them in the
    // method's order would still compile and use the mask as the background.
    return ImageModelPtr(new BlendedImageModel(foreground, background, mask));
}

ImageModelPtr ImageModelFactory::dissolveTransition(ImageModelPtr from, ImageModelPtr to, float weight)
{
    return ImageModelPtr(new DissolveImageModel(from, to, weight));
}

// Looks the identifier up in the shared plug-in manager and lets the plug-in found there build the
// model; the lookup result is tested, so an empty one leads to a plain dissolve instead of an
// error.
ImageModelPtr ImageModelFactory::transitionWithIdentifier(ImageModelPtr from, ImageModelPtr to, float progress,
                                                          Foundation::String identifier,
                                                          const Foundation::Properties& properties)
{
    if (const auto plugIn = TransitionPlugInManager::instance()->transitionPlugInForIdentifier(identifier))
        return plugIn->imageModelWithProperties(from, to, progress, properties);
    // Progress becomes the dissolve's weight unchanged, so 0.25 gives a weight of 0.25. The
    // properties are dropped on this path.
    return dissolveTransition(from, to, progress);
}

ImageModelPtr ImageModelFactory::imageModelFromDrawingList(const std::list<DrawingListEntry>& entries,
                                                           const geometry::Size& size)
{
    return ImageModelPtr(new DrawingListImageModel(entries, size));
}

ImageModelPtr ImageModelFactory::imageModelFromSVG(const Foundation::Data& document, const geometry::Size& size,
                                                   const geometry::AffineTransform& transform)
{
    // The content type is a fixed argument; the document's bytes are not examined here to choose
    // it.
    return ImageModelPtr(new GraphicSVGImageModel(document, L"image/svg+xml", size, transform));
}

ImageModelPtr ImageModelFactory::imageModelFromText(const Graphics::AttributedString& text, const geometry::Size& size,
                                                    const geometry::Point& point, boost::shared_ptr<Shadow> shadow,
                                                    const geometry::Rectangle& reach)
{
    return ImageModelPtr(new TextImageModel(text, size, point, shadow, reach));
}

} // namespace Orbel::Imaging
