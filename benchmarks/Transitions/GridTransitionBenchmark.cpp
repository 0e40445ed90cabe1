// Whole 1920 x 1080 frames of the transitions that draw the most pieces, halfway through: Checkerboard
// Iris with small tiles (108 cells, each an iris of its own) and Falling Tiles (216 falling pieces). Each
// iteration builds the frame's model and draws it, as the movie renderer does.
#include "Imaging/BenchmarkFrames.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Imaging/PlugIns/TransitionPlugInManager.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"
#include "Transitions/Checkerboards/CheckerboardIris.h"
#include "Transitions/Irises/Iris.h"
#include "Transitions/Tiles/FallingTiles.h"

#include <boost/make_shared.hpp>

#include <QImage>

#include <cstring>

namespace {

using namespace Kinemora::Benchmarks;
using namespace Orbel;
using ModelPtr = boost::shared_ptr<Imaging::ImageModel>;

// Two opaque photos of the frame's size as a JPEG decoder gives them (RGB32); the second is the first
// turned upside down.
ModelPtr photo(bool upsideDown)
{
    const std::vector<std::uint32_t> pixels = makeFrame(kFrameWidth, kFrameHeight);
    QImage image(kFrameWidth, kFrameHeight, QImage::Format_RGB32);
    for (int y = 0; y < kFrameHeight; ++y)
        std::memcpy(image.scanLine(y), pixels.data() + std::size_t(y) * kFrameWidth, std::size_t(kFrameWidth) * 4);
    if (upsideDown)
        image = image.mirrored(false, true);
    return Imaging::ImageModelFactory::instance()->imageModelFromImage(Imaging::makeImage(image));
}

Foundation::Properties defaults(const Imaging::TransitionPlugIn& transition)
{
    Foundation::Properties properties;
    for (const Foundation::Properties& description : transition.parameterDescriptions()) {
        properties.setPropertyForKey(
            description.propertyForKey(Imaging::TRANSITION_DESCRIPTION_DEFAULT),
            boost::any_cast<Foundation::String>(description.propertyForKey(Imaging::TRANSITION_DESCRIPTION_KEY)));
    }
    properties.setPropertyForKey(geometry::Size(kFrameWidth, kFrameHeight), L"inputOutputSize");
    properties.setPropertyForKey(Foundation::String(L"export"), L"inputMode");
    return properties;
}

void runTransition(benchmark::State& state, Imaging::TransitionPlugIn& transition,
                   const Foundation::Properties& properties, std::uint64_t expected)
{
    const ModelPtr from = photo(false);
    const ModelPtr to = photo(true);
    boost::shared_ptr<Imaging::Image> image;
    for (auto _ : state) {
        image = Imaging::Image::imageFromImageModel(transition.imageModelWithProperties(from, to, 0.5f, properties));
        benchmark::DoNotOptimize(image);
    }
    const QImage& drawn = Imaging::getQImage(image);
    std::vector<std::uint32_t> words(std::size_t(drawn.width()) * drawn.height());
    for (int y = 0; y < drawn.height(); ++y)
        std::memcpy(words.data() + std::size_t(y) * drawn.width(), drawn.constScanLine(y), drawn.width() * 4u);
    expectChecksum(state, words, expected);
}

void SmallTileCheckerboardIris(benchmark::State& state)
{
    // The tiles run the registered iris.
    const auto iris = boost::make_shared<Transitions::IrisTransition>();
    auto* manager = Imaging::TransitionPlugInManager::instance();
    manager->registerTransitionPlugIn(iris->identifier(), iris);
    Transitions::CheckerboardIrisTransition checkerboard;
    Foundation::Properties properties = defaults(checkerboard);
    properties.setPropertyForKey(1, L"inputTileSize");
    runTransition(state, checkerboard, properties, 0x469a57961cf9ae50ull);
    manager->unregisterTransitionPlugIn(iris->identifier());
}

void FallingTiles(benchmark::State& state)
{
    Transitions::FallingTilesTransition falling;
    runTransition(state, falling, defaults(falling), 0x033affa025804553ull);
}

BENCHMARK(SmallTileCheckerboardIris)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FallingTiles)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
