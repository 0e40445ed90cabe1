// The composited picture: the layers that cover a time drawn bottom first into their frames (pixel
// probes through the painter context with solid-colour clips).
#include "CompositedClipSupport.h"

#include <QImage>

#include "Imaging/Images/Image.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "Support/PixelAssertions.h"

using namespace MotionTest;
using Kinemora::Testing::pixelNear;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
using Orbel::Graphics::Color;

namespace {

class CompositedPicture : public testing::Test {
protected:
    // 160 x 120 in 4:3. Red fills the picture, blue the lower right quarter from 2 s to 4 s, green a
    // centred half on top. Frames have their origin at the bottom of the picture.
    void SetUp() override
    {
        track->addClip(red, Rectangle(0, 0, 1, 1), MediaTime(0.0f));
        track->addClip(blue, Rectangle(0.5f, 0, 0.5f, 0.5f), MediaTime(2.0f));
        // Green starts at 0 s like red but is added last. The order of adding decides what lies on
        // top, not the start time.
        track->addClip(green, Rectangle(0.25f, 0.25f, 0.5f, 0.5f), MediaTime(0.0f));
    }

    QImage render(float t)
    {
        auto* factory = Orbel::Imaging::ImageModelFactory::instance();
        const Size size(160, 120);
        // The opaque black canvas shows wherever no layer draws, which is what the black probes of
        // the last test look for.
        const auto canvas = factory->imageModelWithColor(Rectangle(0, 0, 160, 120), size, Color(0, 0, 0, 1),
                                                         Orbel::Imaging::CompositionModeSourceOver);
        const auto picture = track->imageModelForTime(MediaTime(t), size, session);
        // The ASSERT macros return without a value and can't be used in a function that returns an
        // image, so a null picture is reported and the code goes on.
        EXPECT_NE(picture, nullptr);
        const auto composed =
            factory->imageModelCompositedOver(picture, canvas, Orbel::Imaging::CompositionModeSourceOver);
        return Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(composed));
    }

    std::shared_ptr<NewCompositedClip> track = std::make_shared<NewCompositedClip>(4.0f / 3.0f);
    std::shared_ptr<LayerClip> red = std::make_shared<LayerClip>(10.0f, Color(1, 0, 0, 1));
    std::shared_ptr<LayerClip> blue = std::make_shared<LayerClip>(2.0f, Color(0, 0, 1, 1));
    std::shared_ptr<LayerClip> green = std::make_shared<LayerClip>(10.0f, Color(0, 1, 0, 1));
    MotionSessionPtr session = MotionSessionPtr(new MotionSession);
};

// Positions are pixels of the QImage, with y counted down from the top, while layer frames count
// up from the bottom.
struct Probe {
    int x;
    int y;
    QColor color;
};

void expectPixels(const QImage& image, std::initializer_list<Probe> probes, float t)
{
    // A failed ASSERT leaves only this helper. It skips the probes, which could lie outside an
    // image of the wrong size.
    ASSERT_EQ(image.size(), QSize(160, 120));
    for (const auto& probe : probes)
        EXPECT_TRUE(pixelNear(image, probe.x, probe.y, probe.color))
            << "t " << t << " at " << probe.x << ", " << probe.y;
}

const QColor Red(255, 0, 0), Green(0, 255, 0), Blue(0, 0, 255), Black(0, 0, 0);

TEST_F(CompositedPicture, LaterLayersAreDrawnOverEarlierOnes)
{
    // Blue covers x 80..160, y 60..120 of the image; green x 40..120, y 30..90.
    expectPixels(render(3.0f),
                 {{10, 10, Red},
                  {150, 20, Red},
                  {150, 110, Blue},
                  {100, 100, Blue},
                  {100, 75, Green},
                  {60, 45, Green},
                  {45, 85, Green},
                  {30, 110, Red}},
                 3.0f);
}

TEST_F(CompositedPicture, ALayerShowsOnlyWhileItsClipCoversTheTime)
{
    expectPixels(render(1.0f), {{150, 110, Red}, {100, 75, Green}}, 1.0f);
    // Blue starts at 2 s and lasts 2 s, so at 4 s its end time still counts as covered. By 5 s red
    // shows in its place.
    expectPixels(render(4.0f), {{150, 110, Blue}}, 4.0f);
    expectPixels(render(5.0f), {{150, 110, Red}, {100, 100, Red}, {100, 75, Green}}, 5.0f);
}

TEST_F(CompositedPicture, MovingALayerBelowAnotherChangesWhatShows)
{
    track->removeClip(green);
    // The stack is now red, green, blue. The probe at 100, 75 lies in both upper frames and turns
    // blue, while 60, 45 lies outside blue and stays green.
    track->insertClip(green, blue, Rectangle(0.25f, 0.25f, 0.5f, 0.5f), MediaTime(0.0f));
    expectPixels(render(3.0f), {{100, 75, Blue}, {60, 45, Green}, {150, 110, Blue}}, 3.0f);
}

TEST_F(CompositedPicture, NoLayerAtTheTimeGivesTheNullModelOfTheSize)
{
    // Red and green end at 10 s, so nothing covers 12 s. The model is still not null and can be
    // composited, but it leaves the canvas as it was.
    expectPixels(render(12.0f), {{10, 10, Black}, {80, 60, Black}, {150, 110, Black}}, 12.0f);
    const auto empty = std::make_shared<NewCompositedClip>();
    EXPECT_NE(empty->imageModelForTime(MEDIA_TIME_ZERO, Size(160, 120), session), nullptr);
}

} // namespace
