// The layer's picture: when a layer shows, and where its clip lands (pixel probes through the painter
// context with a solid-colour clip).
#include "ClipStructureSupport.h"

#include <QImage>

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "OrbelFoundation/Color.h"
#include "Support/PixelAssertions.h"

using namespace MotionTest;
using Kinemora::Testing::pixelNear;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;

namespace {

// A 3 s clip of one colour, square by default, that records what it is asked for.
class SolidClip : public TimedClip {
public:
    explicit SolidClip(float aspect = 1.0f)
        : TimedClip(3.0f, aspect)
    {
    }
    ImageModelPtr imageModelForTime(const MediaTime& t, const Size& size, const MotionSessionPtr&) override
    {
        times.push_back(t.seconds());
        sizes.push_back(size);
        return Orbel::Imaging::ImageModelFactory::instance()->imageModelWithColor(
            Rectangle(0, 0, size.width, size.height), size, Orbel::Graphics::Color(1, 0, 0, 1),
            Orbel::Imaging::CompositionModeSourceOver);
    }
    std::vector<float> times;
    std::vector<Size> sizes;
};

class LayerPicture : public testing::Test {
protected:
    void SetUp() override { layer->initialize(clip, MediaTime(2.0f), Rectangle(0.5f, 0.0f, 0.5f, 1.0f)); }

    // The layer over an opaque black canvas of the size, rendered by the painter context.
    QImage render(const MediaTime& t, const Size& size)
    {
        auto* factory = Orbel::Imaging::ImageModelFactory::instance();
        const auto canvas =
            factory->imageModelWithColor(Rectangle(0, 0, size.width, size.height), size,
                                         Orbel::Graphics::Color(0, 0, 0, 1), Orbel::Imaging::CompositionModeSourceOver);
        const auto picture = layer->imageModelForTime(t, size, session);
        EXPECT_NE(picture, nullptr);
        const auto composed =
            factory->imageModelCompositedOver(picture, canvas, Orbel::Imaging::CompositionModeSourceOver);
        return Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(composed));
    }

    std::shared_ptr<SolidClip> clip = std::make_shared<SolidClip>();
    std::shared_ptr<ClipCompositor> layer = std::make_shared<ClipCompositor>();
    MotionSessionPtr session = MotionSessionPtr(new MotionSession);
};

TEST_F(LayerPicture, ShowsFromItsStartToItsEndInclusive)
{
    const Size size(640, 480);
    struct Case {
        float t;
        bool shows;
    };
    const Case cases[] = {{1.99f, false}, {2.0f, true}, {3.5f, true}, {5.0f, true}, {5.01f, false}};
    for (const auto& c : cases)
        EXPECT_EQ(layer->imageModelForTime(MediaTime(c.t), size, session) != nullptr, c.shows) << c.t;
    EXPECT_EQ(clip->times, (std::vector<float>{0.0f, 1.5f, 3.0f}));
    EXPECT_EQ(std::make_shared<ClipCompositor>()->imageModelForTime(MediaTime(0.0f), size, session), nullptr);
}

TEST_F(LayerPicture, TheClipFillsItsFrameFittedToItsAspectRatio)
{
    const QImage image = render(MediaTime(3.0f), Size(640, 480));
    ASSERT_EQ(image.size(), QSize(640, 480));
    // The right half (320, 0, 320, 480) fitted to a square: (320, 80, 320, 320).
    ASSERT_EQ(clip->sizes.size(), 1u);
    EXPECT_EQ(clip->sizes[0], Size(320, 320));
    const QColor red(255, 0, 0), black(0, 0, 0);
    EXPECT_TRUE(pixelNear(image, 480, 240, red));
    EXPECT_TRUE(pixelNear(image, 322, 82, red));
    EXPECT_TRUE(pixelNear(image, 637, 397, red));
    EXPECT_TRUE(pixelNear(image, 160, 240, black));
    EXPECT_TRUE(pixelNear(image, 480, 60, black));
    EXPECT_TRUE(pixelNear(image, 480, 420, black));
    EXPECT_TRUE(pixelNear(image, 317, 240, black));
}

TEST_F(LayerPicture, AFrameOfTheClipsOwnShapeIsFilledWhole)
{
    layer->setClip(std::make_shared<SolidClip>(320.0f / 480.0f));
    const QImage image = render(MediaTime(2.0f), Size(640, 480));
    EXPECT_TRUE(pixelNear(image, 322, 2, QColor(255, 0, 0)));
    EXPECT_TRUE(pixelNear(image, 637, 477, QColor(255, 0, 0)));
    EXPECT_TRUE(pixelNear(image, 317, 240, QColor(0, 0, 0)));
}

TEST_F(LayerPicture, TheFrameOriginIsAtTheBottomOfThePicture)
{
    // (320, 0, 320, 240) fitted to a square: (360, 0, 240, 240), the lower right quarter's middle.
    layer->setFrame(Rectangle(0.5f, 0.0f, 0.5f, 0.5f));
    const QImage image = render(MediaTime(2.0f), Size(640, 480));
    EXPECT_TRUE(pixelNear(image, 480, 360, QColor(255, 0, 0)));
    EXPECT_TRUE(pixelNear(image, 480, 120, QColor(0, 0, 0)));
    EXPECT_TRUE(pixelNear(image, 340, 360, QColor(0, 0, 0)));
}

} // namespace
