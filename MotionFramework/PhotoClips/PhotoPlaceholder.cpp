#include "MotionFramework/PhotoClips/PhotoPlaceholder.h"

#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Painter/CompositionMode.h"
#include "MotionFramework/Core/MotionFrameworkUI.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/AttributedStringAttributes.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/GeometryUtilities.h"

#include <QFont>

namespace Orbel::MotionFramework {

using geometry::Point;
using geometry::Rectangle;
using geometry::Size;

namespace {
// Text is sized on a picture 240 units high.
const float ReferenceHeight = 240.0f;
const float WordPointSize = 24.0f;
} // namespace

ImageModelPtr photoPlaceholderImageModel(const ImageModelPtr& thumbnail, const Size& naturalSize,
                                         const Foundation::String& word)
{
    auto* factory = Imaging::ImageModelFactory::instance();
    const Rectangle bounds = Rectangle::fromSize(naturalSize);
    ImageModelPtr background;
    if (thumbnail && thumbnail->extent().size.width > 0 && thumbnail->extent().size.height > 0) {
        background = factory->imageModelTransformedBy(
            thumbnail, geometry::TransformFromRectToRect(thumbnail->extent(), bounds, false));
    } else {
        background = factory->imageModelWithColor(bounds, naturalSize, Graphics::Color::gray(),
                                                  Imaging::CompositionModeSourceOver);
    }
    if (!(naturalSize.height > 0))
        return background;

    QFont font;
    font.setPointSizeF(WordPointSize * naturalSize.height / ReferenceHeight);
    Graphics::AttributedStringAttributes attributes;
    attributes.font = Graphics::makeFont(font);
    attributes.hasFont = true;
    attributes.color = Graphics::Color::white();
    attributes.hasColor = true;
    const Graphics::AttributedString text(MotionFrameworkUI::instance()->lookupString(word), attributes);
    const Size textSize = text.size();
    const Point origin((naturalSize.width - textSize.width) / 2, (naturalSize.height - textSize.height) / 2);
    return factory->imageModelCompositedOver(factory->imageModelFromText(text, naturalSize, origin, {}), background,
                                             Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::MotionFramework
