#include "Transitions/Backgrounds/TiledImageBackground.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "Transitions/Backgrounds/BackgroundParameters.h"
#include "Transitions/Resources/TransitionResources.h"
#include "Transitions/Resources/TransitionsStrings.h"

namespace Orbel::Effects {

using Foundation::Properties;
using Foundation::String;

TiledImageBackground::TiledImageBackground()
    : BackgroundPlugIn(TiledImageBackgroundIdentifier, Transitions::lookupTransitionsString(L"Tiled Image"))
{
}

String TiledImageBackground::tileResourceKey(unsigned int choice)
{
    switch (choice) {
    case 2:
        return L"tile-hearts";
    case 3:
        return L"tile-victorian";
    default:
        return L"tile-brick";
    }
}

std::vector<unsigned int> TiledImageBackground::tilePositions(float extent, float tileExtent)
{
    std::vector<unsigned int> positions;
    for (unsigned int position = 0; extent > static_cast<float>(position);) {
        positions.push_back(position);
        const unsigned int next = static_cast<unsigned int>(static_cast<float>(position) + tileExtent);
        position = next > position ? next : position + 1;
    }
    return positions;
}

std::list<Properties> TiledImageBackground::parameterDescriptions() const
{
    return {backgroundParameterDescription(TileImageKey, 1, L"tile image", L"Tile Image")};
}

MotionFramework::ImageModelPtr
TiledImageBackground::imageModelForTime(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                        const MotionFramework::MediaTime&, const geometry::Size& size,
                                        const MotionFramework::MotionSessionPtr&) const
{
    auto* factory = Imaging::ImageModelFactory::instance();
    const String key = tileResourceKey(backgroundChoice(decorator, TileImageKey));
    MotionFramework::ImageModelPtr result = factory->nullImageModelWithSize(size);
    if (!(size.width > 0) || !(size.height > 0))
        return result;
    const auto tile = Imaging::Image::readImage(Transitions::lookupTransitionResourcePath(key));
    if (!tile)
        return result;
    const float s = size.height / 480.0f;
    const float tw = static_cast<float>(tile->pixelsWide()) * s;
    const float th = static_cast<float>(tile->pixelsHigh()) * s;
    const std::vector<unsigned int> columns = tilePositions(size.width, tw);
    for (const unsigned int y : tilePositions(size.height, th)) {
        for (const unsigned int x : columns) {
            geometry::AffineTransform place;
            place.translate(x, y, 0);
            place.scale(s, s, 1);
            const auto placed = factory->imageModelTransformedBy(factory->imageModelFromImage(tile), place);
            result = factory->imageModelCompositedOver(placed, result, Imaging::CompositionModeSourceOver);
        }
    }
    return result;
}

} // namespace Orbel::Effects
