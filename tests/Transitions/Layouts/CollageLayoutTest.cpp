// The collage: photo sizes, the drop onto the pile, the tilt about the frame centre, the fade after 85 s,
// and the places drawn once per photo.
#include "LayoutTestSupport.h"
#include "TransitionTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "OrbelFoundation/Properties.h"
#include "Transitions/Layouts/CollageLayout.h"

using namespace LayoutTest;
using Orbel::Foundation::Properties;
using Orbel::geometry::Size;
using Orbel::Layouts::CollageLayoutPlugIn;
using TransitionTest::colorNear;
using TransitionTest::pixelAt;

namespace {

const Size CollageFrame(400, 200);
const QColor CollageTransparent(0, 0, 0, 0);

void place(const std::shared_ptr<ColourClip>& clip, float x, float y, float rotation)
{
    clip->setValueForClipAttribute(x, CollageLayoutPlugIn::DropDestXKey);
    clip->setValueForClipAttribute(y, CollageLayoutPlugIn::DropDestYKey);
    clip->setValueForClipAttribute(rotation, CollageLayoutPlugIn::DropRotationKey);
}

} // namespace

TEST(CollageLayoutTest, ThePhotoSizeChoosesTheHeightOfEveryPhoto)
{
    const CollageLayoutPlugIn collage;
    struct Case {
        int photoSize;
        float fraction;
    };
    const Case cases[] = {{1, 0.4f}, {2, 0.6f}, {3, 0.8f}, {0, 0.6f}, {4, 0.6f}};
    for (const Case& c : cases) {
        // A square photo, centred and untilted: its side is the fraction of the frame height.
        LayoutGroup group;
        place(group.add(10, Qt::blue, -1, 1.0f), 0.5f, 0.5f, 0.5f);
        group.group->setLayoutParameterForKey(c.photoSize, CollageLayoutPlugIn::PhotoSizeKey);
        const QImage image = renderLayout(collage, group, 1, CollageFrame);
        const int half = static_cast<int>(c.fraction * 100);
        SCOPED_TRACE(c.photoSize);
        EXPECT_TRUE(colorNear(pixelAt(image, 200 + half - 2, 100 + half - 2), Qt::blue));
        EXPECT_TRUE(colorNear(pixelAt(image, 200 - half + 1, 100 - half + 1), Qt::blue));
        EXPECT_TRUE(colorNear(pixelAt(image, 200 + half + 2, 100), CollageTransparent));
        EXPECT_TRUE(colorNear(pixelAt(image, 200, 100 - half - 3), CollageTransparent));
    }
}

TEST(CollageLayoutTest, APhotoDropsFromFullFrameOntoItsPlaceOverTheIncomingTransition)
{
    const CollageLayoutPlugIn collage;
    LayoutGroup group;
    // The first photo sits at once at its place: a square of 120 centred at (120, 60).
    place(group.add(4, Qt::red, 2, 1.0f), 0, 0, 0.5f);
    // The second starts at 2 s and drops over 2 s towards its place, centred at (264, 100).
    place(group.add(10, Qt::blue, -1, 1.0f), 0.9f, 0.5f, 0.5f);

    // Half way: centre x 400 x ((0.7 - 0.5) x 0.2 + 0.5) = 216, side 0.8 x 200 = 160, half opaque.
    const QImage dropping = renderLayout(collage, group, 3, CollageFrame);
    EXPECT_TRUE(colorNear(pixelAt(dropping, 290, 150), QColor(0, 0, 255, 128), 3));
    EXPECT_TRUE(colorNear(pixelAt(dropping, 300, 150), CollageTransparent));
    EXPECT_TRUE(colorNear(pixelAt(dropping, 70, 10), Qt::red));
    // The later photo lies on top of the pile.
    EXPECT_TRUE(colorNear(pixelAt(dropping, 160, 70), QColor(128, 0, 128), 3));

    const QImage landed = renderLayout(collage, group, 4, CollageFrame);
    EXPECT_TRUE(colorNear(pixelAt(landed, 320, 100), Qt::blue));
    EXPECT_TRUE(colorNear(pixelAt(landed, 328, 100), CollageTransparent));
    EXPECT_TRUE(colorNear(pixelAt(landed, 206, 100), Qt::blue));
    EXPECT_TRUE(colorNear(pixelAt(landed, 200, 100), CollageTransparent));
}

TEST(CollageLayoutTest, TheTiltTurnsThePhotoAnticlockwiseAboutTheFrameCentre)
{
    const CollageLayoutPlugIn collage;
    struct Case {
        float rotation;
        QColor corner, beyondCorner;
    };
    // A square of 120 centred in the frame; 15 degrees anticlockwise move its corner (259, 159) out and
    // bring (240, 169) in.
    const Case cases[] = {{0.5f, Qt::blue, CollageTransparent}, {1.0f, CollageTransparent, Qt::blue}};
    for (const Case& c : cases) {
        LayoutGroup group;
        place(group.add(10, Qt::blue, -1, 1.0f), 0.5f, 0.5f, c.rotation);
        const QImage image = renderLayout(collage, group, 1, CollageFrame);
        SCOPED_TRACE(c.rotation);
        EXPECT_TRUE(colorNear(pixelAt(image, 258, 158), c.corner));
        EXPECT_TRUE(colorNear(pixelAt(image, 240, 169), c.beyondCorner));
    }
}

TEST(CollageLayoutTest, APhotoFadesFrom85To90SecondsAfterItBegan)
{
    const CollageLayoutPlugIn collage;
    LayoutGroup group;
    place(group.add(200, Qt::blue, -1, 1.0f), 0.5f, 0.5f, 0.5f);
    struct Case {
        float t;
        int alpha;
    };
    const Case cases[] = {{85, 255}, {87.5f, 128}, {90, 0}, {150, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(pixelAt(renderLayout(collage, group, c.t, CollageFrame), 200, 100).alpha(), c.alpha, 2) << c.t;
}

TEST(CollageLayoutTest, PlacesAreDrawnInTheMiddleOfGridCellsOnlyWhereMissing)
{
    const CollageLayoutPlugIn collage;
    Properties kept;
    kept.setPropertyForKey(0.25f, CollageLayoutPlugIn::DropDestXKey);
    kept.setPropertyForKey(0.75f, CollageLayoutPlugIn::DropRotationKey);
    std::list<Properties> attributes(40);
    attributes.push_front(kept);
    collage.initializeProperties(attributes);

    const auto value = [](const Properties& properties, const wchar_t* key) {
        return boost::any_cast<float>(properties.propertyForKey(key));
    };
    EXPECT_EQ(value(attributes.front(), CollageLayoutPlugIn::DropDestXKey), 0.25f);
    EXPECT_EQ(value(attributes.front(), CollageLayoutPlugIn::DropRotationKey), 0.75f);
    for (const Properties& photo : attributes) {
        const float y = value(photo, CollageLayoutPlugIn::DropDestYKey);
        const float rotation = value(photo, CollageLayoutPlugIn::DropRotationKey);
        // The middle half of a third: 1/12 to 3/12 into the cell.
        const float inCell = y * 3 - std::floor(y * 3);
        EXPECT_GE(inCell, 0.25f - 1e-5f) << y;
        EXPECT_LE(inCell, 0.75f + 1e-5f) << y;
        EXPECT_GE(rotation, 0.0f);
        EXPECT_LT(rotation, 1.0f);
    }
}

TEST(CollageLayoutTest, AClipWithoutPlaceSitsCentredAndKeepsTheDefaultsAfterwards)
{
    const CollageLayoutPlugIn collage;
    LayoutGroup group;
    const auto clip = group.add(10, Qt::blue, -1, 1.0f);
    // Centred; the stored tilt 0 turns it clockwise by 15 degrees, its corner (60, 60) to (73.5, 42.4).
    const QImage image = renderLayout(collage, group, 1, CollageFrame);
    EXPECT_TRUE(colorNear(pixelAt(image, 200, 100), Qt::blue));
    EXPECT_TRUE(colorNear(pixelAt(image, 200 + 70, 100 + 40), Qt::blue));
    EXPECT_TRUE(colorNear(pixelAt(image, 200 - 70, 100 - 40), Qt::blue));
    EXPECT_TRUE(colorNear(pixelAt(image, 200 + 76, 100 + 40), CollageTransparent));
    EXPECT_EQ(boost::any_cast<float>(clip->clipAttributes().propertyForKey(CollageLayoutPlugIn::DropDestXKey)), 0.5f);
    EXPECT_EQ(boost::any_cast<float>(clip->clipAttributes().propertyForKey(CollageLayoutPlugIn::DropRotationKey)),
              0.0f);
}
