// Whole frames through the painter context, as the movie renderer draws them (Image::imageFromImageModel):
// a large photo panned and zoomed over a background, a dissolve of two photos, a brightness change over a
// full frame, a photo toned and pixelated as a clip's effects draw it, a title with a blurred shadow over a
// photo, and a typewritten title whose canvas is made anew each frame (a letter more). Sizes 1280 x 720 and
// 1920 x 1080.
#include "Imaging/BenchmarkFrames.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Painter/Shadow.h"
#include "Imaging/Painter/TextCanvasCache.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Font.h"
#include "OrbelFoundation/String.h"

#include <boost/make_shared.hpp>

#include <QFont>
#include <QImage>

#include <cstring>
#include <map>
#include <memory>

namespace {

using namespace Kinemora::Benchmarks;
using namespace Orbel;
using ModelPtr = boost::shared_ptr<Imaging::ImageModel>;

// An opaque photo as a JPEG decoder gives it (RGB32).
ModelPtr photo(int width, int height)
{
    const std::vector<std::uint32_t> pixels = makeFrame(width, height);
    QImage image(width, height, QImage::Format_RGB32);
    // The vector's rows are packed while the image's are found through scanLine, so the copy goes
    // row by row.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), pixels.data() + std::size_t(y) * width, std::size_t(width) * 4);
    return Imaging::ImageModelFactory::instance()->imageModelFromImage(Imaging::makeImage(image));
}

// The photo scaled to cover the frame, zoomed by `zoom` about its centre.
ModelPtr placed(const ModelPtr& model, int photoWidth, int photoHeight, int frameWidth, int frameHeight, float zoom)
{
    // The larger of the two ratios fills the frame both ways. A 6000 x 4000 photo in 1920 x 1080
    // gives max(0.32, 0.27) = 0.32, and a zoom of 1.3 makes it 0.416, so the photo is drawn 2496 x
    // 1664.
    const float cover = std::max(float(frameWidth) / photoWidth, float(frameHeight) / photoHeight) * zoom;
    geometry::AffineTransform t;
    // The steps act on a point from the last call to the first: the photo's centre moves to the
    // origin, is scaled there, then moves to the frame's centre. In another order the zoom would
    // shift the photo off centre.
    t.translate(frameWidth / 2.0, frameHeight / 2.0, 0);
    t.scale(cover, cover, 1);
    t.translate(-photoWidth / 2.0, -photoHeight / 2.0, 0);
    auto* factory = Imaging::ImageModelFactory::instance();
    // Cuts off what the cover scale pushes past the frame; in the 2496 x 1664 case that is 288
    // pixels on the left and right and 292 at the top and bottom.
    return factory->imageModelCroppedBy(factory->imageModelTransformedBy(model, t),
                                        geometry::Rectangle(0, 0, float(frameWidth), float(frameHeight)));
}

ModelPtr background(int frameWidth, int frameHeight)
{
    const geometry::Rectangle frame(0, 0, float(frameWidth), float(frameHeight));
    return Imaging::ImageModelFactory::instance()->imageModelWithColor(frame, frame.size, Graphics::Color::black(),
                                                                       Imaging::CompositionModeSourceOver);
}

// Packs the rows into one vector before hashing, so any padding at the end of a scan line stays
// out of the checksum. It needs a format of 32 bits per pixel, since it copies 4 bytes for each.
std::uint64_t frameChecksum(const boost::shared_ptr<Imaging::Image>& image)
{
    const QImage& pixels = Imaging::getQImage(image);
    std::vector<std::uint32_t> words(std::size_t(pixels.width()) * pixels.height());
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(words.data() + std::size_t(y) * pixels.width(), pixels.constScanLine(y), pixels.width() * 4u);
    return checksum(words);
}

// Times only the rendering: the caller builds the model once beforehand, and the last image is
// hashed after the loop.
void runFrames(benchmark::State& state, const ModelPtr& frame, const std::map<int64_t, std::uint64_t>& expected)
{
    boost::shared_ptr<Imaging::Image> image;
    for (auto _ : state) {
        // The assignment also lets go of the previous iteration's image, so that release falls
        // inside the measured time.
        image = Imaging::Image::imageFromImageModel(frame);
        // Keeps the compiler from treating the image as unused.
        benchmark::DoNotOptimize(image);
    }
    // A width without a recorded checksum fails the run just as a wrong one does. The message
    // carries the actual value in both cases.
    const auto found = expected.find(state.range(0));
    const std::uint64_t actual = frameChecksum(image);
    if (found == expected.end() || found->second != actual) {
        // The text comes to 64 characters with its 16 hex digits, so it fits with its terminator.
        char message[96];
        std::snprintf(message, sizeof message, "output checksum 0x%016llx differs from the recorded one",
                      static_cast<unsigned long long>(actual));
        state.SkipWithError(message);
    }
}

// Any width but 1920 gets 720, which suits the registered 1280; a further width needs its own case
// here to stay 16:9.
int heightFor(int64_t width)
{
    return width == 1920 ? 1080 : 720;
}

void PhotoPanAndZoom(benchmark::State& state)
{
    const int width = int(state.range(0));
    const int height = heightFor(width);
    auto* factory = Imaging::ImageModelFactory::instance();
    // The zoom of 1.3 leaves the photo larger than the frame on every side, at 1280 about 1664 x
    // 1109, so it lies over the whole background.
    const ModelPtr frame =
        factory->imageModelCompositedOver(placed(photo(6000, 4000), 6000, 4000, width, height, 1.3f),
                                          background(width, height), Imaging::CompositionModeSourceOver);
    runFrames(state, frame, {{1280, 0x07a2b037ce4c77e9ull}, {1920, 0xa7dc316f185f4483ull}});
}

void DissolveOfTwoPhotos(benchmark::State& state)
{
    const int width = int(state.range(0));
    const int height = heightFor(width);
    auto* factory = Imaging::ImageModelFactory::instance();
    // The photos differ in shape and zoom, so each is resampled at its own scale. At 1920 the
    // first is drawn at 0.48, as 1920 x 1440, and the second at 0.64 * 1.1 = 0.704, as 2112 x
    // 1408.
    const ModelPtr from = placed(photo(4000, 3000), 4000, 3000, width, height, 1.0f);
    const ModelPtr to = placed(photo(3000, 2000), 3000, 2000, width, height, 1.1f);
    // Halfway through the dissolve both photos contribute to the result.
    const ModelPtr frame = factory->dissolveTransition(from, to, 0.5f);
    runFrames(state, frame, {{1280, 0x77da4fb7f8e04064ull}, {1920, 0xe71e778f0053cdd7ull}});
}

void BrightnessContrastOverAFrame(benchmark::State& state)
{
    const int width = int(state.range(0));
    const int height = heightFor(width);
    auto* factory = Imaging::ImageModelFactory::instance();
    // The photo is made at the frame's own size, so no scaling or cropping is mixed into the time
    // of the colour change.
    const ModelPtr frame = factory->imageModelBrightnessContrast(photo(width, height), 0.1f, 1.2f);
    runFrames(state, frame, {{1280, 0x951e333dd69de29bull}, {1920, 0xcd33afdc1c05cbd9ull}});
}

// Monochrome then pixelation over a large photo placed in the frame, as the two clip effects chain.
void MonochromePixelatedPhoto(benchmark::State& state)
{
    const int width = int(state.range(0));
    const int height = heightFor(width);
    auto* factory = Imaging::ImageModelFactory::instance();
    const ModelPtr toned = factory->imageModelMonochrome(placed(photo(3000, 2000), 3000, 2000, width, height, 1.1f),
                                                         Graphics::Color::black(), 0.6f);
    // The pixelation takes the toned model as its input, so the order of the effects is fixed
    // here. Its size follows the height, 1080 / 12 = 90 and 720 / 12 = 60, which keeps the pattern
    // in proportion at both widths.
    const ModelPtr frame = factory->imageModelPixelate(toned, float(height) / 12);
    runFrames(state, frame, {{1280, 0x24b2d077b3da6df3ull}, {1920, 0xa69e00747b0af693ull}});
}

Graphics::AttributedString benchmarkTitle(const wchar_t* text)
{
    Graphics::AttributedStringAttributes attributes;
    // The recorded checksums depend on the glyphs drawn: where this font is not installed Qt picks
    // a substitute, and the check can fail with the drawing code unchanged.
    attributes.font = Graphics::makeFont(QFont("DejaVu Sans", 24));
    attributes.hasFont = true;
    attributes.color = Graphics::Color::white();
    attributes.hasColor = true;
    return Graphics::AttributedString(Foundation::String(text), attributes);
}

// Holds the same offset, blur and colour that TitleWithBlurredShadow sets inline; change both
// together to keep the two title benchmarks comparable.
boost::shared_ptr<Imaging::Shadow> benchmarkShadow()
{
    auto shadow = boost::make_shared<Imaging::Shadow>();
    shadow->m_offset[0] = 2;
    shadow->m_offset[1] = -2;
    shadow->m_blur = 3;
    shadow->m_color = Graphics::Color::black();
    return shadow;
}

// The title of TitleWithBlurredShadow with no canvas kept: a typewriter's frame that shows one letter more.
void TypewrittenTitleLetter(benchmark::State& state)
{
    const int width = int(state.range(0));
    const int height = heightFor(width);
    auto* factory = Imaging::ImageModelFactory::instance();
    // The text is rendered alone, with no photo beneath it, so the time is that of the title and
    // its shadow. The model itself is built once, outside the loop.
    const ModelPtr text =
        factory->imageModelFromText(benchmarkTitle(L"Summer by the"), geometry::Size(float(width), float(height)),
                                    geometry::Point(60, 60), benchmarkShadow());
    boost::shared_ptr<Imaging::Image> image;
    for (auto _ : state) {
        // Clearing inside the loop makes every iteration start without a kept canvas; otherwise
        // later iterations could reuse the first one's. The cost of clearing is part of the
        // measured time.
        Imaging::TextCanvasCache::shared().clear();
        image = Imaging::Image::imageFromImageModel(text);
        benchmark::DoNotOptimize(image);
    }
    // The cache is shared, so the last canvas is dropped here rather than left for whichever
    // benchmark runs next.
    Imaging::TextCanvasCache::shared().clear();
    const std::map<int64_t, std::uint64_t> expected{{1280, 0x0c14193af2da393aull}, {1920, 0x4269c8ce2dc2bc3cull}};
    // The check of runFrames is repeated because its loop has no place for the clearing above.
    const auto found = expected.find(state.range(0));
    const std::uint64_t actual = frameChecksum(image);
    if (found == expected.end() || found->second != actual) {
        char message[96];
        std::snprintf(message, sizeof message, "output checksum 0x%016llx differs from the recorded one",
                      static_cast<unsigned long long>(actual));
        state.SkipWithError(message);
    }
}

// Unlike TypewrittenTitleLetter, this leaves the canvas cache alone between iterations, so it
// stands for a title whose text stays the same from frame to frame.
void TitleWithBlurredShadow(benchmark::State& state)
{
    const int width = int(state.range(0));
    const int height = heightFor(width);
    auto* factory = Imaging::ImageModelFactory::instance();
    Graphics::AttributedStringAttributes attributes;
    attributes.font = Graphics::makeFont(QFont("DejaVu Sans", 24));
    attributes.hasFont = true;
    attributes.color = Graphics::Color::white();
    attributes.hasColor = true;
    const Graphics::AttributedString title(Foundation::String(L"Summer by the sea"), attributes);
    auto shadow = boost::make_shared<Imaging::Shadow>();
    shadow->m_offset[0] = 2;
    shadow->m_offset[1] = -2;
    shadow->m_blur = 3;
    shadow->m_color = Graphics::Color::black();
    const ModelPtr text = factory->imageModelFromText(title, geometry::Size(float(width), float(height)),
                                                      geometry::Point(60, 60), shadow);
    // The first model lies on top: the text over the photo, which fills the frame at zoom 1.0.
    const ModelPtr frame = factory->imageModelCompositedOver(
        text, placed(photo(4000, 3000), 4000, 3000, width, height, 1.0f), Imaging::CompositionModeSourceOver);
    runFrames(state, frame, {{1280, 0x767e972093783c84ull}, {1920, 0x9fc55f3f6a119725ull}});
}

// With UseRealTime the number of iterations and the reported rates follow wall-clock time, so
// waiting for other threads counts too.
BENCHMARK(PhotoPanAndZoom)->ArgName("width")->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DissolveOfTwoPhotos)->ArgName("width")->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BrightnessContrastOverAFrame)
    ->ArgName("width")
    ->Arg(1280)
    ->Arg(1920)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Without UseRealTime the calling thread's processor time decides the number of iterations.
BENCHMARK(MonochromePixelatedPhoto)->ArgName("width")->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);
BENCHMARK(TitleWithBlurredShadow)->ArgName("width")->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TypewrittenTitleLetter)->ArgName("width")->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);

} // namespace
