/*
 * Supplies the defaults a concrete context inherits: the drawing rectangle is stored, the cache
 * and end-of-drawing hooks do nothing, the blurred draw declines, and the colour and compositing
 * operations report themselves as unsupported. Those operations ignore their arguments and go
 * through one helper, each with its own number.
 */
#include "Imaging/Painter/GraphicsContext.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModel.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/TransformAndClip.h"

#include <boost/function.hpp>

namespace Orbel::Imaging {

namespace {

// The failure of a colour or compositing operation that the context does not provide; the line numbers
// are part of the failure texts that reports are matched against.
void unsupportedOperation(int line)
{
    // The number is a fixed label, not the position of the call, so it must stay as it is when
    // code here moves.
    DoThrowAt("Imaging/GraphicsContext", line, false);
}

} // namespace

GraphicsContext::GraphicsContext() = default;

GraphicsContext::~GraphicsContext() = default;

// An empty body rather than a failure, so a context without caches need not override it.
void GraphicsContext::clearCaches() {}

bool GraphicsContext::drawBlurredBitmapSource(boost::shared_ptr<BitmapSource> /*source*/,
                                              const std::vector<int>& /*kernel*/, const TransformAndClipList& /*list*/)
{
    return false;
}

void GraphicsContext::beginDrawing(geometry::Rectangle drawingRect)
{
    // This is what drawingRect() returns, so an override has to call this base or set the member
    // itself.
    m_drawing_rect = drawingRect;
}

void GraphicsContext::endDrawing() {}

void GraphicsContext::invert(ImageModelPtr, const TransformAndClipList&)
{
    unsupportedOperation(38);
}

void GraphicsContext::multiply(ImageModelPtr, ImageModelPtr, const TransformAndClipList&)
{
    unsupportedOperation(43);
}

void GraphicsContext::add(ImageModelPtr, ImageModelPtr, const TransformAndClipList&)
{
    unsupportedOperation(48);
}

void GraphicsContext::blend(ImageModelPtr, ImageModelPtr, ImageModelPtr, const TransformAndClipList&)
{
    unsupportedOperation(53);
}

// The mode is not looked at: even CompositionModeSourceOver fails unless a context overrides this.
void GraphicsContext::composited(ImageModelPtr, ImageModelPtr, CompositionMode, const TransformAndClipList&)
{
    unsupportedOperation(58);
}

// There is no shortcut for an alpha of 1 that would just draw the model.
void GraphicsContext::alpha(ImageModelPtr, float, const TransformAndClipList&)
{
    unsupportedOperation(63);
}

void GraphicsContext::colorMultiplied(ImageModelPtr, float, float, float, float, const TransformAndClipList&)
{
    unsupportedOperation(68);
}

void GraphicsContext::brightnessContrast(ImageModelPtr, float, float, const TransformAndClipList&)
{
    unsupportedOperation(73);
}

void GraphicsContext::monochrome(ImageModelPtr, const Graphics::Color&, float, const TransformAndClipList&)
{
    unsupportedOperation(78);
}

void GraphicsContext::gammaAdjust(ImageModelPtr, float, const TransformAndClipList&)
{
    unsupportedOperation(83);
}

void GraphicsContext::colorMatrix(ImageModelPtr, const std::vector<float>&, const std::vector<float>&,
                                  const std::vector<float>&, const std::vector<float>&, const std::vector<float>&,
                                  const TransformAndClipList&)
{
    unsupportedOperation(88);
}

void GraphicsContext::pixelate(ImageModelPtr, float, const TransformAndClipList&)
{
    unsupportedOperation(93);
}

// The function is never called here, so a failed operation has touched no pixel.
void GraphicsContext::pixelOperation(ImageModelPtr, PixelOperationFunction, const TransformAndClipList&)
{
    unsupportedOperation(98);
}

} // namespace Orbel::Imaging
