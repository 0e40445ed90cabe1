// What the wide photo editor paints, probed on a photo of one colour shown at one view pixel per image
// unit: the photo, the outlines and knobs of selected and unselected key frames, the veil outside the
// selected frames, the turned knobs and unturned handles of a turned frame, and the centre markers.
#include "Kinemora/Editors/ImageWideView.h"

#include "EditorTestSupport.h"
#include "OrbelFoundation/Color.h"

#include <gtest/gtest.h>

namespace {

using Kinemora::Testing::EditorTest;
using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
using Orbel::MotionFramework::NewMotionPath;

const QColor PhotoColour(40, 120, 200);

// The colour under the light veil: white of alpha 0.3 over it.
QColor veiled(const QColor& colour)
{
    return QColor(int(colour.red() * 0.7 + 255 * 0.3), int(colour.green() * 0.7 + 255 * 0.3),
                  int(colour.blue() * 0.7 + 255 * 0.3));
}

class ImageWideViewDrawing : public EditorTest {
protected:
    // The photo file at 800 x 600 in a view of the same size, with the key frames.
    std::shared_ptr<NewMotionPath> showPhoto(const std::vector<Rectangle>& frames)
    {
        const auto path = photoOnTrack(writePhoto(QSize(800, 600), PhotoColour), Size(800, 600), frames);
        view = wideView(QSize(800, 600));
        return path;
    }

    // Waits until the loaded photo is drawn at the point, as the colour says.
    ::testing::AssertionResult photoDrawn(const QPoint& point, const QColor& colour)
    {
        return waitForPicture([&] { return near(pixelUp(picture(*view), point.x(), point.y()), colour, 3); });
    }

    std::unique_ptr<ImageWideView> view;
};

TEST_F(ImageWideViewDrawing, ASelectedFrameHasKnobsAndAThickOutlineAndThePhotoOutsideItIsLighter)
{
    const auto path = showPhoto({Rectangle(100, 100, 200, 150), Rectangle(450, 300, 240, 180)});
    selectKeyFrame(path->keyFrames()[0]);
    ASSERT_TRUE(view->imageRectInView().equalAlmost(Rectangle(0, 0, 800, 600), 1e-3f));
    ASSERT_TRUE(photoDrawn(QPoint(700, 50), veiled(PhotoColour)));
    const QImage drawn = picture(*view);
    const QColor selectedColour = getQColor(path->colorForKeyFrame(path->keyFrames()[0]));

    EXPECT_TRUE(near(pixelUp(drawn, 150, 120), PhotoColour, 3)) << "inside the selected frame the photo is unveiled";
    // The 2-pixel outline lies just inside the frame.
    EXPECT_TRUE(near(pixelUp(drawn, 100, 125), selectedColour, 3));
    EXPECT_TRUE(near(pixelUp(drawn, 101, 125), selectedColour, 3));
    EXPECT_TRUE(near(pixelUp(drawn, 103, 125), PhotoColour, 3));
    EXPECT_TRUE(near(pixelUp(drawn, 98, 125), veiled(PhotoColour), 3));
    // Knobs at the corners and the middles of the edges, one pixel inside.
    for (const QPoint& knob : {QPoint(101, 101), QPoint(200, 101), QPoint(101, 175), QPoint(298, 248)})
        EXPECT_TRUE(near(pixelUp(drawn, knob.x(), knob.y()), Qt::white, 3)) << knob.x() << "," << knob.y();
    // The selected frame's centre marker is filled blue.
    EXPECT_TRUE(near(pixelUp(drawn, 200, 175), Qt::blue, 40));

    // The unselected frame: a thin outline under the veil, no knobs.
    EXPECT_FALSE(near(pixelUp(drawn, 450, 400), veiled(PhotoColour), 6)) << "no outline";
    EXPECT_TRUE(near(pixelUp(drawn, 452, 400), veiled(PhotoColour), 3)) << "the outline is wider than a pixel";
    EXPECT_TRUE(near(pixelUp(drawn, 448, 400), veiled(PhotoColour), 3));
    EXPECT_TRUE(near(pixelUp(drawn, 451, 301), veiled(PhotoColour), 6)) << "an unselected frame has knobs";
}

TEST_F(ImageWideViewDrawing, ATurnedFrameHasItsKnobsTurnedButNotItsHandles)
{
    const auto path =
        showPhoto({Rectangle(50, 20, 100, 50), Rectangle(300, 200, 200, 101), Rectangle(600, 450, 100, 50)});
    const auto turned = path->keyFrames()[1];
    turned->setTotalRotation(90);
    turned->setIsStraight(false);
    turned->setControlIn(Point(-100, 0));
    turned->setControlOut(Point(100, 0));
    selectKeyFrame(turned);
    ASSERT_TRUE(photoDrawn(QPoint(700, 50), veiled(PhotoColour)));
    const QImage drawn = picture(*view);

    // The corner knob (301, 201) turned a quarter about the centre (400, 250.5).
    EXPECT_TRUE(near(pixelUp(drawn, 449, 151), Qt::white, 3));
    EXPECT_TRUE(near(pixelUp(drawn, 301, 201), veiled(PhotoColour), 6)) << "a knob at the unturned corner";
    // The handles' ends lie left and right of the centre, as stored, in orange under the veil.
    const QColor orange = veiled(QColor(255, 128, 0));
    EXPECT_TRUE(near(pixelUp(drawn, 500, 250), orange, 20));
    EXPECT_TRUE(near(pixelUp(drawn, 300, 250), orange, 20));
}

TEST_F(ImageWideViewDrawing, AnUnselectedFrameHasAHollowCentreMarkerAndNothingIsVeiled)
{
    const auto path = showPhoto({Rectangle(200, 150, 400, 301)});
    shown().setSingleSelectedSegment(path->firstSegment());
    ASSERT_TRUE(photoDrawn(QPoint(700, 50), PhotoColour));
    const QImage drawn = picture(*view);
    EXPECT_TRUE(near(pixelUp(drawn, 400, 300), Qt::white, 3)) << "the marker is filled";
    EXPECT_TRUE(near(pixelUp(drawn, 300, 250), PhotoColour, 3));
}

} // namespace
