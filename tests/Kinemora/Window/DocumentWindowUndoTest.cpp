// The window's undo and redo check its photo tracks once the step is taken: a track left broken is a
// failed check that the framework reports, and the step stays taken.
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

#include "DocumentWindowCommandSupport.h"
#include "Support/FailedCheck.h"

namespace {

using Kinemora::Testing::DocumentWindowCommandTest;
using Orbel::MotionFramework::MediaTime;

class WindowUndo : public DocumentWindowCommandTest {};

TEST_F(WindowUndo, APhotoTrackBrokenAfterTheStepIsAFailedCheckOnceTheStepIsTaken)
{
    const auto p = photoWithKeyFrames("P", 2);
    const auto track = addPhotoTrack("(P) 1 (A4)");
    model->removeAllUndoItems();
    model->beginUndoGroup();
    p->keyFrames()[0]->setTotalRotation(30);
    model->endUndoGroup();

    // Broken where undo does not look: the last layout group gets a transition after it.
    const auto groups =
        std::dynamic_pointer_cast<Orbel::MotionFramework::NewConnectedClip>(track->clipContainer())->clipConnectors();
    model->disableUndo();
    groups.back()->setTransition(std::make_shared<Orbel::MotionFramework::Transition>(MediaTime(1)));
    model->enableUndo();

    EXPECT_EQ(Kinemora::Testing::failedCheck([&] { window->undo(); }),
              "ASSERT FAILED clip_connector->transition() == NULL");
    EXPECT_FLOAT_EQ(p->keyFrames()[0]->totalRotation(), 0);
    ASSERT_TRUE(model->canRedo());
    EXPECT_EQ(Kinemora::Testing::failedCheck([&] { window->redo(); }),
              "ASSERT FAILED clip_connector->transition() == NULL");
    EXPECT_FLOAT_EQ(p->keyFrames()[0]->totalRotation(), 30);

    model->disableUndo();
    groups.back()->setTransition(nullptr);
    model->enableUndo();
    EXPECT_NO_THROW(window->undo());
    EXPECT_FLOAT_EQ(p->keyFrames()[0]->totalRotation(), 0);
}

} // namespace
