// Undo and redo put the window's selection back: a command records it before and after its edit, undo
// gives back the one from before, redo the one after; a command that changed neither the model nor the
// selection leaves no step, nothing is recorded while undo is off, and no snapshot reaches the recovery log.
#include "Kinemora/Window/DocumentCommandBracket.h"
#include "Kinemora/Window/SelectionUndoItem.h"

#include "DocumentWindowCommandSupport.h"

#include <QFile>

#include <stdexcept>

namespace {

using Kinemora::Testing::DocumentWindowCommandTest;
using Orbel::MotionFramework::KeyFrame;
using Orbel::MotionFramework::NewMotionPath;

class SelectionUndo : public DocumentWindowCommandTest {
protected:
    void SetUp() override
    {
        DocumentWindowCommandTest::SetUp();
        first = photoWithKeyFrames("A", 3);
        second = photoWithKeyFrames("B", 2);
        track = addPhotoTrack("(A) 1 (B)");
        model->removeAllUndoItems();
    }

    // A command that only moves the selection to the key frame at the absolute index.
    void selectingCommand(unsigned int index)
    {
        DocumentCommandBracket command(*window);
        shown().setSingleSelectedKeyFrame(track->keyFrameAtAbsoluteIndex(index));
        command.selectionAfterEdit();
    }

    SelectionDescription keyFrameAt(unsigned int index)
    {
        const auto probe = std::make_shared<Selection>(model);
        probe->setSingleSelectedKeyFrame(track->keyFrameAtAbsoluteIndex(index));
        return probe->selectionDescription();
    }

    std::shared_ptr<NewMotionPath> first;
    std::shared_ptr<NewMotionPath> second;
    boost::shared_ptr<PhotoDocumentTrack> track;
};

TEST_F(SelectionUndo, UndoAndRedoGiveTheSelectionsBeforeAndAfterEachCommandInOrder)
{
    shown().setSingleSelectedKeyFrame(track->keyFrameAtAbsoluteIndex(0));
    selectingCommand(2);
    selectingCommand(4);
    // Each command that moves the selection is one step, also when it changes nothing in the model.
    ASSERT_TRUE(model->canUndo());

    struct Step {
        const char* name;
        bool undo;
        unsigned int selected;
    };
    const Step steps[] = {{"first undo", true, 2},
                          {"second undo", true, 0},
                          {"first redo", false, 2},
                          {"second redo", false, 4},
                          {"undo again", true, 2}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.undo ? window->undo() : window->redo();
        EXPECT_EQ(shownDescription(), keyFrameAt(step.selected));
    }
}

TEST_F(SelectionUndo, UndoOfAnEditPutsTheSelectionBackOnTheItemsAsTheyWere)
{
    // The command removes the selected photo and selects the one left; undo brings the photo back and
    // selects its key frame again.
    shown().setSingleSelectedKeyFrame(first->keyFrames()[1]);
    const SelectionDescription before = shownDescription();
    {
        DocumentCommandBracket command(*window);
        shown().aboutToClear();
        track->removeSequenceClip(first);
        shown().setSingleSelectedKeyFrame(second->keyFrames()[0]);
        command.selectionAfterEdit();
    }
    const SelectionDescription after = shownDescription();
    window->undo();
    EXPECT_EQ(track->sequenceClipCount(), 2u);
    EXPECT_EQ(shownDescription(), before);
    EXPECT_TRUE(shown().selectionContainsKeyFrame(first->keyFrames()[1]));
    window->redo();
    EXPECT_EQ(track->sequenceClipCount(), 1u);
    EXPECT_EQ(shownDescription(), after);
    EXPECT_TRUE(shown().selectionContainsKeyFrame(second->keyFrames()[0]));
}

// Undoing such a step would give back the selection as it stands: it would change nothing.
TEST_F(SelectionUndo, ACommandThatLeavesTheSelectionAsItFoundItLeavesNoStepAndKeepsWhatCouldBeRedone)
{
    shown().setSingleSelectedKeyFrame(track->keyFrameAtAbsoluteIndex(0));
    selectingCommand(2);
    window->undo();
    ASSERT_TRUE(model->canRedo());
    ASSERT_FALSE(model->canUndo());

    selectingCommand(0);
    {
        DocumentCommandBracket command(*window);
        shown().setSingleSelectedKeyFrame(track->keyFrameAtAbsoluteIndex(3));
        shown().setSingleSelectedKeyFrame(track->keyFrameAtAbsoluteIndex(0));
        command.selectionAfterEdit();
    }
    window->recordSelectionForUndo(window->selection());
    EXPECT_FALSE(model->canUndo());
    EXPECT_TRUE(model->canRedo());
    window->redo();
    EXPECT_EQ(shownDescription(), keyFrameAt(2));
}

TEST_F(SelectionUndo, NothingIsRecordedWhileUndoIsOff)
{
    shown().setSingleSelectedKeyFrame(track->keyFrameAtAbsoluteIndex(0));
    selectingCommand(1);
    window->undo();
    ASSERT_TRUE(model->canRedo());
    model->disableUndo();
    window->recordSelectionForUndo(window->selection());
    selectingCommand(4);
    model->enableUndo();
    EXPECT_FALSE(model->canUndo());
    // The redo stack is kept: nothing new was recorded.
    EXPECT_TRUE(model->canRedo());
}

TEST_F(SelectionUndo, ACommandThatThrowsClosesItsBatchAndGroupAndKeepsItsStep)
{
    shown().setSingleSelectedKeyFrame(track->keyFrameAtAbsoluteIndex(0));
    int heard = 0;
    const boost::signals2::scoped_connection listening = shown().changedSignal.connect([&] { ++heard; });
    EXPECT_THROW(
        {
            DocumentCommandBracket command(*window);
            shown().setSingleSelectedKeyFrame(track->keyFrameAtAbsoluteIndex(3));
            throw std::runtime_error("edit failed");
        },
        std::runtime_error);
    // The batch closed (the change was told once) and so did the group: the step is on the stack.
    EXPECT_EQ(heard, 1);
    ASSERT_TRUE(model->canUndo());
    window->undo();
    EXPECT_EQ(shownDescription(), keyFrameAt(0));
}

TEST_F(SelectionUndo, SnapshotsNeverReachTheRecoveryLog)
{
    const auto logText = [&] {
        QFile file(model->recoveryLogPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = logText();
    selectingCommand(2);
    selectingCommand(4);
    window->undo();
    EXPECT_EQ(logText(), before);

    // A model edit in the bracket is logged, as one record.
    {
        DocumentCommandBracket command(*window);
        shown().setSingleSelectedKeyFrame(track->keyFrameAtAbsoluteIndex(4));
        first->keyFrames()[0]->setTotalRotation(30);
        command.selectionAfterEdit();
    }
    const QByteArray edited = logText();
    EXPECT_EQ(edited.count("<set>") - before.count("<set>"), 1) << edited.toStdString();
}

} // namespace
