// One 1920 x 1080 frame of a scrolling layout group of 10, 50 and 100 photos, built and drawn as the movie
// renderer draws it (the group's picture cut to the frame, then Image::imageFromImageModel), at a time
// when one photo fills the frame. The strip draws every photo of the group at every time.
#include "Imaging/BenchmarkFrames.h"

#include <cstring>
#include <memory>

#include <QImage>

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Effects/Transition.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "Transitions/Layouts/ScrollingLayout.h"

namespace {

using namespace Kinemora::Benchmarks;
using namespace Orbel;
using namespace Orbel::MotionFramework;
using ModelPtr = boost::shared_ptr<Imaging::ImageModel>;

constexpr float PhotoSeconds = 5.0f;
constexpr float TransitionSeconds = 1.0f;

boost::shared_ptr<Imaging::Image> photoImage()
{
    static const boost::shared_ptr<Imaging::Image> made = [] {
        const std::vector<std::uint32_t> pixels = makeFrame(kFrameWidth, kFrameHeight);
        QImage image(kFrameWidth, kFrameHeight, QImage::Format_RGB32);
        for (int y = 0; y < kFrameHeight; ++y)
            std::memcpy(image.scanLine(y), pixels.data() + std::size_t(y) * kFrameWidth, std::size_t(kFrameWidth) * 4);
        return Imaging::makeImage(image);
    }();
    return made;
}

// A photo of the frame's shape, scaled to the size it is drawn at.
class PhotoClip : public NewClip {
public:
    std::shared_ptr<NewClip> copy(bool) const override { return std::make_shared<PhotoClip>(); }
    int clipMediaType() const override { return 1; }
    void calculateEndTime(MediaTime& first, MediaTime& second) const override { first = second = duration(); }
    MediaTime duration() const override { return PhotoSeconds; }
    float aspectRatio() const override { return float(kFrameWidth) / kFrameHeight; }
    ModelPtr imageModelForTime(const MediaTime&, const geometry::Size& size, const MotionSessionPtr&) override
    {
        geometry::AffineTransform scale;
        scale.scale(size.width / kFrameWidth, size.height / kFrameHeight, 1);
        auto* factory = Imaging::ImageModelFactory::instance();
        return factory->imageModelTransformedBy(factory->imageModelFromImage(photoImage()), scale);
    }
};

std::uint64_t frameChecksum(const boost::shared_ptr<Imaging::Image>& image)
{
    const QImage& pixels = Imaging::getQImage(image);
    std::vector<std::uint32_t> words(std::size_t(pixels.width()) * pixels.height());
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(words.data() + std::size_t(y) * pixels.width(), pixels.constScanLine(y), pixels.width() * 4u);
    return checksum(words);
}

void ScrollingLayoutFrame(benchmark::State& state)
{
    const unsigned int count = unsigned(state.range(0));
    const auto track = std::make_shared<NewConnectedClip>();
    const auto group = std::make_shared<NewConnectedClip>(float(kFrameWidth) / kFrameHeight);
    const auto holder = std::make_shared<ClipConnector>();
    holder->initialize(group, nullptr);
    track->insertClipConnector(holder, 0);
    for (unsigned int i = 0; i < count; ++i) {
        const auto connector = std::make_shared<ClipConnector>();
        connector->initialize(std::make_shared<PhotoClip>(), std::make_shared<Transition>(TransitionSeconds));
        group->insertClipConnector(connector, i);
    }
    const MotionSessionPtr session(new MotionSession);
    const Layouts::ScrollingLayoutPlugIn scrolling;
    const geometry::Rectangle frame(0, 0, kFrameWidth, kFrameHeight);
    // Half way through the middle photo, after the transition into it.
    const MediaTime t = (count / 2) * (PhotoSeconds - TransitionSeconds) + PhotoSeconds / 2;
    auto* factory = Imaging::ImageModelFactory::instance();
    const std::uint64_t expected = frameChecksum(Imaging::Image::imageFromImageModel(
        factory->imageModelCroppedBy(factory->imageModelFromImage(photoImage()), frame)));
    boost::shared_ptr<Imaging::Image> image;
    for (auto _ : state) {
        const ModelPtr strip = scrolling.imageModelForTime(group, t, frame, session);
        image = Imaging::Image::imageFromImageModel(factory->imageModelCroppedBy(strip, frame));
        benchmark::DoNotOptimize(image);
    }
    // Whatever the count, the frame is the photo of the time.
    if (frameChecksum(image) != expected)
        state.SkipWithError("the frame is not the photo of the time");
}

} // namespace

BENCHMARK(ScrollingLayoutFrame)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
