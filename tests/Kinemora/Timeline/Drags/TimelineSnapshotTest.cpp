// What a live drag returns to: the document's timing and the layers of its audio and object tracks, with
// clips that moved to another track put back into their own with their own compositors; and undo that a
// drag switches off comes back on exactly once, also when the drag throws.
#include "Kinemora/Timeline/Drags/TimelineSnapshot.h"
#include "Kinemora/Timeline/Drags/UndoPause.h"

#include "DocumentSupport.h"
#include "PhotoTrackSupport.h"
#include "SettingsTestSupport.h"
#include "Support/FailedCheck.h"
#include "TitleClipTestSupport.h"

#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "MotionFramework/Composition/ClipCompositor.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/ObjectClips/TitleClip.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Kinemora::Testing::failedCheck;
using Kinemora::Testing::newDocument;
using Orbel::geometry::Rectangle;
using Orbel::MotionFramework::ClipCompositor;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewCompositedClip;
using Orbel::MotionFramework::NewMarker;
using Orbel::MotionFramework::NewTitleClip;

// Each call makes a new clip object, so the fixture's three titles stay distinct when a track is
// asked about one of them by pointer.
std::shared_ptr<NewTitleClip> title()
{
    return std::make_shared<NewTitleClip>(TitleTest::titleText(), Orbel::geometry::Point(0.5f, 0.5f), MediaTime(2),
                                          MediaTime(0), MediaTime(0));
}

// The fields are initialised before SetUp runs, so the document, the three titles and the marker
// already exist when SetUp puts them into the two object tracks.
class TimelineSnapshotTest : public Kinemora::Testing::EmptySettingsTest {
protected:
    void SetUp() override
    {
        EmptySettingsTest::SetUp();
        lower = model->addObjectTrack()->compositedClip();
        upper = model->addObjectTrack()->compositedClip();
        lower->addClip(first, Rectangle(0, 0, 1, 1), MediaTime(1));
        lower->addClip(second, Rectangle(0.1f, 0.1f, 0.5f, 0.5f), MediaTime(4));
        upper->addClip(third, Rectangle(0, 0, 1, 1), MediaTime(2));
        // The marker sits inside the first title, so a snapshot has to reach into a clip's
        // contents to bring its time back, not only into the track's layers.
        first->insertObjectAtIndex(marker, 0, NewClip::MarkersKey);
    }

    // The vector is returned by value and holds shared pointers. A list taken before the edits
    // keeps its entries, and comparing two lists tests for the same compositor objects in the same
    // order, not for equal contents.
    std::vector<std::shared_ptr<ClipCompositor>> layersOf(const std::shared_ptr<NewCompositedClip>& track) const
    {
        return track->clipCompositors();
    }

    std::shared_ptr<DocumentModel> model = newDocument();
    std::shared_ptr<NewCompositedClip> lower;
    std::shared_ptr<NewCompositedClip> upper;
    std::shared_ptr<NewTitleClip> first = title();
    std::shared_ptr<NewTitleClip> second = title();
    std::shared_ptr<NewTitleClip> third = title();
    std::shared_ptr<NewMarker> marker = std::make_shared<NewMarker>(MediaTime(0.5f));
};

TEST_F(TimelineSnapshotTest, RestoringPutsMovedClipsBackIntoTheirOwnTracksWithTheirOwnLayers)
{
    const auto lowerLayers = layersOf(lower);
    const auto upperLayers = layersOf(upper);
    // The snapshot must be taken before the first edit, because restore() goes back to the state
    // at this point.
    const TimelineSnapshot snapshot(model, TimelineSnapshot::coveredTracks(*model));

    // A drag moves the first title up a track and retimes the rest.
    lower->removeClip(first);
    upper->addClip(first, Rectangle(0.2f, 0.2f, 0.3f, 0.3f), MediaTime(7));
    // Each edit changes a different kind of state: the second title's start goes from 4 to 9 s,
    // the third's frame shrinks, and the marker goes from 0.5 to 1.5 s.
    lower->setStartTimeForClip(second, MediaTime(9));
    upper->setFrameForClip(third, Rectangle(0.3f, 0.3f, 0.2f, 0.2f));
    marker->setMarkerTime(MediaTime(1.5f));

    snapshot.restore();
    EXPECT_EQ(layersOf(lower), lowerLayers);
    EXPECT_EQ(layersOf(upper), upperLayers);
    // The first title was at 7 s in the upper track; its start is now asked of the lower track,
    // where it has to be 1 s again.
    EXPECT_EQ(lower->startTimeForClip(first), MediaTime(1));
    EXPECT_EQ(lower->startTimeForClip(second), MediaTime(4));
    EXPECT_EQ(lower->frameForClip(second), Rectangle(0.1f, 0.1f, 0.5f, 0.5f));
    EXPECT_EQ(upper->frameForClip(third), Rectangle(0, 0, 1, 1));
    EXPECT_EQ(marker->markerTime(), MediaTime(0.5f));
    // Comparing with a freshly read state also covers timing that the checks above do not name.
    EXPECT_TRUE(snapshot.state()->isEqual(model->getTimelineState()));
}

TEST_F(TimelineSnapshotTest, OnlyAudioAndObjectTracksAreCovered)
{
    Kinemora::Testing::PhotoTrackFixture fixture;
    model->insertTrack(fixture.track("(A4)"), Rectangle(0, 0, 1, 1), 0, nullptr);
    const auto covered = TimelineSnapshot::coveredTracks(*model);
    EXPECT_EQ(covered.size(), 2u);
    // The state's constructor refuses a photo track instead of skipping it, so callers have to
    // filter the document's tracks through coveredTracks first.
    EXPECT_EQ(failedCheck([&] { TimelineTracksState(model->allTracks()); }),
              "ASSERT FAILED track->isObjectTrack() || track->isAudioTrack()");
    EXPECT_EQ(Kinemora::Testing::withoutLine(
                  Kinemora::Testing::failedCheckText([&] { TimelineTracksState(model->allTracks()); })),
              "Kinemora/TrackView: ASSERT FAILED track->isObjectTrack() || track->isAudioTrack()");
}

TEST_F(TimelineSnapshotTest, UndoComesBackOnOnceWhenThePauseEndsOrAnExceptionLeavesTheDrag)
{
    model->beginObserving();
    // Clearing the steps left by the setup makes canUndo() answer only for the edits that follow.
    model->removeAllUndoItems();
    {
        UndoPause pause(model);
        marker->setMarkerTime(MediaTime(1));
        EXPECT_FALSE(model->canUndo());
        pause.resume();
        // With the destructor at the end of the block, the pause is ended three times, yet undo
        // may be switched on only once.
        pause.resume();
    }
    marker->setMarkerTime(MediaTime(2));
    EXPECT_TRUE(model->canUndo());

    // The edit to 2 s left a step; without this call the check after the exception would find it.
    model->removeAllUndoItems();
    try {
        // Nothing calls resume() here: unwinding destroys the pause before the handler is entered,
        // so the destructor alone has to switch undo on.
        UndoPause pause(model);
        marker->setMarkerTime(MediaTime(3));
        throw std::runtime_error("a move failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(model->canUndo());
    marker->setMarkerTime(MediaTime(4));
    EXPECT_TRUE(model->canUndo());
    model->endObserving();
}

} // namespace
