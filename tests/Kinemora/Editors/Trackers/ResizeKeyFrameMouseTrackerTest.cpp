// Resizing key-frame rectangles by their sides in the frame editor: about the centre as one undo step,
// never kept inside the photo when turned, a Shift press moving instead, another frame's side taken only
// while exactly one key frame is selected, and the stretch cursor over a side.
#include "Kinemora/Editors/Trackers/ResizeKeyFrameMouseTracker.h"

#include "FrameTrackerSupport.h"

#include <QCursor>

using namespace Kinemora::Testing;

namespace {

class ResizeKeyFrameMouseTracker : public FrameTrackerTest {};

TEST_F(ResizeKeyFrameMouseTracker, ADraggedSideGrowsTheFrameAboutItsCentreAsOneUndoStep)
{
    setFrame(0, {100, 100, 320, 240});
    document->removeAllUndoItems();
    drag({100, 220}, {80, 220});
    EXPECT_TRUE(near(frame(0), {80, 85, 360, 270}));

    ASSERT_TRUE(document->canUndo());
    document->undo();
    EXPECT_TRUE(near(frame(0), {100, 100, 320, 240}));
    EXPECT_FALSE(document->canUndo());

    // Dragged across the whole frame, it stops at the path's minimum size about its centre.
    const auto minimum = path->calculateMinimumSize(document->movieSize(), path->aspectRatio());
    drag({100, 220}, {600, 220});
    const float minimumHeight = minimum.width / path->aspectRatio();
    EXPECT_TRUE(near(frame(0), {260 - minimum.width / 2, 220 - minimumHeight / 2, minimum.width, minimumHeight}));
}

TEST_F(ResizeKeyFrameMouseTracker, ATurnedFrameIsNotKeptInsideThePhoto)
{
    // Half a turn puts the frame's side at x + w where its side at x was drawn.
    keyFrame(0)->setTotalRotation(180);
    drag({40, 160}, {-40, 160});
    EXPECT_TRUE(near(frame(0), {-40, -20, 480, 360}));

    // A whole turn is no turn: the side stops at the photo's edge.
    setFrame(0, {40, 40, 320, 240});
    keyFrame(0)->setTotalRotation(360);
    drag({40, 160}, {-40, 160});
    EXPECT_TRUE(near(frame(0), {0, 10, 400, 300}));
}

TEST_F(ResizeKeyFrameMouseTracker, AShiftPressOnASideMovesInsteadAndExtendsTheSelection)
{
    drag({40, 160}, {60, 160}, Shift);
    EXPECT_TRUE(near(frame(0), {60, 40, 320, 240})) << "resized";

    select({1});
    drag({60, 160}, {80, 160}, Shift);
    EXPECT_TRUE(isSelected(0) && isSelected(1));
    EXPECT_TRUE(near(frame(0), {80, 40, 320, 240}));
    EXPECT_TRUE(near(frame(1), {420, 300, 320, 240}));
}

TEST_F(ResizeKeyFrameMouseTracker, AnotherFramesSideIsResizedOnlyWhileExactlyOneKeyFrameIsSelected)
{
    // No key frame selected: the path's segment is.
    const struct {
        std::vector<unsigned int> selected;
        Rectangle expected;
    } cases[] = {
        {{1}, {80, 85, 360, 270}},
        {{}, {80, 100, 320, 240}},
        {{0, 1}, {80, 100, 320, 240}},
    };
    for (const auto& c : cases) {
        setFrame(0, {100, 100, 320, 240});
        if (c.selected.empty())
            selectPath();
        else
            select(c.selected);
        drag({100, 220}, {80, 220});
        EXPECT_TRUE(near(frame(0), c.expected)) << c.selected.size() << " key frames selected";
    }
    // The resized frame is the one selected afterwards.
    setFrame(0, {100, 100, 320, 240});
    select({1});
    drag({100, 220}, {80, 220});
    EXPECT_TRUE(isSelected(0));
    EXPECT_FALSE(isSelected(1));
}

TEST_F(ResizeKeyFrameMouseTracker, TheStretchCursorShowsOverASideOfTheSelectedFrame)
{
    view->mouseCursorEvent(viewPoint({40, 160}), 0);
    EXPECT_EQ(view->cursor().shape(), Qt::BitmapCursor);
    view->mouseCursorEvent(viewPoint({200, 100}), 0);
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);

    drag({40, 160}, {30, 160});
    EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor) << "the release puts the arrow back";
}

} // namespace
