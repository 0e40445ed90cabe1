// Timeline mementos of clips, connectors, compositors and transitions: comparison, restoring, and a
// live drag that becomes one undo step.
#include <cmath>

#include "ClipStructureSupport.h"

#include "MotionFramework/Composition/ClipCompositorTimelineState.h"
#include "MotionFramework/Composition/ClipConnectorTimelineState.h"
#include "MotionFramework/Core/ClipTimelineState.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Effects/TransitionTimelineState.h"
#include "MotionFramework/ObjectClips/ObjectClipTimelineState.h"
#include "MotionFramework/ObjectClips/ShapeClip.h"
#include "OrbelFoundation/Observer.h"

using namespace MotionTest;
using Orbel::Foundation::Observer;
using Orbel::geometry::Rectangle;

namespace {

// Takes snapshots with getTimelineState, edits the live object, compares with isEqual and writes
// back with setTimelineState. States nest: the object clip, connector and compositor states each
// carry a clip's state beside their own values, and the tests vary one part at a time. Transitions
// are restored with a tolerance, while compositor states compare exactly. The ObservedLayer
// fixture adds an Observer, to count the changes a restore announces and to check what lands in
// the undo history.
std::shared_ptr<TimedClip> clipWithMarkers(std::initializer_list<float> times)
{
    const auto clip = std::make_shared<TimedClip>(5.0f);
    for (const float time : times)
        clip->insertObjectAtIndex(std::make_shared<NewMarker>(MediaTime(time)),
                                  clip->countOfObjects(NewClip::MarkersKey), NewClip::MarkersKey);
    return clip;
}

// Times come in list order as plain floats and are compared exactly, which suits values such as
// 0.5 and 2.5 that a float holds without rounding.
std::vector<float> markerTimes(const NewClip& clip)
{
    std::vector<float> times;
    for (const auto& marker : clip.markers())
        times.push_back(marker->markerTime().seconds());
    return times;
}

TEST(ClipTimelineState, FollowsMarkerTimesAndRestoresThem)
{
    const auto bare = std::make_shared<TimedClip>();
    // Two separate clips, so equality rests on content and not on which clip the state came from.
    EXPECT_TRUE(bare->getTimelineState()->isEqual(std::make_shared<TimedClip>()->getTimelineState()));

    const auto clip = clipWithMarkers({1.0f, 2.0f});
    const auto before = clip->getTimelineState();
    EXPECT_TRUE(before->isEqual(clip->getTimelineState()));
    // A null, a state of another class and a state with another marker count all compare unequal;
    // none of them trips a check.
    EXPECT_FALSE(before->isEqual(nullptr));
    EXPECT_FALSE(before->isEqual(std::make_shared<TransitionTimelineState>(MediaTime(1.0f))));
    EXPECT_FALSE(before->isEqual(bare->getTimelineState()));

    // The snapshot must not follow the live marker: at 2.5 it differs, and back at 2.0 it matches
    // again, whatever happened in between.
    clip->markers()[1]->setMarkerTime(MediaTime(2.5f));
    EXPECT_FALSE(before->isEqual(clip->getTimelineState()));
    clip->markers()[1]->setMarkerTime(MediaTime(2.0f));
    EXPECT_TRUE(before->isEqual(clip->getTimelineState()));

    clip->markers()[0]->setMarkerTime(MediaTime(0.5f));
    clip->setTimelineState(before);
    EXPECT_EQ(markerTimes(*clip), (std::vector<float>{1.0f, 2.0f}));
}

TEST(ObjectClipTimelineState, ComparesTimesFadesAndMarkersAndRestoresThem)
{
    const auto shape = std::make_shared<NewShapeClip>();
    shape->setDuration(MediaTime(4.0f));
    shape->setFadeInTime(MediaTime(0.5f));
    shape->setFadeOutTime(MediaTime(1.0f));
    shape->insertObjectAtIndex(std::make_shared<NewMarker>(MediaTime(2.0f)), 0, NewClip::MarkersKey);
    const auto before = shape->getTimelineState();
    EXPECT_TRUE(before->isEqual(shape->getTimelineState()));
    EXPECT_FALSE(before->isEqual(nullptr));
    // Carries the same 4 seconds as the clip's duration, so it is the class of the state that
    // makes them unequal.
    EXPECT_FALSE(before->isEqual(std::make_shared<TransitionTimelineState>(MediaTime(4.0f))));

    // One edit for each part of the state: duration, fade in, fade out and the markers held in the
    // clip base's part.
    const std::vector<std::function<void()>> edits = {
        [&] { shape->setDuration(MediaTime(5.0f)); },
        [&] { shape->setFadeInTime(MediaTime(0.25f)); },
        [&] { shape->setFadeOutTime(MediaTime(0.0f)); },
        [&] { shape->markers()[0]->setMarkerTime(MediaTime(3.0f)); },
    };
    for (std::size_t i = 0; i < edits.size(); ++i) {
        edits[i]();
        EXPECT_FALSE(before->isEqual(shape->getTimelineState())) << "edit " << i;
        // Restoring inside the loop lets each edit start from the same point. Otherwise the first
        // difference would hide a later part that isEqual ignores.
        shape->setTimelineState(before);
        EXPECT_TRUE(before->isEqual(shape->getTimelineState())) << "edit " << i;
    }
    // Checked against plain values as well, since a part that isEqual overlooked would pass in the
    // loop even if it were never restored.
    EXPECT_EQ(shape->duration(), MediaTime(4.0f));
    EXPECT_EQ(shape->fadeInTime(), MediaTime(0.5f));
    EXPECT_EQ(shape->fadeOutTime(), MediaTime(1.0f));
    EXPECT_EQ(markerTimes(*shape), std::vector<float>{2.0f});

    // A state without the clip base's part compares equal only to another without one.
    const ObjectClipTimelineState bare(nullptr, MediaTime(4.0f), MediaTime(0.5f), MediaTime(1.0f));
    EXPECT_FALSE(bare.isEqual(before));
    EXPECT_TRUE(bare.isEqual(
        std::make_shared<ObjectClipTimelineState>(nullptr, MediaTime(4.0f), MediaTime(0.5f), MediaTime(1.0f))));
    // Comparing with a foreign state gives false, but restoring one fails a check: the caller must
    // pass a state of the object's own kind.
    EXPECT_EQ(failedCheck([&] { shape->setTimelineState(std::make_shared<TransitionTimelineState>(MediaTime(1))); }),
              "ASSERT FAILED objectState != NULL");
}

// Markers are paired by index up to the smaller count, and a restore neither adds nor removes any.
// With {1} taken and {7, 8, 9} present, the first becomes 1 while 8 and 9 stay.
TEST(ClipTimelineState, RestoringAStateOfAnotherMarkerCountRestoresThePairsThatExist)
{
    // The list members only refer to their arrays, which live as long as cases because they are
    // initialised in place. Assigning a braced list to a member later would leave it dangling.
    struct Case {
        std::initializer_list<float> taken;
        std::initializer_list<float> now;
        std::vector<float> restored;
    };
    const Case cases[] = {
        {{1.0f, 2.0f, 3.0f}, {7.0f}, {1.0f}},
        {{1.0f}, {7.0f, 8.0f, 9.0f}, {1.0f, 8.0f, 9.0f}},
        {{}, {7.0f}, {7.0f}},
    };
    for (const auto& c : cases) {
        const auto state = clipWithMarkers(c.taken)->getTimelineState();
        const auto clip = clipWithMarkers(c.now);
        clip->setTimelineState(state);
        EXPECT_EQ(markerTimes(*clip), c.restored);
    }
    // Null is allowed in isEqual but not here.
    EXPECT_EQ(failedCheck([] { std::make_shared<TimedClip>()->setTimelineState(nullptr); }),
              "ASSERT FAILED clip_state != NULL");
}

TEST(ClipConnectorTimelineState, ComparesTheClipAndTheTransition)
{
    const auto connector = connectorWith(3.0f, 1.0f);
    const auto withTransition = connector->getTimelineState();
    const auto transition = connector->transition();

    connector->setTransition(nullptr);
    const auto without = connector->getTimelineState();
    // Asked both ways round, because the missing transition part may be on either side of the
    // comparison.
    EXPECT_FALSE(withTransition->isEqual(without));
    EXPECT_FALSE(without->isEqual(withTransition));
    EXPECT_TRUE(without->isEqual(connector->getTimelineState()));

    // A new Transition object of the same length matches the old state: the length counts, not the
    // object.
    connector->setTransition(std::make_shared<Transition>(MediaTime(1.0f)));
    EXPECT_TRUE(withTransition->isEqual(connector->getTimelineState()));
    connector->transition()->setDuration(MediaTime(1.5f));
    EXPECT_FALSE(withTransition->isEqual(connector->getTimelineState()));
    EXPECT_FALSE(withTransition->isEqual(std::make_shared<ClipConnectorTimelineState>(nullptr, nullptr)));

    // Brings the present transition from 1.5 back to 1 second.
    connector->setTimelineState(withTransition);
    EXPECT_EQ(connector->transitionDuration(), MediaTime(1.0f));
    // A state without transition state leaves the present transition alone.
    connector->setTimelineState(without);
    EXPECT_EQ(connector->transitionDuration(), MediaTime(1.0f));
}

TEST(TransitionTimelineState, RestoresOnlyDifferencesAboveOne600thOfASecond)
{
    const auto owner = std::make_shared<TestConnectedClip>();
    const auto connector = connectorWith(3.0f, 1.0f);
    // The connected clip records the reports of its connectors' transitions, which makes a skipped
    // restore visible.
    owner->add(connector);
    const auto transition = connector->transition();
    struct Case {
        float restored;
        float expected;
    };
    // The limit is about 0.00167 seconds. Restoring 1.001 over 1.0 differs by 0.001 and is
    // skipped, so 1.0 stays; 1.002 differs by 0.002 and is written.
    const Case cases[] = {{1.001f, 1.0f}, {0.999f, 1.0f}, {1.002f, 1.002f}, {0.5f, 0.5f}};
    for (const auto& c : cases) {
        transition->setDuration(MediaTime(1.0f));
        // Cleared after the reset to 1 second, so neither that call nor an earlier row is counted.
        owner->transitionReports.clear();
        transition->setTimelineState(std::make_shared<TransitionTimelineState>(MediaTime(c.restored)));
        EXPECT_EQ(transition->duration(), MediaTime(c.expected)) << c.restored;
        // A skipped restore must be silent too, and a written one reports exactly once.
        EXPECT_EQ(owner->transitionReports.size(), c.expected == 1.0f ? 0u : 1u) << c.restored;
    }
    // Relies on the last row having left the transition at 0.5.
    EXPECT_TRUE(transition->getTimelineState()->isEqual(std::make_shared<TransitionTimelineState>(MediaTime(0.5f))));
    EXPECT_FALSE(transition->getTimelineState()->isEqual(clipWithMarkers({})->getTimelineState()));
}

TEST(ClipCompositorTimelineState, NeedsExactlyEqualStartAndFrame)
{
    const auto clipState = std::make_shared<TimedClip>()->getTimelineState();
    const Rectangle frame(0.0f, 0.0f, 0.5f, 1.0f);
    const auto state = std::make_shared<ClipCompositorTimelineState>(clipState, MediaTime(2.0f), frame);
    EXPECT_TRUE(state->isEqual(std::make_shared<ClipCompositorTimelineState>(clipState, MediaTime(2.0f), frame)));

    // The nearest float above 0.5, so even the smallest tolerance in the comparison would show.
    const float next = std::nextafter(0.5f, 1.0f);
    // The first four entries each change one part: frame, start, the clip state's content, and the
    // clip state being absent. The last two are a foreign state and null.
    const std::shared_ptr<TimelineState> unequal[] = {
        std::make_shared<ClipCompositorTimelineState>(clipState, MediaTime(2.0f), Rectangle(0, 0, next, 1)),
        std::make_shared<ClipCompositorTimelineState>(clipState, MediaTime(std::nextafter(2.0f, 3.0f)), frame),
        std::make_shared<ClipCompositorTimelineState>(clipWithMarkers({1.0f})->getTimelineState(), MediaTime(2.0f),
                                                      frame),
        std::make_shared<ClipCompositorTimelineState>(nullptr, MediaTime(2.0f), frame),
        std::make_shared<TransitionTimelineState>(MediaTime(2.0f)),
        nullptr,
    };
    for (const auto& other : unequal)
        EXPECT_FALSE(state->isEqual(other));

    // NaN equals nothing, itself included, so isEqual must compare the values even when both sides
    // are the same object.
    const auto nan = std::make_shared<ClipCompositorTimelineState>(clipState, MediaTime(NAN), frame);
    EXPECT_FALSE(nan->isEqual(nan));
}

// A layer of a composited clip, observed as the document observes it.
class ObservedLayer : public testing::Test {
protected:
    void SetUp() override
    {
        // Observing begins only after the layer is set up and added, so neither the change count
        // nor the undo history contains the preparation.
        layer->initialize(clip, MediaTime(2.0f), Rectangle(0, 0, 1, 1));
        composite->add(layer);
        observer.beginObserving(layer);
        observer.changeSignal().connect([this] { ++changes; });
    }
    // Ends the observation while the layer is certainly still alive.
    void TearDown() override { observer.endObserving(layer.get()); }

    std::shared_ptr<TimedClip> clip = clipWithMarkers({1.0f});
    std::shared_ptr<ClipCompositor> layer = std::make_shared<ClipCompositor>();
    std::shared_ptr<TestCompositedClip> composite = std::make_shared<TestCompositedClip>();
    Observer observer;
    int changes = 0;
};

TEST_F(ObservedLayer, RestoringAlwaysAnnouncesStartAndFrame)
{
    const auto state = layer->getTimelineState();
    // The state equals what the layer already has, yet both the start and the frame are announced:
    // a restore doesn't skip unchanged values.
    layer->setTimelineState(state);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(state->isEqual(layer->getTimelineState()));
}

TEST_F(ObservedLayer, ALiveDragBecomesOneUndoStep)
{
    const auto start = layer->getTimelineState();
    // Stays off through the moves and the restore below, since restoring announces changes as well
    // and would otherwise be recorded.
    observer.disableUndoRegistration();
    for (const float seconds : {2.5f, 3.0f, 3.5f}) {
        layer->setStartTime(MediaTime(seconds));
        // The marker moves along with the layer, ending at 2.5 when the start is 3.5, so the
        // restore has to bring back the clip's part too.
        clip->markers()[0]->setMarkerTime(MediaTime(seconds - 1.0f));
    }
    layer->setTimelineState(start);
    observer.enableUndoRegistration();
    EXPECT_TRUE(start->isEqual(layer->getTimelineState()));

    // The group joins the two setters into the single step that undo takes back.
    observer.beginUndoGroup();
    layer->setStartTime(MediaTime(4.0f));
    layer->setFrame(Rectangle(0, 0, 0.5f, 0.5f));
    observer.endUndoGroup();
    const auto end = layer->getTimelineState();

    ASSERT_TRUE(observer.canUndo());
    observer.undo();
    // Nothing is left after one undo, so the drag recorded nothing and the group counted as one.
    EXPECT_FALSE(observer.canUndo());
    EXPECT_TRUE(start->isEqual(layer->getTimelineState()));
    observer.redo();
    EXPECT_TRUE(end->isEqual(layer->getTimelineState()));
}

} // namespace
