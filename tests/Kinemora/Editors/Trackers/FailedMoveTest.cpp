// A move of a live drag in the frame editor that fails: the model goes back to the press state, undo is
// switched on again, and the rest of the drag does nothing.
#include "Kinemora/Editors/Trackers/DragKeyFramesMouseTracker.h"

#include "FrameTrackerSupport.h"

#include <functional>
#include <stdexcept>

using namespace Kinemora::Testing;

namespace {

// A window whose redraw of the model fails on demand, as a model that throws in the middle of a move would.
class FailingWindow : public DocumentWindow {
public:
    using DocumentWindow::DocumentWindow;
    void documentModelChanged() override
    {
        if (failing)
            throw std::runtime_error("the model failed");
        DocumentWindow::documentModelChanged();
    }
    bool failing = false;
};

class FailedMove : public FrameTrackerTest {
protected:
    DocumentWindow* makeWindow() override { return new FailingWindow(document); }
    FailingWindow& failingWindow() const { return static_cast<FailingWindow&>(*window); }

    // Whether a change made now becomes an undo step; the step is taken back. (Emptying the undo stack
    // would also reset the disable count.)
    bool undoIsOn() const
    {
        EXPECT_FALSE(document->canUndo());
        keyFrame(1)->setEaseIn(keyFrame(1)->easeIn() / 2);
        const bool recorded = document->canUndo();
        if (recorded)
            document->undo();
        return recorded;
    }
};

TEST_F(FailedMove, PutsThePressStateBackAndLeavesUndoOn)
{
    setFrame(0, {200, 150, 400, 300});
    document->removeAllUndoItems();
    // A move, a resize of the left side and a turn by the knob outside the right side.
    const struct {
        const char* gesture;
        Point from, to;
    } drags[] = {
        {"move", {300, 300}, {340, 320}},
        {"resize", {200, 300}, {180, 300}},
        {"turn", {632, 300}, {400, 532}},
    };
    for (const auto& d : drags) {
        ASSERT_TRUE(press(d.from)) << d.gesture;
        failingWindow().failing = true;
        EXPECT_THROW(moveTo(d.to), std::runtime_error) << d.gesture;
        failingWindow().failing = false;
        EXPECT_TRUE(near(frame(0), {200, 150, 400, 300})) << d.gesture;
        EXPECT_FLOAT_EQ(keyFrame(0)->totalRotation(), 0) << d.gesture;
        EXPECT_FALSE(document->canUndo()) << d.gesture;
        EXPECT_TRUE(undoIsOn()) << d.gesture;

        // The rest of the drag changes nothing, and the next drag works.
        moveTo(d.to);
        release(d.to);
        EXPECT_TRUE(near(frame(0), {200, 150, 400, 300})) << d.gesture;
        EXPECT_FALSE(document->canUndo()) << d.gesture;
        EXPECT_TRUE(undoIsOn()) << d.gesture;
    }
    drag({300, 300}, {340, 320});
    EXPECT_TRUE(near(frame(0), {240, 170, 400, 300}));
    EXPECT_TRUE(document->canUndo());
}

} // namespace
