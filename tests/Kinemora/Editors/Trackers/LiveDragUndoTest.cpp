// Undo switched off for a live drag and on again exactly once: at the end, when the drag's owner goes
// away, or when a move fails, which first puts the press state back.
#include "Kinemora/Editors/Trackers/LiveDragUndo.h"

#include "DocumentSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using Kinemora::Testing::newDocument;
using Orbel::geometry::Size;

namespace {

class LiveDragUndoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        document = newDocument();
        document->beginObserving();
        document->removeAllUndoItems();
    }
    void TearDown() override { document->endObserving(); }

    // Whether a change made now becomes an undo step; the step is taken back. (Emptying the undo stack
    // would also reset the disable count.)
    bool changesAreRecorded()
    {
        EXPECT_FALSE(document->canUndo());
        height += 2;
        document->setMovieSize(Size(height * 4 / 3, height));
        const bool recorded = document->canUndo();
        if (recorded)
            document->undo();
        return recorded;
    }

    std::shared_ptr<DocumentModel> document;
    float height = 480;
};

TEST_F(LiveDragUndoTest, EndsOnceWhateverEndsTheDrag)
{
    LiveDragUndo undo;
    undo.begin(document);
    undo.begin(document);
    EXPECT_TRUE(undo.isActive());
    EXPECT_FALSE(changesAreRecorded());
    undo.end();
    EXPECT_TRUE(changesAreRecorded()) << "a second begin must not switch undo off twice";
    undo.end();
    // A second end must not switch undo on for somebody else's pause.
    document->disableUndo();
    EXPECT_FALSE(changesAreRecorded());
    document->enableUndo();
    EXPECT_TRUE(changesAreRecorded());
}

TEST_F(LiveDragUndoTest, ADragThatNeverEndsSwitchesUndoOnWhenItsOwnerGoes)
{
    {
        LiveDragUndo undo;
        undo.begin(document);
        EXPECT_FALSE(changesAreRecorded());
    }
    EXPECT_TRUE(changesAreRecorded());
}

TEST_F(LiveDragUndoTest, AFailedMovePutsThePressStateBackAndSwitchesUndoOn)
{
    LiveDragUndo undo;
    undo.begin(document);
    const Size pressSize = document->movieSize();
    bool restored = false;
    const auto failingMove = [&] {
        document->setMovieSize(Size(1280, 960));
        throw std::runtime_error("move failed");
    };
    const auto restore = [&] {
        restored = true;
        document->setMovieSize(pressSize);
    };
    EXPECT_THROW(undo.guardMove(failingMove, restore), std::runtime_error);
    EXPECT_TRUE(restored);
    EXPECT_EQ(document->movieSize(), pressSize);
    EXPECT_FALSE(document->canUndo()) << "the failed move and its repair were recorded";
    EXPECT_FALSE(undo.isActive());
    EXPECT_TRUE(changesAreRecorded());

    bool moved = false;
    EXPECT_FALSE(undo.guardMove([&] { moved = true; }, restore)) << "the abandoned drag takes no more moves";
    EXPECT_FALSE(moved);
}

TEST_F(LiveDragUndoTest, AMoveThatSucceedsKeepsUndoOff)
{
    LiveDragUndo undo;
    undo.begin(document);
    EXPECT_TRUE(undo.guardMove([&] { document->setMovieSize(Size(1280, 960)); }, [] {}));
    EXPECT_TRUE(undo.isActive());
    EXPECT_FALSE(changesAreRecorded());
    undo.end();
}

} // namespace
