// A title drawn through the painter: text, shadow, fade and background box.
#include "TitleClipTestSupport.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugIn.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugInManager.h"
#include "Support/PixelAssertions.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

using namespace Orbel::MotionFramework;
using Orbel::geometry::Point;
using Orbel::geometry::Size;
using Orbel::Graphics::Color;
using TitleTest::titleText;

namespace {

// With 240 lines, one reference unit is exactly one pixel, so sizes and shadow distances can be
// read directly as pixels.
const Size Canvas(480, 240);

// The title's own extent, or placed over the whole canvas (a scaled title's extent is not the canvas).
enum Placement { OwnExtent, PlacedOnTheCanvas };

// Renders the title at t seconds. The result is a null image when the title gives no model, and
// the helpers below then find no pixels instead of failing.
QImage picture(const std::shared_ptr<NewTitleClip>& title, float t, Placement placement = OwnExtent)
{
    // A new session for every picture, so no state in it passes from one rendering to the next.
    const MotionSessionPtr session(new MotionSession);
    auto model = title->imageModelForTime(MediaTime(t), Canvas, session);
    if (!model)
        return QImage();
    if (placement == PlacedOnTheCanvas) {
        auto* factory = Orbel::Imaging::ImageModelFactory::instance();
        // Compositing over an empty model of the canvas size brings the extent up to the canvas,
        // and the crop removes whatever reaches past it. Image positions then equal canvas
        // positions, apart from the flipped rows.
        model = factory->imageModelCroppedBy(
            factory->imageModelCompositedOver(model, factory->nullImageModelWithSize(Canvas),
                                              Orbel::Imaging::CompositionModeSourceOver),
            Orbel::geometry::Rectangle::fromSize(Canvas));
    }
    return Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(model))
        .convertToFormat(QImage::Format_ARGB32);
}

// The bounds of the pixels the test accepts, rows counted downwards.
template <typename Accept>
QRect boundsOf(const QImage& image, Accept accept)
{
    // Starts empty and grows by one pixel at a time. It stays empty when no pixel is accepted,
    // which the tests use to show that a colour is absent.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (accept(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The limits leave out the half-covered pixels at the edges of letters, and anything faded.
bool isRed(QRgb p)
{
    return qAlpha(p) > 200 && qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
}
bool isBlue(QRgb p)
{
    return qAlpha(p) > 200 && qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60;
}

// The strongest alpha among the reddish pixels. Unlike isRed it has no lower limit for alpha, so
// it can measure a faded title, and it gives 0 when there is nothing red.
int maxRedAlpha(const QImage& image)
{
    int alpha = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qRed(image.pixel(x, y)) > qBlue(image.pixel(x, y)))
                alpha = std::max(alpha, qAlpha(image.pixel(x, y)));
    return alpha;
}

// Relies on the support code's default text colour being red. The title is centred, lasts 4
// seconds and has no fade-out, so from the end of the fade-in it is at rest.
std::shared_ptr<NewTitleClip> redTitle(float fadeIn = 0)
{
    return std::make_shared<NewTitleClip>(titleText(L"Title"), Point(0.5f, 0.5f), MediaTime(4), MediaTime(fadeIn),
                                          MediaTime(0));
}

} // namespace

TEST(TitleClipPicture, TextWithItsShadowBelowRight)
{
    const auto title = redTitle();
    title->setShadowEnabled(true);
    // 315 degrees, with angles counted anticlockwise and y pointing up, so the shadow falls to the
    // right and below.
    title->setShadowAngleRadians(5.497787f);
    title->setShadowDistance(6);
    // Without blur the shadow keeps its full blue, which isBlue needs to find it.
    title->setShadowBlur(0);
    title->setShadowColor(Color(0, 0, 1, 1));

    const QImage image = picture(title, 2);
    ASSERT_EQ(image.size(), QSize(480, 240));
    const QRect text = boundsOf(image, isRed);
    const QRect shadow = boundsOf(image, isBlue);
    ASSERT_FALSE(text.isEmpty());
    ASSERT_FALSE(shadow.isEmpty());
    // 6 units at 315 degrees: about 4.2 pixels right and down at this canvas height.
    EXPECT_NEAR(shadow.right() - text.right(), 4.2, 1.5);
    EXPECT_NEAR(shadow.bottom() - text.bottom(), 4.2, 1.5);
    // The text sits around the centre of the canvas, where its frame is.
    EXPECT_NEAR(text.center().x(), 240, 10);
    EXPECT_NEAR(text.center().y(), 120, 15);

    // Without the shadow only the text is drawn.
    title->setShadowEnabled(false);
    EXPECT_TRUE(boundsOf(picture(title, 2), isBlue).isEmpty());
}

TEST(TitleClipPicture, FadeInHalvesTheAlphaHalfWay)
{
    const auto title = redTitle(2);
    // 1 of 2 seconds gives half of 255, about 128.
    EXPECT_NEAR(maxRedAlpha(picture(title, 1)), 128, 3);
    EXPECT_EQ(maxRedAlpha(picture(title, 3)), 255);
    // At the very start the title is invisible, whether the picture comes back empty or fully
    // transparent.
    EXPECT_EQ(maxRedAlpha(picture(title, 0)), 0);
}

TEST(TitleClipPicture, BackgroundBoxAroundTheText)
{
    const auto title = redTitle();
    title->setBackgroundEnabled(true);
    title->setBackgroundColor(Color(0, 1, 0, 1));
    const auto frame = title->calculateFrameForDestinationRect(Orbel::geometry::Rectangle::fromSize(Canvas));
    // Rows run downwards in the image.
    const int top = 240 - int(frame.origin.y() + frame.size.height);
    const int left = int(frame.origin.x());
    const QImage boxed = picture(title, 2);
    // The box reaches past the text frame on each side. 3 pixels out is still inside it and 10
    // pixels out is not, so its margin lies between the two.
    EXPECT_TRUE(Kinemora::Testing::pixelNear(boxed, left - 3, top - 3, QColor(0, 255, 0, 255)));
    EXPECT_TRUE(Kinemora::Testing::pixelNear(boxed, left - 10, 120, QColor(0, 0, 0, 0)));
    EXPECT_TRUE(Kinemora::Testing::pixelNear(boxed, 2, 120, QColor(0, 0, 0, 0)));

    // An extended edge runs to the border of the picture, so the samples sit 2 pixels in from
    // either side of the 480-pixel canvas.
    title->setBackgroundHorizontalEdge(NewTitleClip::BackgroundEdgeExtend);
    const QImage extended = picture(title, 2);
    EXPECT_TRUE(Kinemora::Testing::pixelNear(extended, 2, 120, QColor(0, 255, 0, 255)));
    EXPECT_TRUE(Kinemora::Testing::pixelNear(extended, 477, 120, QColor(0, 255, 0, 255)));

    title->setBackgroundHorizontalEdge(NewTitleClip::BackgroundEdgeGradient);
    const QImage faded = picture(title, 2);
    // The gradient has nearly faded out a few pixels beyond the frame, where the plain box was
    // still solid.
    EXPECT_LT(qAlpha(faded.pixel(left - 4, 120)), 64);
    EXPECT_LT(qAlpha(faded.pixel(left - 3, top - 3)), 64);
    // Only the horizontal edges were changed. Above the middle of the text the box is still fully
    // opaque.
    EXPECT_EQ(qAlpha(faded.pixel(int(frame.origin.x() + frame.size.width / 2), top - 3)), 255);
}

TEST(TitleClipPicture, AScaledDownTitleWiderThanThePictureShowsWhole)
{
    // Laid out wider than the picture, then scaled so its frame fits: every letter shows, not only those
    // that lay inside the picture before the scaling.
    const auto title =
        std::make_shared<NewTitleClip>(titleText(L"Harbour at dawn, before the boats went out", Color(1, 0, 0, 1), 48),
                                       Point(0.5f, 0.5f), MediaTime(4), MediaTime(0), MediaTime(0));
    const auto whole = Orbel::geometry::Rectangle::fromSize(Canvas);
    // Measured before any scale is set, so it is the width the text is laid out at.
    const float unscaled = title->calculateFrameForDestinationRect(whole).size.width;
    ASSERT_GT(unscaled, Canvas.width * 1.5f) << "the text must be laid out wider than the picture";
    for (const float share : {0.9f, 0.5f}) {
        // Chosen to make the frame exactly this share of the canvas: 432 pixels wide for 0.9 and
        // 240 for 0.5.
        title->setScale(share * Canvas.width / unscaled);
        const auto frame = title->calculateFrameForDestinationRect(whole);
        // The extent of a scaled title isn't the canvas, so it has to be placed there before
        // positions and widths can be compared.
        const QImage image = picture(title, 2, PlacedOnTheCanvas);
        ASSERT_EQ(image.size(), QSize(480, 240));
        const QRect text = boundsOf(image, isRed);
        ASSERT_FALSE(text.isEmpty()) << share;
        // The 10 percent allows for the space around the letters. A text cut off before scaling
        // would be much narrower, as over a third of it lay outside the picture.
        EXPECT_NEAR(text.width(), frame.size.width, frame.size.width * 0.1f) << share;
        EXPECT_NEAR(text.center().x(), 240, 10) << share;
    }
}

TEST(TitleClipPicture, TypewriterDrawsTheLeadingCharacters)
{
    const auto title = redTitle(2);
    title->inEffect()->setIdentifier(L"com.orbelworks.text.transition.Typewriter");
    // After 1 of 2 seconds half of the characters are drawn. At 3 s the effect is over and all of
    // them are.
    const QRect half = boundsOf(picture(title, 1), isRed);
    const QRect whole = boundsOf(picture(title, 3), isRed);
    ASSERT_FALSE(half.isEmpty());
    // The text is laid out as a whole and only then cut short, so the first letter stays put
    // instead of the partial text being centred anew.
    EXPECT_EQ(half.left(), whole.left());
    EXPECT_LT(half.right(), whole.right() - 10);
}

namespace {

// Fills the text's frame, grown by 10 pixels, with cyan; remembers the frame it was given.
class FrameFill : public TextBackgroundPlugIn {
public:
    // The identifier given here is the one a title's background effect must carry to be drawn by
    // this plug-in.
    FrameFill()
        : TextBackgroundPlugIn(L"com.example.title.test.FrameFill", L"Frame fill")
    {
    }
    std::list<Orbel::Foundation::Properties> parameterDescriptions() const override { return {}; }
    ImageModelPtr backgroundImageModel(const MediaTime&, const Orbel::geometry::Rectangle& textFrame,
                                       const Size& size) const override
    {
        // Recorded so the test can check which frame the title passes in. The member is mutable
        // because this method is const.
        givenFrames.push_back(textFrame);
        // Growing the frame by 10 on every side leaves a rim that the text can't cover, which is
        // where the test samples.
        const Orbel::geometry::Rectangle grown(textFrame.origin.x() - 10, textFrame.origin.y() - 10,
                                               textFrame.size.width + 20, textFrame.size.height + 20);
        return Orbel::Imaging::ImageModelFactory::instance()->imageModelWithColor(
            grown, size, Color(0, 1, 1, 1), Orbel::Imaging::CompositionModeSourceOver);
    }
    mutable std::vector<Orbel::geometry::Rectangle> givenFrames;
};

} // namespace

TEST(TitleClipPicture, TextBackgroundPlugInDrawsUnderTheText)
{
    // Static, so that when the test is repeated in one process the registered plug-in and the one
    // whose frames are checked stay the same object.
    static const auto plugIn = std::make_shared<FrameFill>();
    auto* manager = TextBackgroundPlugInManager::instance();
    // Registers once only; a repeated run finds the plug-in already there.
    if (!manager->textBackgroundPlugInForIdentifier(plugIn->identifier()))
        manager->registerTextBackgroundPlugIn(plugIn);

    const auto title = redTitle();
    title->textBackgroundEffect()->setIdentifier(plugIn->identifier());
    const QImage image = picture(title, 2);
    const auto frame = title->calculateFrameForDestinationRect(Orbel::geometry::Rectangle::fromSize(Canvas));
    ASSERT_FALSE(plugIn->givenFrames.empty());
    // The plug-in gets the same frame, in canvas pixels with y up, that the title reports for that
    // canvas.
    EXPECT_EQ(plugIn->givenFrames.back(), frame);
    const int top = 240 - int(frame.origin.y() + frame.size.height);
    // 5 pixels outside the frame lies within the 10-pixel rim, while the sample 15 pixels out, at
    // the end, lies beyond it.
    EXPECT_TRUE(Kinemora::Testing::pixelNear(image, int(frame.origin.x()) - 5, top - 5, QColor(0, 255, 255, 255)));
    // Red pixels remain although the fill covers the whole frame, so the text was drawn on top of
    // it.
    EXPECT_FALSE(boundsOf(image, isRed).isEmpty());
    EXPECT_TRUE(Kinemora::Testing::pixelNear(image, int(frame.origin.x()) - 15, 120, QColor(0, 0, 0, 0)));
}
