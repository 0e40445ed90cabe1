// The picture of a time: a dissolve between solid-colour photo stand-ins, a 2 x 2 grid, and the
// session values the layout hands to the clips it draws (pixel probes through the painter context).
#include "ClipStructureSupport.h"

#include <QImage>

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/PlugIns/GridLayoutPlugIn.h"
#include "OrbelFoundation/Color.h"
#include "Support/PixelAssertions.h"

using namespace MotionTest;
using Kinemora::Testing::pixelNear;
using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
using Orbel::Graphics::Color;

namespace {

// A photo stand-in of one colour that records the layout values of the session it is drawn with.
class ColourClip : public TimedClip {
public:
    ColourClip(float seconds, const Color& colour, float aspect)
        : TimedClip(seconds, aspect)
        , m_colour(colour)
    {
    }
    // Fills whatever size it is asked for with its colour, from the origin and whatever the time,
    // so the position and blend seen in a picture are the group's doing. A blank clip returns
    // before it records anything, so its two lists stay empty.
    ImageModelPtr imageModelForTime(const MediaTime&, const Size& size, const MotionSessionPtr& session) override
    {
        // Like a photo in a frame of no size, nothing to draw.
        if (blank)
            return {};
        // The default of (-1, -1) shows up in the list when the layout handed over no offset,
        // which a default of (0, 0) would hide.
        offsets.push_back(session->pointValueForKey(L"layoutOffset", Point(-1, -1)));
        masterSizes.push_back(session->sizeValueForKey(L"layoutMasterSize", Size()));
        return Orbel::Imaging::ImageModelFactory::instance()->imageModelWithColor(
            Rectangle(0, 0, size.width, size.height), size, m_colour, Orbel::Imaging::CompositionModeSourceOver);
    }
    std::vector<Point> offsets;
    std::vector<Size> masterSizes;
    bool blank = false;

private:
    Color m_colour;
};

class GroupPicture : public testing::Test {
protected:
    // Drawing needs a container: without one the group fails its owner check, as the test of the
    // loose group shows.
    void SetUp() override { group->setClipContainer(track); }

    // Appends a clip and returns it so that a test can blank it or read its records. The shape is
    // taken from the aspect member at this moment, so a test that wants another one sets it before
    // calling.
    std::shared_ptr<ColourClip> add(float seconds, const Color& colour, float transition = -1.0f)
    {
        const auto clip = std::make_shared<ColourClip>(seconds, colour, aspect);
        const auto connector = std::make_shared<ClipConnector>();
        connector->initialize(clip, transition < 0 ? nullptr : std::make_shared<Transition>(MediaTime(transition)));
        group->insertClipConnector(connector, group->clipCount());
        return clip;
    }

    // A fatal googletest assertion cannot be used in a function that returns a value, so a missing
    // model is reported and the rendering goes on. Successive calls share one session, and values
    // left in it by one picture are seen by the next.
    QImage render(float t)
    {
        const auto model = group->imageModelForTime(MediaTime(t), size, session);
        EXPECT_NE(model, nullptr);
        return Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(model));
    }

    Size size = Size(200, 100);
    float aspect = 2.0f;
    std::shared_ptr<TestCompositedClip> track = std::make_shared<TestCompositedClip>();
    std::shared_ptr<NewConnectedClip> group = std::make_shared<NewConnectedClip>(2.0f);
    MotionSessionPtr session = MotionSessionPtr(new MotionSession);
};

} // namespace

TEST_F(GroupPicture, ADissolveBlendsAtItsMiddleAndEachPhotoShowsAloneOutsideIt)
{
    // Red runs from 0 to 4 s and blue from 3 to 6 s, so they dissolve between 3 and 4 s. At 3 s
    // the picture is still pure red, at 3.5 s both have half weight, near 128 each, and at 4 s it
    // is pure blue. The probe at 9 s lies past the end and still finds the last photo.
    add(4.0f, Color(1, 0, 0, 1), 1.0f);
    add(3.0f, Color(0, 0, 1, 1));
    const QImage start = render(0.0f);
    ASSERT_EQ(start.size(), QSize(200, 100));
    EXPECT_TRUE(pixelNear(start, 100, 50, QColor(255, 0, 0)));
    EXPECT_TRUE(pixelNear(render(3.0f), 100, 50, QColor(255, 0, 0)));
    EXPECT_TRUE(pixelNear(render(3.5f), 100, 50, QColor(128, 0, 128), 4));
    EXPECT_TRUE(pixelNear(render(4.0f), 100, 50, QColor(0, 0, 255)));
    EXPECT_TRUE(pixelNear(render(9.0f), 10, 10, QColor(0, 0, 255)));
}

TEST_F(GroupPicture, AClipThatDrawsNothingLeavesItsPartOfTheGroupEmpty)
{
    // Red 0-4 s, the blank clip 3-6 s, blue 5-7 s, joined by 1 s dissolves.
    add(4.0f, Color(1, 0, 0, 1), 1.0f);
    add(3.0f, Color(0, 1, 0, 1), 1.0f)->blank = true;
    add(2.0f, Color(0, 0, 1, 1));
    const struct {
        float t;
        QColor expected;
    } cases[] = {{3.5f, QColor(255, 0, 0)}, {4.5f, QColor(0, 0, 0, 0)}, {5.5f, QColor(0, 0, 255)}};
    // Halfway through each dissolve the partner that draws nothing must not dim the other photo,
    // so red and blue keep their full strength at 3.5 and 5.5 s. At 4.5 s the blank clip is alone
    // and the picture is transparent, yet it keeps its full size.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        const QImage image = render(c.t);
        ASSERT_EQ(image.size(), QSize(200, 100));
        EXPECT_TRUE(pixelNear(image, 100, 50, c.expected));
    }
}

TEST_F(GroupPicture, AGridOfTwoByTwoPlacesFourPhotosInTheirCells)
{
    group->setLayoutParameterForKey(3u, GridLayoutPlugIn::GridSizeKey);
    add(3.0f, Color(1, 0, 0, 1));
    add(3.0f, Color(0, 1, 0, 1));
    add(3.0f, Color(0, 0, 1, 1));
    add(3.0f, Color(1, 1, 1, 1));
    // The photos follow one another in time, the fourth starting at 9 s, but in a grid all four
    // are on screen at 0 s. The cells are 100 x 50, and the probes sit at their centres.
    const QImage image = render(0.0f);
    // Rows of the image run from the top.
    EXPECT_TRUE(pixelNear(image, 50, 25, QColor(255, 0, 0)));
    EXPECT_TRUE(pixelNear(image, 150, 25, QColor(0, 255, 0)));
    EXPECT_TRUE(pixelNear(image, 50, 75, QColor(0, 0, 255)));
    EXPECT_TRUE(pixelNear(image, 150, 75, QColor(255, 255, 255)));
}

TEST_F(GroupPicture, TheLayoutValuesReachTheDrawnClipAndTheOffsetIsRestoredAfterwards)
{
    group->setLayoutParameterForKey(3u, GridLayoutPlugIn::GridSizeKey);
    std::shared_ptr<ColourClip> clips[4];
    for (auto& clip : clips)
        clip = add(3.0f, Color(1, 0, 0, 1));
    session->setPointValue(Point(5, 7), L"layoutOffset");
    render(0.0f);
    // Cell 3 is the bottom-right one: origin (100, 0); cell 0 the top-left: (0, 50).
    ASSERT_EQ(clips[3]->offsets.size(), 1u);
    // The cell's origin is added to the offset already in the session: (100, 0) + (5, 7) gives
    // (105, 7), and the top-left cell gives (0, 50) + (5, 7) = (5, 57). Heights in these offsets
    // run from the bottom, unlike the rows of the image.
    EXPECT_EQ(clips[3]->offsets[0], Point(105, 7));
    EXPECT_EQ(clips[0]->offsets[0], Point(5, 57));
    // The master size is that of the whole picture, 200 x 100, not of the 100 x 50 cell.
    EXPECT_EQ(clips[0]->masterSizes[0], size);
    EXPECT_EQ(session->pointValueForKey(L"layoutOffset", Point()), Point(5, 7));

    // With no offset beforehand, restoring means taking the key out again. Leaving a zero behind
    // would make the session look as if an outer layout had set one.
    session->removeValueForKey(L"layoutOffset");
    render(0.0f);
    EXPECT_FALSE(session->containsValueForKey(L"layoutOffset"));
}

TEST_F(GroupPicture, AGroupWithoutContainerIsAFailedCheckAndAnEmptyGroupDrawsNothing)
{
    const auto loose = std::make_shared<NewConnectedClip>();
    EXPECT_EQ(failedCheck([&] { loose->imageModelForTime(MediaTime(0.0f), size, session, 0, 1); }),
              "ASSERT FAILED owner != NULL");
    EXPECT_NE(group->imageModelForTime(MediaTime(0.0f), size, session), nullptr);
}

TEST_F(GroupPicture, AClipNarrowerThanThePictureIsCentredAtItsOwnShape)
{
    // 0.5 in a 200 x 100 picture: the largest centred rectangle of that shape is (75, 0, 50, 100).
    aspect = 0.5f;
    add(3.0f, Color(1, 0, 0, 1));
    const QImage image = render(1.0f).convertToFormat(QImage::Format_ARGB32);
    // The photo covers the columns from 75 up to 125. The probes keep a small distance from both
    // edges, so rounding there cannot decide the result.
    for (const int x : {76, 100, 123})
        EXPECT_TRUE(pixelNear(image, x, 50, QColor(255, 0, 0))) << x;
    for (const int x : {0, 73, 126, 199})
        EXPECT_EQ(qAlpha(image.pixel(x, 50)), 0) << x;
    EXPECT_TRUE(pixelNear(image, 100, 1, QColor(255, 0, 0)));
    EXPECT_TRUE(pixelNear(image, 100, 98, QColor(255, 0, 0)));
}
