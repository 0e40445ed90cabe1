#pragma once
// The motion-path pane of a document window over photo A (three key frames: 1 s before, 4 s of travel with
// eases of 1 s each, 2 s after, then 1 s of travel and 1 s after), photo B (two key frames, no pause
// before, 1 s of travel, 1 s after), the still photo C (`still`: one key frame held 1 s) and a blank slide, each
// followed by a transition.
#include "Kinemora/Inspector/MotionPathInspector.h"

#include "InspectorTestSupport.h"

#include "MotionFramework/PhotoClips/Path.h"

#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <vector>

namespace Kinemora::Testing {

class MotionPathPaneTest : public InspectorPaneTest {
protected:
    using PathPtr = std::shared_ptr<Orbel::MotionFramework::Path>;

    void SetUp() override
    {
        InspectorPaneTest::SetUp();
        a = photoWithKeyFrames("A", 3);
        b = photoWithKeyFrames("B", 2);
        still = photoWithKeyFrames("C", 1);
        addPhotoTrack("(A) 1 (B) 1 (C) 1 (_S4)");
        a->keyFrames()[0]->setMotionDuration(MediaTime(4));
        a->keyFrames()[0]->setEaseInEnabled(true, 0.25f, true, 0.75f, true);
        a->keyFrames()[1]->setHoldDuration(MediaTime(2));
        b->keyFrames()[0]->setHoldDuration(MediaTime(0));
        pane = window->motionPathInspector();
        startUndoHistory();
    }

    // Path i of the photo.
    static PathPtr path(const std::shared_ptr<NewMotionPath>& photo, int index) { return photo->paths().at(index); }
    std::shared_ptr<NewMotionPath> blank() const { return std::dynamic_pointer_cast<NewMotionPath>(fixture["S"]); }

    void select(const std::vector<PathPtr>& paths)
    {
        shown().setSelectedSegments(
            std::vector<std::shared_ptr<Orbel::MotionFramework::Segment>>(paths.begin(), paths.end()));
    }

    // Selects and fills the pane, which edits nothing. The window is not shown, so the dock leaves filling
    // to the test.
    void fill(const std::vector<PathPtr>& paths)
    {
        select(paths);
        inspectWithoutEdit(*pane);
    }

    std::shared_ptr<NewMotionPath> a;
    std::shared_ptr<NewMotionPath> b;
    std::shared_ptr<NewMotionPath> still;
    MotionPathInspector* pane = nullptr;
};

} // namespace Kinemora::Testing
