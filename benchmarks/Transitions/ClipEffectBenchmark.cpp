// Clip effects over a 1920 x 1080 photo, the effect's graph built and drawn into a whole frame as the movie
// renderer draws it: Pinch through its export mesh of 256 x 256 cells (OpenGL: surfaceless EGL without a
// display, Qt's context on X) and Vignette through its per-pixel operation.
#include "Imaging/BenchmarkFrames.h"

#include <boost/make_shared.hpp>

#include <QImage>

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"
#include "Transitions/ClipEffects/JitterEffect.h"
#include "Transitions/ClipEffects/VignetteEffect.h"

namespace {

using namespace Kinemora::Benchmarks;
using namespace Orbel;
using ModelPtr = boost::shared_ptr<Imaging::ImageModel>;

ModelPtr photo()
{
    const std::vector<std::uint32_t> pixels = makeFrame(kFrameWidth, kFrameHeight);
    QImage image(kFrameWidth, kFrameHeight, QImage::Format_RGB32);
    for (int y = 0; y < kFrameHeight; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < kFrameWidth; ++x)
            row[x] = 0xff000000u | pixels[std::size_t(y) * kFrameWidth + x];
    }
    return Imaging::ImageModelFactory::instance()->imageModelFromImage(Imaging::makeImage(image));
}

// The bag a clip-effect group hands the effect in a movie, at full strength and weight.
Foundation::Properties exportProperties(const MotionFramework::ClipEffectPlugIn& effect)
{
    Foundation::Properties properties;
    for (const Foundation::Properties& description : effect.parameterDescriptions()) {
        properties.setPropertyForKey(description.propertyForKey(MotionFramework::CLIP_EFFECT_DESCRIPTION_DEFAULT),
                                     boost::any_cast<Foundation::String>(
                                         description.propertyForKey(MotionFramework::CLIP_EFFECT_DESCRIPTION_KEY)));
    }
    const geometry::Size size(kFrameWidth, kFrameHeight);
    properties.setPropertyForKey(1.0f, L"inputStrength");
    properties.setPropertyForKey(size, L"inputOutputSize");
    properties.setPropertyForKey(size, L"inputLayoutMasterSize");
    properties.setPropertyForKey(Foundation::String(L"export"), L"inputMode");
    properties.setPropertyForKey(2, L"inputTimingStyle");
    properties.setPropertyForKey(1.0f, L"inputTime");
    return properties;
}

template <typename Effect>
void ClipEffectFrame(benchmark::State& state)
{
    static const ModelPtr picture = photo();
    Effect effect;
    const Foundation::Properties properties = exportProperties(effect);
    const auto session = boost::make_shared<MotionFramework::MotionSession>();
    boost::shared_ptr<Imaging::Image> image;
    for (auto _ : state) {
        image =
            Imaging::Image::imageFromImageModel(effect.imageModelWithProperties(picture, 0.5f, properties, session));
        benchmark::DoNotOptimize(image);
    }
    // Without OpenGL the mesh draws nothing: the figures would measure nothing.
    const QImage& pixels = Imaging::getQImage(image);
    if (pixels.isNull() || pixels.width() != kFrameWidth || pixels.height() != kFrameHeight)
        state.SkipWithError("no frame drawn");
}

BENCHMARK_TEMPLATE(ClipEffectFrame, Effects::PinchEffect)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(ClipEffectFrame, Effects::VignetteEffect)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
