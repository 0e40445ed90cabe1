// The window's key-frame commands: a new key frame halfway between its neighbours (a copy at an end of the
// path) with the preferred timing, selected; removal selects the neighbour, and a photo's only key frame
// takes the photo with it. Each is one undo step that puts the selection back.
#include "Kinemora/Preferences/Preferences.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

#include "DocumentWindowCommandSupport.h"

namespace {

using Kinemora::Testing::DocumentWindowCommandTest;
using Orbel::geometry::Rectangle;
using Orbel::MotionFramework::KeyFrame;
using Orbel::MotionFramework::NewMotionPath;

// Compares with a tolerance of a thousandth of a pixel, because the frames between two key frames
// are calculated and may be slightly off in floating point.
void expectRectangle(const Rectangle& actual, const Rectangle& expected)
{
    EXPECT_NEAR(actual.origin.x(), expected.origin.x(), 1e-3);
    EXPECT_NEAR(actual.origin.y(), expected.origin.y(), 1e-3);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

// Three photos with two, three and one key frames: the first for inserting, the second for
// removing and for the actions, the third for removing a photo's only key frame.
class KeyFrameCommands : public DocumentWindowCommandTest {
protected:
    // The base set-up has to run first, as the window and the model used here come from it. The
    // preferred hold of 1.5 s and travel of 3 s are set to known values, so the tests can tell
    // them on a new key frame.
    void SetUp() override
    {
        DocumentWindowCommandTest::SetUp();
        Preferences::instance()->setHoldDuration(1.5f);
        Preferences::instance()->setMotionDuration(3);
        two = photoWithKeyFrames("P", 2);
        // Photo pixels of the 1600 x 900 photo, in the movie's shape.
        two->keyFrames()[0]->setFrameRectangle(Rectangle(0, 0, 1600, 900));
        // Both frames share the centre (800, 450), and the second is turned by 90 degrees, so
        // position, size and rotation each have a halfway value of their own.
        two->keyFrames()[1]->setFrameRectangle(Rectangle(320, 180, 960, 540));
        two->keyFrames()[1]->setTotalRotation(90);
        three = photoWithKeyFrames("Q", 3);
        lone = photoWithKeyFrames("R", 1);
        track = addPhotoTrack("(P) 1 (Q) 1 (R)");
        // Empties the undo list after the set-up, so that an undo in a test takes back the command
        // under test.
        model->removeAllUndoItems();
    }

    std::shared_ptr<NewMotionPath> two;
    std::shared_ptr<NewMotionPath> three;
    std::shared_ptr<NewMotionPath> lone;
    boost::shared_ptr<PhotoDocumentTrack> track;
};

TEST_F(KeyFrameCommands, ANewKeyFrameLiesHalfwayOrCopiesTheEndItIsAddedTo)
{
    const auto a = two->keyFrames()[0];
    const auto b = two->keyFrames()[1];
    struct Case {
        const char* name;
        std::shared_ptr<KeyFrame> given;
        InsertionPosition position;
        unsigned int index;
        Rectangle frame;
        float rotation;
    };
    // Halfway is the mean of each value: x (0 + 320) / 2 = 160, y (0 + 180) / 2 = 90, width (1600
    // + 960) / 2 = 1280, height (900 + 540) / 2 = 720, rotation (0 + 90) / 2 = 45. At either end
    // there is no second neighbour, so the new key frame repeats the given one.
    const Case cases[] = {
        {"after the first", a, INSERT_AFTER, 1, Rectangle(160, 90, 1280, 720), 45},
        {"before the last", b, INSERT_BEFORE, 1, Rectangle(160, 90, 1280, 720), 45},
        {"after the last", b, INSERT_AFTER, 2, Rectangle(320, 180, 960, 540), 90},
        {"before the first", a, INSERT_BEFORE, 0, Rectangle(0, 0, 1600, 900), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The selection starts in another photo, so an undo that merely selected a neighbour of
        // the removed key frame would be noticed.
        shown().setSingleSelectedKeyFrame(three->keyFrames()[2]);
        const SelectionDescription before = shownDescription();
        window->insertKeyFrame(c.given, c.position);
        ASSERT_EQ(two->keyFrameCount(), 3u);
        const auto added = two->keyFrames()[c.index];
        expectRectangle(added->frameRectangle(), c.frame);
        EXPECT_FLOAT_EQ(added->totalRotation(), c.rotation);
        EXPECT_FLOAT_EQ(added->holdDuration().seconds(), 1.5f);
        // The key frame that travels to the new one (or the new one, put in front) takes the preferred travel.
        const auto travelling = c.position == INSERT_AFTER ? c.given : added;
        EXPECT_FLOAT_EQ(travelling->motionDuration().seconds(), 3);
        EXPECT_EQ(shown().singleSelectedKeyFrame(), added);
        const SelectionDescription after = shownDescription();

        window->undo();
        EXPECT_EQ(two->keyFrameCount(), 2u);
        EXPECT_EQ(shownDescription(), before);
        // Redo must bring back the selection of the new key frame as well as the key frame.
        window->redo();
        EXPECT_EQ(two->keyFrameCount(), 3u);
        EXPECT_EQ(shownDescription(), after);
        window->undo();
        // The same two objects in the same order, not just equal ones: the next row uses a and b
        // again.
        EXPECT_EQ(two->keyFrames(), (std::vector<std::shared_ptr<KeyFrame>>{a, b}));
    }
}

// The key frame before the removed one is selected; the first has none before it, so the one after
// it is.
TEST_F(KeyFrameCommands, RemovingAKeyFrameSelectsItsNeighbourAndTheOnlyOneTakesThePhoto)
{
    // A copy of the list, so the key frames can still be reached by their old index while one of
    // them is out of the path.
    const std::vector<std::shared_ptr<KeyFrame>> original = three->keyFrames();
    struct Case {
        const char* name;
        unsigned int removed;
        unsigned int selected;
    };
    const Case cases[] = {{"first", 0, 1}, {"second", 1, 0}, {"third", 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown().setSingleSelectedKeyFrame(original[c.removed]);
        window->clearKeyFrame(original[c.removed]);
        EXPECT_EQ(three->keyFrameCount(), 2u);
        EXPECT_EQ(shown().singleSelectedKeyFrame(), original[c.selected]);
        window->undo();
        EXPECT_EQ(three->keyFrames(), original);
        EXPECT_EQ(shown().singleSelectedKeyFrame(), original[c.removed]);
    }

    // A photo cannot stay without a key frame, so the whole photo leaves the track, and one undo
    // brings both back.
    window->clearKeyFrame(lone->keyFrames()[0]);
    EXPECT_FALSE(track->containsSequenceClip(lone));
    window->undo();
    EXPECT_TRUE(track->containsSequenceClip(lone));
    EXPECT_EQ(lone->keyFrameCount(), 1u);
}

TEST_F(KeyFrameCommands, TheActionsUseTheSelectionsEndsAndDoNothingWithoutAKeyFrame)
{
    // Add goes after the last key frame the selection covers, Insert before the first.
    shown().setSingleSelectedKeyFrame(three->keyFrames()[0]);
    // Key frames 0 and 1 are now selected, so the new one goes in at index 2.
    shown().toggleSelectionOfKeyFrame(three->keyFrames()[1]);
    window->insertAfter();
    EXPECT_EQ(three->keyFrameCount(), 4u);
    EXPECT_EQ(shown().singleSelectedKeyFrame(), three->keyFrames()[2]);
    shown().setSingleSelectedKeyFrame(three->keyFrames()[1]);
    // The selection now has a gap at index 2. Insert goes by its first key frame, at 1, and the
    // new one takes that index.
    shown().toggleSelectionOfKeyFrame(three->keyFrames()[3]);
    window->insertBefore();
    EXPECT_EQ(three->keyFrameCount(), 5u);
    EXPECT_EQ(shown().singleSelectedKeyFrame(), three->keyFrames()[1]);

    // The additions above left undo steps; with those gone, canUndo() at the end answers for the
    // calls below alone.
    model->removeAllUndoItems();
    shown().removeAllSelections();
    window->insertAfter();
    window->insertBefore();
    // A key frame in no motion path changes nothing either.
    window->insertKeyFrame(Kinemora::Testing::keyFrame(true, 1, 1), INSERT_AFTER);
    window->clearKeyFrame(Kinemora::Testing::keyFrame(true, 1, 1));
    EXPECT_EQ(three->keyFrameCount(), 5u);
    EXPECT_FALSE(model->canUndo());
}

} // namespace
