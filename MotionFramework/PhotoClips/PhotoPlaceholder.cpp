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
// Text is drawn in units of a picture 240 high, scaled to the picture's height by the drawing. The word is
// made smaller where it would be wider than a share of the picture (a tall, narrow photo).
const float ReferenceHeight = 240.0f;
const float WordPointSize = 24.0f;
const float WidestWordShare = 0.8f;

Graphics::AttributedString whiteText(const Foundation::String& word, float pointSize)
{
    QFont font;
    font.setPointSizeF(pointSize);
    Graphics::AttributedStringAttributes attributes;
    attributes.font = Graphics::makeFont(font);
    attributes.hasFont = true;
    attributes.color = Graphics::Color::white();
    attributes.hasColor = true;
    return Graphics::AttributedString(word, attributes);
}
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

    // Scaled by the drawing only: sized to the height here as well, the word grew with its square.
    const float scale = naturalSize.height / ReferenceHeight;
    const Foundation::String shown = MotionFrameworkUI::instance()->lookupString(word);
    Graphics::AttributedString text = whiteText(shown, WordPointSize);
    const float widest = WidestWordShare * naturalSize.width;
    if (text.size().width * scale > widest && widest > 0)
        text = whiteText(shown, WordPointSize * widest / (text.size().width * scale));
    const Size textSize = text.size();
    const Point origin((naturalSize.width - textSize.width * scale) / 2,
                       (naturalSize.height - textSize.height * scale) / 2);
    return factory->imageModelCompositedOver(factory->imageModelFromText(text, naturalSize, origin, {}), background,
                                             Imaging::CompositionModeSourceOver);
}

} // namespace Orbel::MotionFramework
