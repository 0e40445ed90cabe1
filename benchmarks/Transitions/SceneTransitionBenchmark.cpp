// The 3-D transitions at progress 0.5 on two 1920 x 1080 photos: the scene built and drawn through OpenGL
// into a whole frame (surfaceless EGL without a display, Qt's context on X), as the movie renderer draws it.
// The mesh transitions run in both modes: the export mesh is the finer one. CPU time is the process's: the
// software rasterizer's threads draw the scene.
#include "Imaging/BenchmarkFrames.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Images/ImageMemory.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"
#include "Transitions/Accordions/AccordianPush.h"
#include "Transitions/Accordions/AccordianSlide.h"
#include "Transitions/Blades/Shutter.h"
#include "Transitions/Cards/SlideAway.h"
#include "Transitions/Cards/Swoosh.h"
#include "Transitions/Cards/ZoomFly.h"
#include "Transitions/Doors/Reflection.h"
#include "Transitions/Doors/RevolvingDoor.h"
#include "Transitions/Doors/SwingDoor.h"
#include "Transitions/Flips/ColorPlanes.h"
#include "Transitions/Flips/Flip.h"
#include "Transitions/Meshes/Droplet.h"
#include "Transitions/Meshes/PageCurl.h"
#include "Transitions/Orbits/Carousel.h"
#include "Transitions/Orbits/Cube.h"
#include "Transitions/Panels/Door.h"
#include "Transitions/Panels/Rotate.h"
#include "Transitions/Panels/Tumble.h"
#include "Transitions/Slats/Blinds.h"
#include "Transitions/Slats/CrossBar.h"
#include "Transitions/Tiles/Mosaic.h"

#include "Imaging/Models/DrawingListEntry.h"

#include <QImage>

#include <cstring>
#include <list>
#include <memory>

namespace {

using namespace Kinemora::Benchmarks;
using namespace Orbel;
using ModelPtr = boost::shared_ptr<Imaging::ImageModel>;

// An opaque photo-like frame; the second is the first with its colours inverted.
ModelPtr photo(bool inverted, int width = kFrameWidth, int height = kFrameHeight)
{
    std::vector<std::uint32_t> pixels = makeFrame(width, height);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = pixels[std::size_t(y) * width + x];
            row[x] = 0xff000000u | (inverted ? ~pixel : pixel);
        }
    }
    return Imaging::ImageModelFactory::instance()->imageModelFromImage(Imaging::makeImage(image));
}

template <typename Transition>
void drawFrames(benchmark::State& state, const wchar_t* mode)
{
    // Freed frame buffers are kept for the next frame, as the movie's exporter has them.
    Imaging::keepImageMemoryForReuse();
    static const ModelPtr from = photo(false);
    static const ModelPtr to = photo(true);
    Transition transition;
    Foundation::Properties properties;
    for (const Foundation::Properties& description : transition.parameterDescriptions()) {
        properties.setPropertyForKey(
            description.propertyForKey(Imaging::TRANSITION_DESCRIPTION_DEFAULT),
            boost::any_cast<Foundation::String>(description.propertyForKey(Imaging::TRANSITION_DESCRIPTION_KEY)));
    }
    properties.setPropertyForKey(geometry::Size(kFrameWidth, kFrameHeight), L"inputOutputSize");
    properties.setPropertyForKey(Foundation::String(mode), L"inputMode");

    boost::shared_ptr<Imaging::Image> image;
    for (auto _ : state) {
        image = Imaging::Image::imageFromImageModel(transition.imageModelWithProperties(from, to, 0.5f, properties));
        benchmark::DoNotOptimize(image);
    }
    // Without OpenGL the scene draws nothing: the figures would measure nothing.
    const QImage& pixels = Imaging::getQImage(image);
    if (pixels.isNull() || pixels.width() != kFrameWidth || pixels.height() != kFrameHeight)
        state.SkipWithError("no frame drawn: OpenGL pixel buffers unavailable");
}

template <typename Transition>
void SceneTransitionFrame(benchmark::State& state)
{
    drawFrames<Transition>(state, L"export");
}

template <typename Transition>
void PreviewSceneTransitionFrame(benchmark::State& state)
{
    drawFrames<Transition>(state, L"preview");
}

// The ripple's export mesh alone (393 216 points) drawn into a whole frame: what the renderer's handling
// of mesh points costs, without the hole cut and the incoming picture composited in software. The frame
// is 1920 pixels wide, or 192, where the points outweigh the pixels.
void DropletMeshFrame(benchmark::State& state)
{
    Imaging::keepImageMemoryForReuse();
    const int width = int(state.range(0)), height = width * 9 / 16;
    const ModelPtr from = photo(false, width, height);
    const geometry::Size size(width, height);
    Foundation::Properties properties;
    properties.setPropertyForKey(size, L"inputOutputSize");
    properties.setPropertyForKey(Foundation::String(L"export"), L"inputMode");
    const std::list<Imaging::DrawingListEntry> ripple = Transitions::dropletRipple(from, 0.5f, properties);

    boost::shared_ptr<Imaging::Image> image;
    for (auto _ : state) {
        image = Imaging::Image::imageFromImageModel(
            Imaging::ImageModelFactory::instance()->imageModelFromDrawingList(ripple, size));
        benchmark::DoNotOptimize(image);
    }
    const QImage& pixels = Imaging::getQImage(image);
    if (pixels.isNull() || pixels.width() != width || pixels.height() != height)
        state.SkipWithError("no frame drawn: OpenGL pixel buffers unavailable");
}
BENCHMARK(DropletMeshFrame)
    ->Arg(kFrameWidth)
    ->Arg(kFrameWidth / 10)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

#define SCENE_BENCHMARK(Transition)                                                                                    \
    BENCHMARK_TEMPLATE(SceneTransitionFrame, Transitions::Transition)                                                  \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->MeasureProcessCPUTime()                                                                                      \
        ->UseRealTime()
#define PREVIEW_BENCHMARK(Transition)                                                                                  \
    BENCHMARK_TEMPLATE(PreviewSceneTransitionFrame, Transitions::Transition)                                           \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->MeasureProcessCPUTime()                                                                                      \
        ->UseRealTime()

SCENE_BENCHMARK(FlipTransition);
SCENE_BENCHMARK(ColorPlanesTransition);
SCENE_BENCHMARK(CubeTransition);
SCENE_BENCHMARK(CarouselTransition);
SCENE_BENCHMARK(DoorTransition);
SCENE_BENCHMARK(RotateTransition);
SCENE_BENCHMARK(TumbleTransition);
SCENE_BENCHMARK(AccordianPushTransition);
SCENE_BENCHMARK(AccordianSlideTransition);
SCENE_BENCHMARK(BlindsTransition);
SCENE_BENCHMARK(CrossBarTransition);
SCENE_BENCHMARK(MosaicTransition);
SCENE_BENCHMARK(ReflectionTransition);
SCENE_BENCHMARK(RevolvingDoorTransition);
SCENE_BENCHMARK(SwingDoorTransition);
SCENE_BENCHMARK(SlideAwayTransition);
SCENE_BENCHMARK(ZoomFlyTransition);
SCENE_BENCHMARK(SwooshTransition);
SCENE_BENCHMARK(ShutterTransition);
SCENE_BENCHMARK(DropletTransition);
SCENE_BENCHMARK(PageCurlTransition);
PREVIEW_BENCHMARK(DropletTransition);
PREVIEW_BENCHMARK(PageCurlTransition);

} // namespace
