// The photo background: one of the group's photos covering the output, blur and brightness/contrast
// only past their thresholds, and nothing for a photo the group does not hold.
#include "LayoutTestSupport.h"
#include "TransitionTestSupport.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModel.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "OrbelFoundation/Uuid.h"
#include "Transitions/Backgrounds/AdjustedPhotoBackground.h"

using namespace LayoutTest;
using Orbel::Effects::AdjustedPhotoBackground;
using Orbel::Foundation::String;
using Orbel::geometry::Size;
using TransitionTest::colorNear;
using TransitionTest::pixelAt;

namespace {

// A picture in three bands across its long side: red, green (the middle half), blue.
class BandedSource : public Orbel::MotionFramework::BlankImageSource {
public:
    BandedSource(int width, int height)
        : m_picture(width, height, QImage::Format_ARGB32)
    {
        QPainter painter(&m_picture);
        const bool tall = height > width;
        // A band is a quarter of the long side, so green keeps the two middle quarters. A 100 by
        // 400 picture is red in rows 0 to 99, green in 100 to 299 and blue in 300 to 399.
        const int band = (tall ? height : width) / 4;
        const QRect first = tall ? QRect(0, 0, width, band) : QRect(0, 0, band, height);
        // Green goes over the whole picture first; the two end bands are painted on top, so this
        // fill has to stay ahead of them.
        painter.fillRect(m_picture.rect(), Qt::green);
        painter.fillRect(first, Qt::red);
        painter.fillRect(tall ? first.translated(0, 3 * band) : first.translated(3 * band, 0), Qt::blue);
    }
    ModelPtr imageModel() const override
    {
        return Orbel::Imaging::ImageModelFactory::instance()->imageModelFromImage(Orbel::Imaging::makeImage(m_picture));
    }

private:
    QImage m_picture;
};

// A group holding one banded photo, chosen as its background by the source's uuid, with brightness
// and contrast at their neutral 0.5 and no blur. A test changes only what it is about.
struct PhotoGroup : LayoutGroup {
    explicit PhotoGroup(int width = 100, int height = 400)
    {
        const auto source = std::make_shared<BandedSource>(width, height);
        group->addImageSource(source);
        group->setBackgroundParameterForKey(String(source->uuid().toString()), AdjustedPhotoBackground::ImageKey);
        set(0.5f, 0.5f, 0);
    }
    void set(float brightness, float contrast, float strength)
    {
        group->setBackgroundParameterForKey(brightness, AdjustedPhotoBackground::BrightnessKey);
        group->setBackgroundParameterForKey(contrast, AdjustedPhotoBackground::ContrastKey);
        group->setBackgroundParameterForKey(strength, AdjustedPhotoBackground::StrengthKey);
    }
};

} // namespace

TEST(AdjustedPhotoBackgroundTest, ThePhotoCoversTheOutputCroppedOnItsLongSide)
{
    const AdjustedPhotoBackground background;
    // A portrait and a panorama behind a 2:1 output: only the middle band remains.
    for (const QSize picture : {QSize(100, 400), QSize(400, 50)}) {
        // Both pictures need a scale of 4 to cover 400 by 200, which makes their long side 1600
        // pixels with green from 400 to 1199. A crop taken from either end would bring red or blue
        // into view.
        PhotoGroup group(picture.width(), picture.height());
        const Size output(400, 200);
        const QImage image = renderModel(background.imageModelForTime(group.group, 0, output, group.session), output);
        SCOPED_TRACE(picture.width());
        // The four corners, one pixel in, and the centre: a photo fitted inside the output instead
        // of covering it would leave some corners without green.
        for (const auto& [x, y] : {std::pair{1, 1}, {398, 198}, {1, 198}, {398, 1}, {200, 100}})
            EXPECT_TRUE(colorNear(pixelAt(image, x, y), Qt::green)) << x << "," << y;
    }
}

TEST(AdjustedPhotoBackgroundTest, AdjustmentsAreAddedOnlyPastTheirThresholds)
{
    const AdjustedPhotoBackground background;
    struct Case {
        float brightness, contrast, strength, height;
        bool blur, adjust;
    };
    // The brightness rows bracket the threshold: 0.0005 away from 0.5 adds nothing, 0.002 away
    // adds the adjustment. The contrast row goes below 0.5, so the distance counts and not its
    // direction.
    const Case cases[] = {
        {0.5f, 0.5f, 0, 480, false, false},
        {0.5005f, 0.5f, 0, 480, false, false},
        {0.502f, 0.5f, 0, 480, false, true},
        {0.5f, 0.498f, 0, 480, false, true},
        // Radius 480 x 0.0001 x 15 / 480 = 0.0015 blurs; at 240 lines and half the strength it is 0.0004.
        {0.5f, 0.5f, 0.0001f, 480, true, false},
        {0.5f, 0.5f, 0.00005f, 240, false, false},
        {0.7f, 0.5f, 1, 480, true, true},
    };
    for (const Case& c : cases) {
        PhotoGroup group;
        group.set(c.brightness, c.contrast, c.strength);
        const auto model = background.imageModelForTime(group.group, 0, Size(c.height * 2, c.height), group.session);
        const std::string description = Orbel::Imaging::describe(*model);
        // A blur this faint would hardly show in pixels, so the test looks for the names of the
        // models in the description.
        SCOPED_TRACE(description);
        // Position 0 means that the cached model is the outermost one, whether or not anything was
        // adjusted inside it.
        EXPECT_EQ(description.find("CachedImageModel"), 0u);
        EXPECT_EQ(description.find("Gaussian") != std::string::npos, c.blur);
        EXPECT_EQ(description.find("BrightnessContrast") != std::string::npos, c.adjust);
    }
}

TEST(AdjustedPhotoBackgroundTest, APhotoTheGroupDoesNotHoldGivesNothing)
{
    const AdjustedPhotoBackground background;
    // A valid source with a uuid of its own, but never added to the group: a well-formed identity
    // must fail the lookup just as the malformed ones do.
    const auto elsewhere = std::make_shared<BandedSource>(100, 400);
    for (const String& name : {String(), String(L"not an identity"), String(elsewhere->uuid().toString())}) {
        PhotoGroup group;
        // Replaces the identity that the PhotoGroup constructor stored, which names a photo the
        // group does hold.
        group.group->setBackgroundParameterForKey(name, AdjustedPhotoBackground::ImageKey);
        const auto model = background.imageModelForTime(group.group, 0, Size(40, 20), group.session);
        // The model still spans the whole output although it draws nothing, so callers get a
        // usable extent and not a null model.
        EXPECT_EQ(model->extent(), Orbel::geometry::Rectangle(0, 0, 40, 20));
        EXPECT_EQ(pixelAt(renderModel(model, Size(40, 20)), 20, 10).alpha(), 0);
    }
}
