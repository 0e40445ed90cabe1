// The window's arrangement, navigation and photo commands: turns and mirrors of the selected photos (one
// undo step each, none for slides and videos), the next and previous photo from the play time in the
// preview or from the selection in the key-frame views, the jump to the transitions after the selected
// photos, and the undo steps of split and align.
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "MotionFramework/Video/TestVideoSource.h"
#include "MotionFramework/Video/VideoClip.h"

#include "DocumentWindowCommandSupport.h"

#include <QMessageBox>

#include <functional>
#include <vector>

namespace {

using Kinemora::Testing::documentText;
using Kinemora::Testing::DocumentWindowCommandTest;
using Orbel::geometry::Rectangle;
using Orbel::MotionFramework::ImageSetEntry;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewMotionPath;
using Orbel::MotionFramework::Segment;

// Lays out four photos A to D on one track with a transition between neighbours. A has three key
// frames and so two paths, while the others have two key frames and one path. The tests lean on
// that difference to tell a photo from its segments.
class ArrangementCommands : public DocumentWindowCommandTest {
protected:
    void SetUp() override
    {
        DocumentWindowCommandTest::SetUp();
        a = photoWithKeyFrames("A", 3);
        b = photoWithKeyFrames("B", 2);
        c = photoWithKeyFrames("C", 2);
        d = photoWithKeyFrames("D", 2);
        track = addPhotoTrack("(A) 1 (B) 1 (C) 1 (D)");
        // Building the track may have filled the undo history; emptied here, canUndo() speaks only
        // of what the test itself does.
        model->removeAllUndoItems();
    }

    static int turnOf(const std::shared_ptr<NewMotionPath>& photo) { return photo->imageSetEntryX()->transposeType(); }
    void selectPhotos(std::initializer_list<std::shared_ptr<NewMotionPath>> photos)
    {
        std::vector<std::shared_ptr<Segment>> segments;
        // The selection is made of segments, not photos, so a photo is selected by all of its
        // paths: A adds two entries, B one.
        for (const auto& photo : photos)
            for (const auto& segment : photo->segments())
                segments.push_back(segment);
        shown().setSelectedSegments(segments);
    }
    // The clips of the selected segments, in track order.
    std::vector<std::shared_ptr<NewClip>> selectedClips() { return shown().selectedSequenceClips(); }
    using Command = std::function<void(DocumentWindow&)>;
    // A's orientation after the commands, which are undone again.
    int turnedBy(const std::vector<Command>& commands)
    {
        for (const Command& command : commands)
            command(*window);
        const int turned = turnOf(a);
        // One undo for each command: two turns are taken back by two undos. A command that left no
        // step, or more than one, would leave A in another orientation and upset the comparisons
        // that follow.
        for (std::size_t i = 0; i < commands.size(); ++i)
            model->undo();
        return turned;
    }
    // Exactly one undo step since the history was emptied; undone.
    void expectOneUndoStep()
    {
        ASSERT_TRUE(model->canUndo());
        model->undo();
        EXPECT_FALSE(model->canUndo());
    }

    std::shared_ptr<NewMotionPath> a, b, c, d;
    boost::shared_ptr<PhotoDocumentTrack> track;
};

TEST_F(ArrangementCommands, TurnsAndMirrorsComposeAndEachIsOneUndoStep)
{
    selectPhotos({a});
    const int upright = turnOf(a);
    const Command right = [](DocumentWindow& w) { w.rotateRightPressed(); };
    const Command left = [](DocumentWindow& w) { w.rotateLeftPressed(); };
    const Command mirror = [](DocumentWindow& w) { w.flipHorizontalPressed(); };
    const Command upsideDown = [](DocumentWindow& w) { w.flipVerticalPressed(); };
    // Two right turns make a half turn, which must differ from upright; without this check the
    // next comparison would also pass if the turns did nothing.
    EXPECT_NE(turnedBy({right, right}), upright);
    EXPECT_EQ(turnedBy({right, right}), turnedBy({left, left}));
    EXPECT_EQ(turnedBy({right, left}), upright);
    EXPECT_EQ(turnedBy({mirror, mirror}), upright);
    EXPECT_EQ(turnedBy({upsideDown, upsideDown}), upright);
    EXPECT_EQ(turnOf(a), upright);

    for (const Command& command : {right, left, mirror, upsideDown}) {
        // Emptied for each command, since expectOneUndoStep() counts from an empty history.
        model->removeAllUndoItems();
        command(*window);
        EXPECT_NE(turnOf(a), upright);
        expectOneUndoStep();
        EXPECT_EQ(turnOf(a), upright);
    }
}

TEST_F(ArrangementCommands, EachSelectedPhotoTurnsOnceAndKeyFramesTurnTheirPhoto)
{
    const int upright = turnOf(a);
    // The expected quarter turn is worked out from the starting orientation, so the test does not
    // depend on which type the photo begins with.
    const int quarter = ImageSetEntry::modifiedTransposeType(upright, ImageSetEntry::MODIFY_ROTATE_CLOCKWISE);
    // Both of A's paths and B's.
    selectPhotos({a, b});
    ASSERT_EQ(shown().selectedSegments().size(), 3u);
    window->rotateRightPressed();
    // A has two selected paths but must turn once; a turn for each segment would make it a half
    // turn and miss the quarter expected here.
    EXPECT_EQ(turnOf(a), quarter);
    EXPECT_EQ(turnOf(b), quarter);
    EXPECT_EQ(turnOf(c), upright);

    // Replaces the earlier selection, so that C turns through a key frame alone, with none of its
    // segments selected.
    shown().setSingleSelectedKeyFrame(c->keyFrames()[1]);
    window->rotateRightPressed();
    EXPECT_EQ(turnOf(c), quarter);
}

TEST_F(ArrangementCommands, SlidesAndVideosAreNotTurnedAndLeaveNoUndoStep)
{
    const auto slideTrack = addPhotoTrack("(_S4)");
    const auto video = Orbel::MotionFramework::VideoClip::newVideoClip(
        std::make_shared<Orbel::MotionFramework::TestVideoSource>(), 1.5f);
    slideTrack->insertSequenceClip(video, std::make_shared<Orbel::MotionFramework::Transition>(MediaTime(1)), nullptr,
                                   false);
    model->removeAllUndoItems();
    // The slide is at index 0 and the video inserted after it at index 1.
    for (unsigned int index : {0u, 1u}) {
        SCOPED_TRACE(index == 0 ? "a blank slide" : "a video");
        shown().setSingleSelectedSegment(slideTrack->sequenceClipAtIndex(index)->firstSegment());
        // The whole document is compared as text as well, which also catches a change made without
        // an undo step.
        const auto before = documentText(model);
        window->rotateRightPressed();
        window->flipVerticalPressed();
        EXPECT_FALSE(model->canUndo());
        EXPECT_EQ(documentText(model), before);
    }
}

TEST_F(ArrangementCommands, NextAndPreviousPhotoInTheKeyFrameViews)
{
    // Next steps on from the last selected photo and previous back from the first: with B and C
    // selected they give D and A. At either end of the track the selection stays on the end photo,
    // and an empty selection stays empty.
    const struct {
        const char* name;
        std::vector<std::shared_ptr<NewMotionPath>> selected;
        bool next;
        std::vector<std::shared_ptr<NewClip>> expected;
    } cases[] = {
        {"next after B and C", {b, c}, true, {d}},    {"previous before B and C", {b, c}, false, {a}},
        {"next after the last", {d}, true, {d}},      {"previous before the first", {a}, false, {a}},
        {"next with nothing selected", {}, true, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        shown().removeAllSelections();
        std::vector<std::shared_ptr<Segment>> segments;
        for (const auto& photo : test.selected)
            for (const auto& segment : photo->segments())
                segments.push_back(segment);
        shown().setSelectedSegments(segments);
        // Leaves the preview, where the step would start from the play time instead of the
        // selection.
        window->setViewTab(1);
        if (test.next)
            window->selectNextPhoto();
        else
            window->selectPreviousPhoto();
        EXPECT_EQ(selectedClips(), test.expected);
    }
    // Every segment of the photo stepped to: both of A's paths.
    selectPhotos({b});
    window->setViewTab(1);
    window->selectPreviousPhoto();
    EXPECT_EQ(shown().selectedSegments().size(), 2u);
    EXPECT_EQ(selectedClips(), std::vector<std::shared_ptr<NewClip>>{a});
    EXPECT_FALSE(model->canUndo());
}

TEST_F(ArrangementCommands, NextAndPreviousPhotoInThePreviewStepFromThePlayTime)
{
    window->show();
    // Half of C's duration after its start, so the time falls in the middle of the clip.
    const float insideC = track->startTimeForSequenceClip(c) + c->duration().seconds() * 0.5f;
    // No photo lies at this time. Next then counts from the first photo and gives B, previous
    // counts from the last and gives C.
    const float pastTheEnd = track->duration() + 5;
    const struct {
        const char* name;
        float time;
        bool next;
        std::shared_ptr<NewClip> expected;
    } cases[] = {
        {"next from inside C", insideC, true, d},
        {"previous from inside C", insideC, false, b},
        {"next from past the end: after the first", pastTheEnd, true, b},
        {"previous from past the end: before the last", pastTheEnd, false, c},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // With nothing selected beforehand, the photo found afterwards can only come from the play
        // time.
        shown().removeAllSelections();
        window->setPlayTime(test.time);
        // Stepping by play time applies only while the preview is the selected view, so the cases
        // would mean nothing without it.
        ASSERT_TRUE(window->isPreviewSelected());
        if (test.next)
            window->selectNextPhoto();
        else
            window->selectPreviousPhoto();
        EXPECT_EQ(selectedClips(), std::vector<std::shared_ptr<NewClip>>{test.expected});
    }
}

TEST_F(ArrangementCommands, NextAndPreviousPhotoOfADocumentWithoutPhotosDoNothing)
{
    // Takes away the fixture's photo track too, so that the commands meet a document with nothing
    // to step through.
    model->removeAllTracks();
    model->removeAllUndoItems();
    window->setViewTab(2);
    ASSERT_TRUE(model->allPhotoTracks().empty());
    window->selectNextPhoto();
    window->selectPreviousPhoto();
    // No photo track is made to step in.
    EXPECT_TRUE(model->allPhotoTracks().empty());
    EXPECT_EQ(shown().selectedKind(), SelectionKind::None);
    EXPECT_FALSE(model->canUndo());
}

TEST_F(ArrangementCommands, EditTransitionSelectsTheTransitionsAfterTheSelectedPhotos)
{
    // A's first path is not its last: only B's transition counts.
    shown().setSelectedSegments({a->segments().front(), b->firstSegment()});
    window->editTransitionPressed();
    // A's first path is followed by A's second path, not by a transition, so it adds nothing to
    // the result.
    EXPECT_EQ(shown().selectedTransitions().size(), 1u);
    EXPECT_TRUE(shown().selectionContainsTransition(track->transitionForSequenceClip(b)));

    selectPhotos({a, b});
    window->editTransitionPressed();
    EXPECT_EQ(shown().selectedTransitions().size(), 2u);
    EXPECT_TRUE(shown().selectionContainsTransition(track->transitionForSequenceClip(a)));
    EXPECT_TRUE(shown().selectionContainsTransition(track->transitionForSequenceClip(b)));

    // The last photo is followed by none: the selection empties.
    selectPhotos({d});
    window->editTransitionPressed();
    EXPECT_EQ(shown().selectedKind(), SelectionKind::None);
    EXPECT_FALSE(model->canUndo());
}

TEST_F(ArrangementCommands, SplitAtAnEndChangesNothingAndLeavesNoUndoStep)
{
    // A cut at the first or last key frame would leave one side without a path, so both ends must
    // be refused.
    for (const auto& end : {a->firstKeyFrame(), a->lastKeyFrame()}) {
        shown().setSingleSelectedKeyFrame(end);
        const auto before = documentText(model);
        window->split();
        EXPECT_EQ(documentText(model), before);
        EXPECT_EQ(shown().singleSelectedKeyFrame(), end);
        EXPECT_FALSE(model->canUndo());
    }
}

TEST_F(ArrangementCommands, ASplitThatFindsNothingToCutSaysWhatToSelectAndAGoodOneSaysNothing)
{
    const auto refusal = [this] {
        QList<QMessageBox*> shownBoxes;
        // Boxes are looked up by object name and only visible ones are counted, so a closed box
        // that is still a child of the window does not matter.
        for (QMessageBox* box : window->findChildren<QMessageBox*>(SplitRefusedMessageName))
            if (box->isVisible())
                shownBoxes << box;
        return shownBoxes;
    };
    struct Case {
        const char* name;
        std::function<void()> select;
    };
    // Each of these offers no inner key frame to cut at: B has a single path, and A's outer key
    // frames have path on one side only.
    const Case refused[] = {
        {"a photo of one path", [this] { selectPhotos({b}); }},
        {"its first key frame", [this] { shown().setSingleSelectedKeyFrame(a->firstKeyFrame()); }},
        {"its last key frame", [this] { shown().setSingleSelectedKeyFrame(a->lastKeyFrame()); }},
        {"nothing", [this] { shown().removeAllSelections(); }},
    };
    // Inside this loop c is the case and hides the fixture's photo C; the selecting lambdas were
    // made outside it and use the fixture's members.
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        c.select();
        window->split();
        EXPECT_EQ(track->sequenceClipCount(), 4u);
        const auto boxes = refusal();
        // Must stop the test on failure, because the lines below index the first box.
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes[0]->isVisible());
        EXPECT_EQ(boxes[0]->windowModality(), Qt::WindowModal);
        EXPECT_EQ(boxes[0]->text(), "The selection cannot be split.");
        EXPECT_TRUE(boxes[0]->informativeText().contains("first and the last key frame"));
        // A second refusal while it shows opens no second box.
        window->split();
        EXPECT_EQ(refusal().size(), 1);
        // Closes the box so that the next case again starts with none showing.
        boxes[0]->accept();
        EXPECT_TRUE(refusal().isEmpty());
    }

    // Index 1 is the middle one of A's three key frames, with a path on each side, so A becomes
    // two clips and the count goes from 4 to 5.
    shown().setSingleSelectedKeyFrame(a->keyFrameAtIndex(1));
    window->split();
    EXPECT_EQ(track->sequenceClipCount(), 5u);
    EXPECT_TRUE(refusal().isEmpty());
}

TEST_F(ArrangementCommands, AnAlignCommandIsOneUndoStepThatLeavesTheSelectionAlone)
{
    a->keyFrames()[0]->setFrameRectangle(Rectangle(0, 0, 100, 50));
    a->keyFrames()[1]->setFrameRectangle(Rectangle(200, 100, 80, 40));
    shown().setSingleSelectedKeyFrame(a->keyFrames()[0]);
    shown().toggleSelectionOfKeyFrame(a->keyFrames()[1]);
    // Drops whatever setting up the frames recorded, leaving the align command as the only
    // possible step.
    model->removeAllUndoItems();
    const auto selected = shownDescription();
    window->alignCentersPressed();
    // Both centres move to the middle of the box around the two frames, not to the mean of their
    // centres. The box runs from 0 to 280 and from 0 to 140, so its middle is (140, 70): the first
    // frame starts at 140 - 50 = 90 and 70 - 25 = 45, the second at 140 - 40 = 100 and 70 - 20 =
    // 50. The sizes stay.
    EXPECT_EQ(a->keyFrames()[0]->frameRectangle(), Rectangle(90, 45, 100, 50));
    EXPECT_EQ(a->keyFrames()[1]->frameRectangle(), Rectangle(100, 50, 80, 40));
    expectOneUndoStep();
    EXPECT_EQ(a->keyFrames()[0]->frameRectangle(), Rectangle(0, 0, 100, 50));
    EXPECT_EQ(a->keyFrames()[1]->frameRectangle(), Rectangle(200, 100, 80, 40));
    // Compared after the undo, so neither the command nor taking it back may disturb the
    // selection.
    EXPECT_EQ(shownDescription(), selected);
}

} // namespace
