#include "Transitions/Tiles/FallingTiles.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Catalogue/TransitionInputs.h"
#include "Transitions/Shapes/MovingPicture.h"
#include "Transitions/Shapes/Translation.h"

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/uniform_int_distribution.hpp>

#include <utility>

namespace Orbel::Transitions {

using geometry::Rectangle;
using Imaging::ImageModelFactory;

namespace {
// The stand-in for a concurrency of 0 (which the slider can store): a fall this short ends between
// two frames of any movie.
constexpr float ShortestFall = 1e-6f;
} // namespace

FallingTilesTransition::FallingTilesTransition()
    : CataloguedTransition(L"FallingTiles")
{
    constexpr int Tiles = Columns * Rows;
    for (int i = 0; i < Positions; ++i)
        m_tileOrder[static_cast<std::size_t>(i)] = i % Tiles;
    // A fixed seed: the same order in every run.
    boost::random::mt19937 generator(0u);
    boost::random::uniform_int_distribution<int> position(0, Positions - 1);
    for (int k = 0; k < 256; ++k) {
        const int i = position(generator);
        const int j = position(generator);
        std::swap(m_tileOrder[static_cast<std::size_t>(i)], m_tileOrder[static_cast<std::size_t>(j)]);
    }
}

float FallingTilesTransition::fallAt(float elapsed, float concurrency, int position)
{
    const float c = concurrency >= ShortestFall ? concurrency : ShortestFall;
    const double lead = elapsed * (1 / c);
    const double delay = (1 - c) / c;
    float fall = static_cast<float>(lead + (position / 215.0 - 1.0) * delay);
    if (fall < 0)
        fall = 0;
    if (fall > 1)
        fall = 1;
    return fall;
}

boost::shared_ptr<Imaging::ImageModel>
FallingTilesTransition::imageModelWithProperties(boost::shared_ptr<Imaging::ImageModel> from,
                                                 boost::shared_ptr<Imaging::ImageModel> to, float progress,
                                                 const Foundation::Properties& properties)
{
    ImageModelFactory* factory = ImageModelFactory::instance();
    const geometry::Size size = outputSizeInput(properties);
    const float tileWidth = size.width / Columns;
    const float tileHeight = size.height / Rows;

    // Downwards unless the direction is 4 (bottom to top).
    float sign = ORBEL_INT_INPUT(properties, L"inputVerticalDirection") == 4 ? 1.0f : -1.0f;
    // In to out: the tiles of "from" fall away from "to"; out to in: the tiles of "to" fall into place,
    // time running backwards.
    const MovingPicture roles = movingPicture(ORBEL_INT_INPUT(properties, L"inputInOut"), from, to);
    const float elapsed = roles.arriving ? 1 - progress : progress;
    if (roles.arriving)
        sign = -sign;
    const float concurrency = ORBEL_REAL_INPUT(properties, L"inputMotionConcurrency");

    // Each tile is cut half a unit larger on every side so that neighbours overlap; later positions lie
    // in front.
    boost::shared_ptr<Imaging::ImageModel> tiles = factory->nullImageModelWithSize(size);
    for (int i = 0; i < Positions; ++i) {
        const float fall = fallAt(elapsed, concurrency, i);
        const int tile = m_tileOrder[static_cast<std::size_t>(i)];
        const Rectangle cut(static_cast<float>(tile % Columns) * tileWidth - 0.5f,
                            static_cast<float>(tile / Columns) * tileHeight - 0.5f, tileWidth + 1, tileHeight + 1);
        const auto moved = imageModelTranslatedBy(factory->imageModelCroppedBy(roles.moving, cut), 0,
                                                  sign * fall * fall * size.height);
        tiles = factory->imageModelCompositedOver(moved, tiles, Imaging::CompositionModeSourceOver);
    }
    return factory->imageModelCroppedBy(
        factory->imageModelCompositedOver(tiles, roles.resting, Imaging::CompositionModeSourceOver),
        Rectangle::fromSize(size));
}

} // namespace Orbel::Transitions
