// Alignment on the selection: key-frame rectangles of one photo lined up against the union of their frames
// (one key frame: its photo), titles against the union of their frames on the movie frame (one title:
// the movie frame), equal sizes about each key frame's centre, and when the commands are offered.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "OrbelFoundation/Exception.h"
#include "PreviewTestSupport.h"
#include "SelectionSupport.h"
#include "Support/FailedCheck.h"

namespace {

using Orbel::geometry::Point;
using Orbel::geometry::Rectangle;
using Orbel::MotionFramework::KeyFrame;
using Orbel::MotionFramework::NewMotionPath;
using Orbel::MotionFramework::NewObjectClip;

// Puts key frames or titles at known places, selects them, runs a Selection command and reads the
// resulting rectangles back from the same objects. SetUp builds a track with photo P, whose first
// two key frames serve the pair tests through selectTwo, and photo B of a known size for the
// single key frame. Key-frame results are compared as frame rectangles in photo coordinates, title
// results through frameOf in movie-frame coordinates. Two tests compare the whole document's text
// to show that a command left it alone.
void expectRectangle(const Rectangle& actual, const Rectangle& expected)
{
    // The tolerance allows for float arithmetic in the commands; each failed side prints the whole
    // rectangle, so one message shows where the frame ended up.
    EXPECT_NEAR(actual.origin.x(), expected.origin.x(), 1e-3) << actual;
    EXPECT_NEAR(actual.origin.y(), expected.origin.y(), 1e-3) << actual;
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3) << actual;
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3) << actual;
}

class SelectionAlignmentTest : public Kinemora::Testing::SelectionTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, before photos go into its fixture and a track into its
        // document.
        SelectionTest::SetUp();
        p = photoWithKeyFrames("P", 3);
        // The size 1600 by 1200 matters: the numbers expected for a single key frame follow from
        // it.
        big = fixture.adopt("B",
                            Kinemora::Testing::motionPathOfPhotoFile(
                                QStringLiteral("/nowhere/B.jpg"), Orbel::geometry::Size(1600, 1200),
                                {Kinemora::Testing::keyFrame(true, 1, 1), Kinemora::Testing::keyFrame(true, 1, 1)},
                                Kinemora::Testing::PhotoTrackFixture::AspectRatio));
        addPhotoTrack("(P) 1 (B)");
        first = p->keyFrames()[0];
        second = p->keyFrames()[1];
    }

    // The two key frames (0, 0, 100, 50), the anchor, and (200, 100, 80, 40) selected.
    void selectTwo()
    {
        // The frames are written anew on each call, since the command of the previous case has
        // changed them. Setting the single selection drops what was selected before, so the toggle
        // below adds the second key frame rather than removing it.
        first->setFrameRectangle(Rectangle(0, 0, 100, 50));
        second->setFrameRectangle(Rectangle(200, 100, 80, 40));
        selection->setSingleSelectedKeyFrame(first);
        selection->toggleSelectionOfKeyFrame(second);
    }

    // The title's rectangle on a movie frame of height 1 and width aspectRatio(), so x runs up to
    // the aspect ratio and y up to 1, with the top edge at y plus height.
    Rectangle frameOf(const std::shared_ptr<NewObjectClip>& clip) const
    {
        return clip->calculateFrameForDestinationRect(Rectangle(0, 0, aspectRatio(), 1));
    }
    float aspectRatio() const { return model->motionModel()->aspectRatio(); }

    std::shared_ptr<NewMotionPath> p;
    std::shared_ptr<NewMotionPath> big;
    std::shared_ptr<KeyFrame> first;
    std::shared_ptr<KeyFrame> second;
};

TEST_F(SelectionAlignmentTest, TwoKeyFramesAlignToTheUnionOfTheirFrames)
{
    // The union is (0, 0, 280, 140).
    const struct {
        const char* name;
        void (Selection::*command)();
        // The frames expected after the command. Rights and tops keep the origin and grow the
        // size: the first frame's width goes from 100 to 280, its height from 50 to 140. The
        // centre of the union is (140, 70), so the first frame lands at 140 - 50 = 90 and 70 - 25
        // = 45. For equal sizes the second frame keeps its centre (240, 120) and takes 100 by 50,
        // which puts its origin at (190, 95).
        Rectangle first, second;
    } cases[] = {
        {"lefts", &Selection::alignLefts, {0, 0, 100, 50}, {0, 100, 80, 40}},
        {"rights", &Selection::alignRights, {0, 0, 280, 50}, {200, 100, 80, 40}},
        {"tops", &Selection::alignTops, {0, 0, 100, 140}, {200, 100, 80, 40}},
        {"bottoms", &Selection::alignBottoms, {0, 0, 100, 50}, {200, 0, 80, 40}},
        {"horizontal centres", &Selection::alignHorizontals, {90, 0, 100, 50}, {100, 100, 80, 40}},
        {"vertical centres", &Selection::alignVerticals, {0, 45, 100, 50}, {200, 50, 80, 40}},
        {"both centres", &Selection::alignCenters, {90, 45, 100, 50}, {100, 50, 80, 40}},
        {"sizes, the anchor's about each centre", &Selection::alignSizes, {0, 0, 100, 50}, {190, 95, 100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        selectTwo();
        // Taken after selecting and before the command, to show that aligning leaves the selected
        // items and the anchor as they were.
        const auto selected = selection->selectionDescription();
        (selection.get()->*c.command)();
        expectRectangle(first->frameRectangle(), c.first);
        expectRectangle(second->frameRectangle(), c.second);
        EXPECT_EQ(selection->selectionDescription(), selected);
    }
}

TEST_F(SelectionAlignmentTest, OneKeyFrameAlignsToItsPhoto)
{
    // The union of one frame is that frame, which would leave nothing to align to; the photo's
    // edges take its place.
    const auto keyFrame = big->firstKeyFrame();
    keyFrame->setFrameRectangle(Rectangle(100, 200, 400, 300));
    selection->setSingleSelectedKeyFrame(keyFrame);
    selection->alignRights();
    // The right edge goes to 1600 while x stays 100, so the width becomes 1500; y and height are
    // untouched.
    expectRectangle(keyFrame->frameRectangle(), Rectangle(100, 200, 1500, 300));
    // Put back because the command before widened the frame. The photo's centre is (800, 600), and
    // half of 400 by 300 taken off gives (600, 450).
    keyFrame->setFrameRectangle(Rectangle(100, 200, 400, 300));
    selection->alignCenters();
    expectRectangle(keyFrame->frameRectangle(), Rectangle(600, 450, 400, 300));
    // Sizes need two key frames.
    selection->alignSizes();
    expectRectangle(keyFrame->frameRectangle(), Rectangle(600, 450, 400, 300));
}

TEST_F(SelectionAlignmentTest, ModesOutsideTheTableChangeNothing)
{
    // With two key frames selected both edges and sizes are available, so the mode alone can be
    // the reason that nothing changes.
    selectTwo();
    const auto before = Kinemora::Testing::documentText(model);
    // One value past the upper end and one below zero, so both bounds of the lookup are exercised.
    for (const int mode : {6, -1}) {
        SCOPED_TRACE(mode);
        selection->alignItems(mode);
        EXPECT_EQ(Kinemora::Testing::documentText(model), before);
    }
}

TEST_F(SelectionAlignmentTest, OneTitleAlignsToTheMovieFrame)
{
    // Placed off the centre on both axes, so that each command below has a distance to move it.
    const auto title = Kinemora::Testing::addTitle(model, Point(0.3f, 0.7f));
    selection->setSingleSelectedObjectClip(title);
    const Rectangle frame = frameOf(title);
    // A frame without width would let the edge checks pass without saying anything about the
    // title's extent.
    ASSERT_GT(frame.size.width, 0);

    // The commands build on one another: lefts may change x alone, so y is still the one measured
    // at the start.
    selection->alignLefts();
    EXPECT_NEAR(frameOf(title).origin.x(), 0, 1e-4);
    EXPECT_NEAR(frameOf(title).origin.y(), frame.origin.y(), 1e-4);
    selection->alignTops();
    // The top of the movie frame is y = 1, and the title's upper edge is its origin plus its
    // height.
    EXPECT_NEAR(frameOf(title).origin.y() + frameOf(title).size.height, 1, 1e-4);
    selection->alignCenters();
    // location() gives a centred title as (0.5, 0.5), unlike frameOf, whose x is scaled by the
    // aspect ratio.
    EXPECT_NEAR(title->location().x(), 0.5f, 1e-5);
    EXPECT_NEAR(title->location().y(), 0.5f, 1e-5);
    EXPECT_NEAR(frameOf(title).size.width, frame.size.width, 1e-4);
}

TEST_F(SelectionAlignmentTest, ThreeTitlesMeetTheRightmostRightEdge)
{
    const std::vector<std::shared_ptr<NewObjectClip>> titles = {Kinemora::Testing::addTitle(model, Point(0.3f, 0.2f)),
                                                                Kinemora::Testing::addTitle(model, Point(0.6f, 0.5f)),
                                                                Kinemora::Testing::addTitle(model, Point(0.4f, 0.8f))};
    // The edge is measured from the frames instead of written as a number, because it depends on
    // how wide the titles come out.
    float rightmost = 0;
    std::vector<Rectangle> before;
    for (const auto& title : titles) {
        before.push_back(frameOf(title));
        rightmost = std::max(rightmost, before.back().origin.x() + before.back().size.width);
    }
    // The anchor is the title at x 0.3, the smallest of the three, so a result at the rightmost
    // edge comes from the union and not from the anchor.
    selection->setSingleSelectedObjectClip(titles[0]);
    for (std::size_t i = 1; i < titles.size(); ++i)
        selection->toggleSelectionOfObjectClip(titles[i]);

    selection->alignRights();
    for (std::size_t i = 0; i < titles.size(); ++i) {
        SCOPED_TRACE(i);
        const Rectangle after = frameOf(titles[i]);
        // Titles are shifted, not stretched as key frames are: the right edge meets the target
        // while y, width and height keep their earlier values.
        EXPECT_NEAR(after.origin.x() + after.size.width, rightmost, 1e-4);
        EXPECT_NEAR(after.origin.y(), before[i].origin.y(), 1e-4);
        EXPECT_NEAR(after.size.width, before[i].size.width, 1e-4);
        EXPECT_NEAR(after.size.height, before[i].size.height, 1e-4);
    }
}

TEST_F(SelectionAlignmentTest, TheCommandsAreOfferedForKeyFramesOfOnePhotoOrForTitles)
{
    const auto title = Kinemora::Testing::addTitle(model, Point(0.5f, 0.5f));
    const struct {
        const char* name;
        // Run in the loop and not when the table is built, so each case replaces the selection of
        // the one before.
        std::function<void()> select;
        bool edges, sizes;
    } cases[] = {
        {"nothing", [&] { selection->removeAllSelections(); }, false, false},
        {"one key frame", [&] { selection->setSingleSelectedKeyFrame(first); }, true, false},
        {"two key frames of one photo", [&] { selectTwo(); }, true, true},
        {"key frames of two photos",
         [&] {
             // One key frame of P and one of B stay selected together, and then neither edges nor
             // sizes are offered.
             selection->setSingleSelectedKeyFrame(first);
             selection->toggleSelectionOfKeyFrame(big->firstKeyFrame());
         },
         false, false},
        {"one title", [&] { selection->setSingleSelectedObjectClip(title); }, true, false},
        {"a path", [&] { selection->setSingleSelectedSegment(p->firstSegment()); }, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.select();
        EXPECT_EQ(selection->alignmentEdgesEnabled(), c.edges);
        EXPECT_EQ(selection->alignmentSizesEnabled(), c.sizes);
    }
    // Key frames of two photos have no reference: the check fails before anything changes.
    selection->setSingleSelectedKeyFrame(first);
    // Selected again because the loop ends with a path selected.
    selection->toggleSelectionOfKeyFrame(big->firstKeyFrame());
    const auto before = Kinemora::Testing::documentText(model);
    EXPECT_EQ(Kinemora::Testing::failedCheck([&] { selection->alignLefts(); }), "ASSERT FAILED sequence_clip != NULL");
    EXPECT_EQ(Kinemora::Testing::documentText(model), before);
}

} // namespace
