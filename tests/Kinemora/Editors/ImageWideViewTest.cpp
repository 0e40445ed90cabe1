// The wide photo editor's geometry: where the photo lies at a zoom, the mappings between view points and
// image units, the turn of a key frame, the zoom's limits and the nudges of the selected key frame.
#include "Kinemora/Editors/ImageWideView.h"

#include "EditorTestSupport.h"
#include "Kinemora/Preferences/Preferences.h"
#include "OrbelFoundation/AffineTransform.h"
#include "Support/FailedCheck.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

using Kinemora::Testing::EditorTest;
using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
using Orbel::MotionFramework::NewMotionPath;

// Checks by numbers rather than pixels how the wide editor places a photo, converts between view
// and image, zooms, and moves the selected key frame. The photos name files that do not exist,
// because the geometry needs only the size given to photoOnTrack(). An editor follows the window's
// selection, so a photo comes on show when one of its key frames is selected. The geometry tests
// build their own view, while the nudge tests share a photo, view and selection made in SetUp().
class ImageWideViewGeometry : public EditorTest {};

TEST_F(ImageWideViewGeometry, ThePhotoFillsTheViewInOneDirectionCentredInTheOther)
{
    const auto path = photoOnTrack("/nowhere/wide.jpg", Size(2048, 1536), {Rectangle(0, 0, 640, 480)});
    const auto view = wideView(QSize(600, 400));
    // Nothing on show: the default size, and no mapping without a photo.
    EXPECT_EQ(view->imageModelSize(), Size(640, 480));
    // Without a photo the mapping stops at its own check instead of returning a point; the message
    // is compared whole, so a change to any part of it fails here.
    EXPECT_EQ(Kinemora::Testing::failedCheckText([&] { view->mapImagePointToView(Point(1, 1)); }),
              "Kinemora/ImageWideView:1470: ASSERT FAILED isImageSourceValid()");

    selectKeyFrame(path->keyFrames()[0]);
    ASSERT_TRUE(view->isImageSourceValid());
    // The 4:3 photo is limited by the view's height: 400 * 4 / 3 = 533.333 wide, which leaves (600
    // - 533.333) / 2 = 33.333 on each side.
    EXPECT_TRUE(view->imageRectInView().equalAlmost(Rectangle(33.333f, 0, 533.333f, 400), 1e-3f));
    view->resize(600, 1000);
    // Now the width is the limit: 600 * 3 / 4 = 450 high, with (1000 - 450) / 2 = 275 below and
    // above.
    EXPECT_TRUE(view->imageRectInView().equalAlmost(Rectangle(0, 275, 600, 450), 1e-3f));
    view->zoomOut();
    // One step out scales by 0.75 about the view's centre: 450 x 337.5, at x = (600 - 450) / 2 =
    // 75 and y = (1000 - 337.5) / 2 = 331.25.
    EXPECT_TRUE(view->imageRectInView().equalAlmost(Rectangle(75, 331.25f, 450, 337.5f), 1e-3f));
}

TEST_F(ImageWideViewGeometry, TheZoomStaysWithinAFifthZoomOutAndTheWholeView)
{
    const auto view = wideView(QSize(600, 400));
    view->zoomIn();
    EXPECT_EQ(view->zoom(), 1.0f);
    for (int step = 0; step < 5; ++step)
        view->zoomOut();
    // Five steps of 0.75 give 243 / 1024, which a float holds exactly, so EXPECT_EQ is enough. A
    // sixth would give about 0.178, below a fifth, and is refused.
    EXPECT_EQ(view->zoom(), 0.2373046875f);
    view->zoomOut();
    EXPECT_EQ(view->zoom(), 0.2373046875f) << "the sixth step went below the limit";
    view->zoomIn();
    // One step in leads back to 0.75 to the fourth power, so the refused step left nothing behind
    // to undo.
    EXPECT_EQ(view->zoom(), 0.31640625f);
}

TEST_F(ImageWideViewGeometry, ViewAndImageMappingsRoundTripAtEveryZoomAndSize)
{
    const auto path = photoOnTrack("/nowhere/tall.jpg", Size(1536, 2048), {Rectangle(0, 0, 640, 480)});
    const auto view = wideView(QSize(600, 400));
    selectKeyFrame(path->keyFrames()[0]);
    const QSize sizes[] = {{600, 400}, {300, 700}, {1024, 768}};
    const int zoomOuts[] = {0, 2, 5};
    // The last two points lie outside the photo: the mappings are linear and must not clamp to its
    // edges.
    const Point points[] = {{0, 0}, {1536, 2048}, {17.5f, 1999}, {768, -30}, {-400, 4000}};
    for (const QSize& size : sizes) {
        view->resize(size);
        for (const int steps : zoomOuts) {
            // The view is kept between rounds, so the zoom is first brought back to the whole
            // view. The loop ends because zooming in reaches 1.
            while (view->zoom() < 1)
                view->zoomIn();
            for (int step = 0; step < steps; ++step)
                view->zoomOut();
            // Depends on both the view's size and the zoom, so it is read only after both are set.
            const Rectangle r = view->imageRectInView();
            for (const Point& p : points) {
                SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " zoom " << view->zoom()
                                                << " point " << p.x() << "," << p.y());
                const Point inView = view->mapImagePointToView(p);
                // The tolerance is wider than for view points because going back to the image
                // magnifies rounding. At the smallest scale here, 400 / 2048 * 0.2373 = 0.046
                // pixels per unit, an error of 0.001 pixel becomes about 0.02 units.
                EXPECT_TRUE(view->mapViewPointToImage(inView).equalAlmost(p, 0.02f));
                // Rectangles map like their corners, and into the photo's rectangle like its own scale.
                const Rectangle mapped = view->mapImageRectToView(Rectangle(p, Size(100, 50)));
                EXPECT_TRUE(mapped.origin.equalAlmost(inView, 1e-3f));
                EXPECT_TRUE(view->mapFromImageRect(Rectangle(p, Size(100, 50)), r).equalAlmost(mapped, 2e-3f));
                EXPECT_TRUE(
                    Point(p.x(), p.y()).transform(view->transformFromImageToViewRect(r)).equalAlmost(inView, 2e-3f));
            }
        }
    }
}

TEST_F(ImageWideViewGeometry, AKeyFrameTurnsAboutTheCentreOfItsRectangle)
{
    const auto path = photoOnTrack("/nowhere/turned.jpg", Size(2048, 1536),
                                   {Rectangle(133, 332, 1228, 921), Rectangle(282, 261, 1266, 949)});
    const auto view = wideView(QSize(900, 700));
    const auto turned = path->keyFrames()[1];
    turned->setTotalRotation(10);
    selectKeyFrame(turned);
    // The corner of smallest x and y of the turned frame, back in image units.
    const auto corner = [&](const Orbel::geometry::AffineTransform& t) {
        // The key frame's transform works on view points, so the corner is mapped into the view,
        // turned there and mapped back.
        return view->mapViewPointToImage(view->mapImagePointToView(Point(282, 261)).transform(t));
    };
    // The centre is (915, 735.5) and the corner lies (-633, -474.5) from it. Ten degrees
    // counterclockwise, with y upward, makes that (-541.0, -577.2), hence (374.0, 158.3).
    EXPECT_TRUE(corner(view->transformForKeyframe(turned)).equalAlmost(Point(374.0f, 158.3f), 0.1f));
    // The inverse turns the same corner ten degrees clockwise about the same centre: the offset
    // (-705.8, -357.4) gives (209.2, 378.1).
    EXPECT_TRUE(corner(view->invertedTransformForKeyframe(turned)).equalAlmost(Point(209.22f, 378.13f), 0.1f));
    // An unturned frame stays where it is.
    EXPECT_TRUE(view->mapImagePointToView(Point(5, 5))
                    .transform(view->transformForKeyframe(path->keyFrames()[0]))
                    .equalAlmost(view->mapImagePointToView(Point(5, 5)), 1e-3f));
}

class ImageWideViewNudges : public EditorTest {
protected:
    // A 2400 x 1600 photo in a 600 x 400 view: one view pixel is four image units.
    void SetUp() override
    {
        EditorTest::SetUp();
        // The second key frame is there for the test that selects two at once.
        path = photoOnTrack("/nowhere/nudged.jpg", Size(2400, 1600),
                            {Rectangle(100, 100, 800, 600), Rectangle(1000, 800, 600, 450)});
        view = wideView(QSize(600, 400));
        selectKeyFrame(path->keyFrames()[0]);
    }

    // Reads the key frame anew on each call, so it shows the position after the latest move.
    Rectangle frame() const { return path->keyFrames()[0]->frameRectangle(); }

    std::shared_ptr<NewMotionPath> path;
    std::unique_ptr<ImageWideView> view;
};

TEST_F(ImageWideViewNudges, KeysMoveTheSelectedFrameAndSnappingKeepsItInsideThePhoto)
{
    struct Case {
        const char* name;
        bool snap;
        Rectangle start;
        void (ImageWideView::*key)();
        Rectangle expected;
    };
    // With snapping, a frame stops where its far side meets the photo's edge: 1600 + 800 = 2400.
    // One wider than the photo cannot fit and is centred, (2400 - 3000) / 2 = -600. The edge keys
    // put the frame's own side on the edge, so the end of the line is x = 2400 - 800 = 1600 and
    // the top, with y upward, is y = 1600 - 600 = 1000. Without snapping they leave the other
    // coordinate alone, as with y = -50; with snapping it is also brought inside, as x goes from
    // -50 to 0.
    const Case cases[] = {
        {"right by one view pixel", true, {100, 100, 800, 600}, &ImageWideView::moveRight, {104, 100, 800, 600}},
        {"up by one view pixel", true, {100, 100, 800, 600}, &ImageWideView::moveUp, {100, 104, 800, 600}},
        {"right against the edge", true, {1600, 100, 800, 600}, &ImageWideView::moveRight, {1600, 100, 800, 600}},
        {"left against the edge", true, {0, 100, 800, 600}, &ImageWideView::moveLeft, {0, 100, 800, 600}},
        {"to the start of the line",
         true,
         {700, 300, 800, 600},
         &ImageWideView::moveToBeginningOfLine,
         {0, 300, 800, 600}},
        {"wider than the photo", true, {100, 100, 3000, 600}, &ImageWideView::moveRight, {-600, 100, 3000, 600}},
        {"out of the photo without snapping", false, {0, 0, 800, 600}, &ImageWideView::moveLeft, {-4, 0, 800, 600}},
        {"down out of the photo without snapping",
         false,
         {0, 0, 800, 600},
         &ImageWideView::moveDown,
         {0, -4, 800, 600}},
        // The edge keys end on the photo's edge with snapping off too, never at an infinite origin.
        {"to the end of the line without snapping",
         false,
         {-300, 50, 800, 600},
         &ImageWideView::moveToEndOfLine,
         {1600, 50, 800, 600}},
        {"to the start of the line without snapping",
         false,
         {700, -50, 800, 600},
         &ImageWideView::moveToBeginningOfLine,
         {0, -50, 800, 600}},
        {"to the top without snapping",
         false,
         {700, 300, 800, 600},
         &ImageWideView::moveToBeginningOfDocument,
         {700, 1000, 800, 600}},
        {"to the bottom without snapping",
         false,
         {700, 300, 800, 600},
         &ImageWideView::moveToEndOfDocument,
         {700, 0, 800, 600}},
        {"to the top with snapping",
         true,
         {-50, 300, 800, 600},
         &ImageWideView::moveToBeginningOfDocument,
         {0, 1000, 800, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The preference is shared and outlives a case, so each case sets it before its move.
        Preferences::instance()->setSnapToGrid(c.snap);
        path->keyFrames()[0]->setFrameRectangle(c.start);
        (view.get()->*c.key)();
        EXPECT_TRUE(frame().equalAlmost(c.expected, 1e-3f)) << frame();
        EXPECT_TRUE(std::isfinite(frame().origin.x()) && std::isfinite(frame().origin.y()));
    }
}

TEST_F(ImageWideViewNudges, NothingMovesUnlessExactlyOneKeyFrameIsSelected)
{
    // SetUp() has already selected the first key frame, so toggling the second makes two selected.
    shown().toggleSelectionOfKeyFrame(path->keyFrames()[1]);
    EXPECT_FALSE(view->handleMoveWithOffset(Point(1, 0)));
    // A move carried out here would show, since it would take the frame's x from 100 to 0.
    view->moveToBeginningOfLine();
    EXPECT_EQ(frame(), Rectangle(100, 100, 800, 600));
    shown().removeAllSelections();
    EXPECT_FALSE(view->handleMoveWithOffset(Point(1, 0)));
    EXPECT_EQ(frame(), Rectangle(100, 100, 800, 600));
}

} // namespace
