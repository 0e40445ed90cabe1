// A photo track seen as one sequence of clips and transitions: the flat view of the two levels, the
// structural edits and where their transitions go, the limits of transitions, grouping and replacing.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "Kinemora/PhotoTrack/ConnectedClipController.h"
#include "Kinemora/PhotoTrack/TrackValidationPause.h"
#include "Kinemora/PhotoTrack/TrackWalk.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "PhotoTrackSupport.h"
#include "SettingsTestSupport.h"

using Kinemora::Testing::PhotoTrackFixture;
using Orbel::MotionFramework::ClipConnector;
using Orbel::MotionFramework::ConnectedClipController;
using Orbel::MotionFramework::Connector;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NOT_FOUND;
using Orbel::MotionFramework::TrackValidationPause;
using Orbel::MotionFramework::Transition;

namespace {

using ClipList = std::list<std::shared_ptr<NewClip>>;

class ConnectedClipControllerTest : public Kinemora::Testing::EmptySettingsTest {
protected:
    // A new track with clips of its own.
    ConnectedClipController controllerOf(const std::string& text)
    {
        // A fresh fixture forgets the clips of the track before, so a loop can use the same
        // letters again for each case. clip() and described() therefore refer to the track built
        // last, not to that of an older controller still in scope.
        fixture = PhotoTrackFixture();
        track = fixture.track(text);
        return ConnectedClipController(track);
    }
    std::string described() const { return fixture.describe(track); }
    std::shared_ptr<NewClip> clip(const std::string& name) const { return fixture[name]; }
    static std::shared_ptr<Transition> transition(float seconds) { return std::make_shared<Transition>(seconds); }

    PhotoTrackFixture fixture;
    std::shared_ptr<PhotoTrackFixture::Group> track;
};

// Each clip of the flat view with the transition that follows it.
using ClipsAndTransitions = std::vector<std::pair<const NewClip*, const Transition*>>;

// The pairs hold plain addresses, so a comparison is by identity: another transition of the same
// length counts as a difference. The result owns nothing and is valid only while the track keeps
// its clips.
ClipsAndTransitions clipsAndTransitions(const std::vector<Connector>& sequence)
{
    ClipsAndTransitions result;
    for (const auto& connector : sequence)
        result.emplace_back(connector.clip.get(), connector.transition.get());
    return result;
}

// The flat view as the walk over both levels finds it, which keeps nothing between calls.
ClipsAndTransitions walkedClipsAndTransitions(const PhotoTrackFixture::Group& track)
{
    // The positions are turned into connectors first, so both views go through the same conversion
    // and differ only in how they were gathered.
    std::vector<Connector> sequence;
    for (const auto& position : Orbel::MotionFramework::walkTrack(track))
        sequence.push_back(position.connector());
    return clipsAndTransitions(sequence);
}

TEST_F(ConnectedClipControllerTest, TheFlatViewFollowsEveryChangeOfEitherLevelMadeOnTheClipsThemselves)
{
    auto controller = controllerOf("(A4 1 B3) 1.5 (C4 1 D2)");
    // The group is looked up when a change runs, not when the table is built, so an index means
    // the place in the track as the earlier changes left it.
    const auto group = [&](unsigned int index) {
        return std::dynamic_pointer_cast<PhotoTrackFixture::Group>(track->clipAtIndex(index));
    };
    // The connector carries no transition. Clips and groups inserted with it leave gaps that
    // validate() might reject, which does not matter here because the edits go to the clips
    // directly and the test does not validate.
    const auto connectorOf = [](const std::shared_ptr<NewClip>& clip) {
        const auto connector = std::make_shared<ClipConnector>();
        connector->initialize(clip, nullptr);
        return connector;
    };
    const auto groupOf = [&](const std::string& name) {
        const auto made = std::make_shared<PhotoTrackFixture::Group>(PhotoTrackFixture::AspectRatio);
        made->setClipType(1);
        made->insertClipConnector(connectorOf(fixture.named(name, 2)), 0);
        return made;
    };
    // The changes run in this order on one track, each starting from the result of the one before.
    // After G is inserted at 0, for example, the group replaced at index 1 is the one that began
    // as "(A4 1 B3)". At least one clip remains after each step, so taking the last position of
    // the walk is valid.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"a clip inserted into a group", [&] { group(0)->insertClipConnector(connectorOf(fixture.named("E", 2)), 1); }},
        {"a clip removed from a group", [&] { group(1)->uninsertClipConnectorAtIndex(0); }},
        {"an inner transition replaced", [&] { group(0)->clipConnectorAtIndex(0)->setTransition(transition(0.5f)); }},
        {"an inner transition removed", [&] { group(0)->clipConnectorAtIndex(0)->setTransition(nullptr); }},
        {"a group transition replaced", [&] { track->clipConnectorAtIndex(0)->setTransition(transition(0.5f)); }},
        {"a clip replaced", [&] { group(0)->clipConnectorAtIndex(1)->setClip(fixture.named("F", 3)); }},
        {"a group inserted", [&] { track->insertClipConnector(connectorOf(groupOf("G")), 0); }},
        {"a group replaced", [&] { track->clipConnectorAtIndex(1)->setClip(groupOf("H")); }},
        {"a group removed", [&] { track->uninsertClipConnectorAtIndex(0); }},
    };
    for (const auto& [name, change] : changes) {
        // Reading the view before the change is part of the test: a list kept between calls would
        // be filled here and show up as stale in the comparison after the change. A mismatch at
        // this point ends the test, since the later changes build on this state.
        ASSERT_EQ(clipsAndTransitions(controller.clipConnectors()), walkedClipsAndTransitions(*track))
            << "before " << name;
        change();
        EXPECT_EQ(clipsAndTransitions(controller.clipConnectors()), walkedClipsAndTransitions(*track))
            << "after " << name;
        EXPECT_EQ(controller.lastClip(), walkTrack(*track).back().inner->clip()) << "after " << name;
    }
    // E went into the first group and was replaced by F, C was removed from the second, H took the
    // place of the whole first group, and G came and went. The group transition of 0.5 survives
    // because it belongs to the connector whose clip was replaced by H, not to the old group.
    EXPECT_EQ(described(), "(H2) 0.5 (D2)");
}

TEST_F(ConnectedClipControllerTest, FlatViewJoinsTheGroupsWithTheGroupTransitionAfterEachGroupsLastClip)
{
    auto controller = controllerOf("(A4 1 B3) 1.5 (C4)");
    const auto first = std::dynamic_pointer_cast<PhotoTrackFixture::Group>(track->clipAtIndex(0));
    // Both transitions are fetched from their own level, so the flat view is compared with the
    // very objects of the track and not with durations.
    const auto innerTransition = first->clipConnectorAtIndex(0)->transition();
    const auto groupTransition = track->clipConnectorAtIndex(0)->transition();

    const auto sequence = controller.clipConnectors();
    ASSERT_EQ(sequence.size(), 3u);
    EXPECT_EQ(sequence[0].clip, clip("A"));
    EXPECT_EQ(sequence[0].transition, innerTransition);
    EXPECT_EQ(sequence[1].clip, clip("B"));
    EXPECT_EQ(sequence[1].transition, groupTransition);
    EXPECT_EQ(sequence[2].clip, clip("C"));
    EXPECT_EQ(sequence[2].transition, nullptr);
    EXPECT_EQ(controller.clipConnectorCount(), 3u);
    // C is last and has no transition, so this pair equals its whole connector.
    EXPECT_EQ(controller.indexOfClipConnector(Connector{clip("C"), nullptr}), 2u);
    EXPECT_EQ(controller.clipConnectorAtIndex(1).transition, groupTransition);

    // Neighbours, lookups and the transitions by their own numbering.
    EXPECT_EQ(controller.clipConnectorAfter(sequence[1]).clip, clip("C"));
    EXPECT_EQ(controller.clipConnectorAfter(sequence[2]), Connector());
    EXPECT_EQ(controller.clipConnectorBefore(sequence[0]), Connector());
    EXPECT_EQ(controller.clipBefore(clip("C")), clip("B"));
    EXPECT_EQ(controller.clipConnectorForTransition(groupTransition).clip, clip("B"));
    EXPECT_EQ(controller.clipForTransition(innerTransition), clip("A"));
    EXPECT_EQ(controller.transitionForClip(clip("C")), nullptr);
    // The lookup goes by the clip of the connector. Without a clip the answer is null, even though
    // the connector names a transition that is in the track.
    EXPECT_EQ(controller.transitionForClipConnector(Connector{nullptr, groupTransition}), nullptr);
    EXPECT_EQ(controller.sequenceClips(), (ClipList{clip("A"), clip("B"), clip("C")}));
    EXPECT_EQ(controller.transitions(), (std::list<std::shared_ptr<Transition>>{innerTransition, groupTransition}));
    // Transitions of both levels share one numbering in playing order: the inner one is 0 and the
    // group's is 1. With three clips there are two, because nothing follows C.
    EXPECT_EQ(controller.absoluteTransitionCount(), 2u);
    EXPECT_EQ(controller.absoluteIndexOfTransition(groupTransition), 1u);
    EXPECT_EQ(controller.transitionAtAbsoluteIndex(2), nullptr);

    // Absent things.
    const auto foreign = PhotoTrackFixture::photo("F", 4);
    EXPECT_FALSE(controller.containsClip(foreign));
    EXPECT_EQ(controller.indexOfClipConnector(Connector{foreign, nullptr}), NOT_FOUND);
    EXPECT_EQ(controller.clipAfter(foreign), nullptr);
    EXPECT_EQ(controller.clipConnectorForTransition(transition(1)), Connector());
    EXPECT_EQ(controller.absoluteIndexOfTransition(transition(1)), NOT_FOUND);
    // An absent clip gets the same 0 as the first clip, so a caller that must tell them apart has
    // to ask containsClip() first.
    EXPECT_EQ(controller.startTimeForClip(foreign), 0.0f);

    // Group start plus start in the group; clips overlap by the transitions.
    EXPECT_EQ(controller.startTimeForClip(clip("B")), 3.0f);
    // The first group lasts 4 + 3 - 1 = 6 seconds, and the second starts 1.5 seconds before its
    // end, at 4.5. C is first in its group and adds nothing to that.
    EXPECT_EQ(controller.startTimeForClip(clip("C")), 4.5f);
    // C starts at 4.5 and lasts 4 seconds. These values are exact in binary, which is why plain
    // equality of floats works here.
    EXPECT_EQ(controller.duration(), 8.5f);
    // A clip includes its start and excludes its end. At 3 both A and B show, at 4 A is already
    // gone, and at 8.5, the length of the track, the list is empty.
    const std::vector<std::pair<float, ClipList>> atTimes = {
        {0.0f, {clip("A")}},  {3.0f, {clip("A"), clip("B")}},
        {4.0f, {clip("B")}},  {4.5f, {clip("B"), clip("C")}},
        {8.25f, {clip("C")}}, {8.5f, {}},
    };
    for (const auto& [time, clips] : atTimes)
        EXPECT_EQ(controller.clipsAtTime(time), clips) << "at " << time;
}

TEST_F(ConnectedClipControllerTest, EmptyTrackHasNothingAndTheFirstInsertMakesOneGroupWithoutTransition)
{
    // With no clip there is no group to join, so both values of the flag have to give the same
    // single group.
    for (const bool startsGroup : {false, true}) {
        auto controller = controllerOf("");
        EXPECT_EQ(controller.clipConnectorCount(), 0u);
        EXPECT_TRUE(controller.clipConnectors().empty());
        EXPECT_EQ(controller.firstClipConnector(), Connector());
        EXPECT_EQ(controller.lastClipConnector(), Connector());
        EXPECT_EQ(controller.firstClip(), nullptr);
        EXPECT_EQ(controller.lastClip(), nullptr);
        EXPECT_TRUE(controller.clipsAtTime(0).empty());
        EXPECT_EQ(controller.duration(), 0.0f);

        const auto unused = transition(1);
        controller.insertClip(fixture.named("A", 4), unused, nullptr, startsGroup);
        EXPECT_EQ(described(), "(A4)");
        // The first clip has no neighbour to overlap, so the transition passed in is left
        // unconnected instead of being hung on the end of the track.
        EXPECT_EQ(unused->connectedClip(), nullptr);
    }
}

TEST_F(ConnectedClipControllerTest, StructuralEditsPutTheTransitionsWhereTheSequenceNeedsThem)
{
    // The edit receives the controller and the fixture when it runs, because controllerOf()
    // replaces the fixture for each case and the clips do not exist while the table is built.
    struct Case {
        const char* start;
        std::function<void(ConnectedClipController&, PhotoTrackFixture&)> edit;
        const char* expected;
    };
    // Each insert offers a transition of 1 second, so a 1 in an expected text may be the new one
    // and a smaller value shows a limit at work. A null name for the place means appending.
    const auto insert = [](const char* name, float seconds, const char* before, bool startsGroup) {
        return [=](ConnectedClipController& controller, PhotoTrackFixture& clips) {
            controller.insertClip(clips.named(name, seconds), std::make_shared<Transition>(1.0f),
                                  before ? clips[before] : nullptr, startsGroup);
        };
    };
    const auto remove = [](const char* name) {
        return
            [=](ConnectedClipController& controller, PhotoTrackFixture& clips) { controller.removeClip(clips[name]); };
    };
    // Two cases worked through: X put before C without a group of its own joins the first group,
    // so the 1.5 that followed that group moves inside, after B, and the new 1 becomes the
    // group's. Removing B from "(A4 1.5 B3) 0.7 (C2)" drops the 0.7 with B; the 1.5 after A
    // becomes the group's transition and is cut to 1, half of C's 2 seconds.
    const std::vector<Case> cases = {
        // Appending: the old last clip gets the new transition, inside its group or as the group's.
        {"(A4 1 B3) 1.5 (C4)", insert("D", 4, nullptr, false), "(A4 1 B3) 1.5 (C4 1 D4)"},
        {"(A4 1 B3) 1.5 (C4)", insert("D", 4, nullptr, true), "(A4 1 B3) 1.5 (C4) 1 (D4)"},
        // Before the first clip of a group: into the end of the group before, or a group of its own.
        {"(A4 1 B3) 1.5 (C4)", insert("X", 4, "C", false), "(A4 1 B3 1.5 X4) 1 (C4)"},
        {"(A4 1 B3) 1.5 (C4)", insert("X", 4, "C", true), "(A4 1 B3) 1.5 (X4) 1 (C4)"},
        {"(A4 1 B3) 1.5 (C4)", insert("X", 4, "B", false), "(A4 1 X4 1 B3) 1.5 (C4)"},
        {"(A4 1 B3) 1.5 (C4)", insert("X", 4, "A", false), "(X4 1 A4 1 B3) 1.5 (C4)"},
        {"(A4 1 B3) 1.5 (C4)", insert("X", 4, "A", true), "(X4) 1 (A4 1 B3) 1.5 (C4)"},
        // A short clip limits the transitions on both its sides to half of it.
        {"(A4 1 B3) 1.5 (C4)", insert("X", 1, "B", false), "(A4 0.5 X1 0.5 B3) 1.5 (C4)"},
        // A first blank slide may carry a long transition; once it is not first, only half of itself.
        {"(_S2 1.6 B4)", insert("X", 4, "S", false), "(X4 1 _S2 1 B4)"},
        {"(A4 1.5 B3)", insert("D", 2, nullptr, false), "(A4 1.5 B3 1 D2)"},
        {"(A4 1.5 B2)", insert("D", 4, nullptr, false), "(A4 1 B2 1 D4)"},
        // Removing: the transition before survives, limited by its new neighbour.
        {"(A4 1.5 B3) 0.7 (C2)", remove("B"), "(A4) 1 (C2)"},
        {"(A4 1.5 B3 1 C2)", remove("B"), "(A4 1 C2)"},
        {"(A4 1 B3) 1.5 (C4)", remove("C"), "(A4 1 B3)"},
        {"(A4 1 B3)", remove("B"), "(A4)"},
        {"(A4) 1 (B4) 1.5 (C4)", remove("B"), "(A4) 1 (C4)"},
        {"(A4 1 B3) 1.5 (C4)", remove("A"), "(B3) 1.5 (C4)"},
        {"(A4 1 B3) 1.5 (C4)", [](ConnectedClipController& c, PhotoTrackFixture&) { c.removeAllClips(); }, ""},
    };
    for (const auto& test : cases) {
        // An edit changes the track, so each case builds its own.
        auto controller = controllerOf(test.start);
        test.edit(controller, fixture);
        EXPECT_EQ(described(), test.expected) << "from " << test.start;
    }
}

// The text shows durations only; this test checks which transition object ends up where, since a
// caller may hold on to one across the insert.
TEST_F(ConnectedClipControllerTest, JoiningTheGroupBeforeMovesTheTransitionObjects)
{
    auto controller = controllerOf("(A4 1 B3) 1.5 (C4)");
    // B is last in its group, so the transition that follows it is the one of the group.
    const auto groupTransition = controller.transitionForClip(clip("B"));
    const auto incoming = transition(1);
    controller.insertClip(fixture.named("X", 4), incoming, clip("C"), false);
    const auto first = std::dynamic_pointer_cast<PhotoTrackFixture::Group>(track->clipAtIndex(0));
    EXPECT_EQ(first->clipConnectorAtIndex(1)->transition(), groupTransition);
    EXPECT_EQ(track->clipConnectorAtIndex(0)->transition(), incoming);
    // X is now the last clip of the first group, so asking for its transition leads to the group's
    // connector, where the incoming object was put.
    EXPECT_EQ(controller.transitionForClip(clip("X")), incoming);
}

TEST_F(ConnectedClipControllerTest, TransitionLimitsGiveHalfOfEachNeighbourOrAllOfABlankSlideAtAnEnd)
{
    struct Case {
        const char* track;
        const char* clip;
        float limit;
    };
    // The limit is the smaller share of the clip and the clip after it. S in "(_S2 1 P6 1 Q6)"
    // gives all of its 2 seconds and P half of 6, so 2 is allowed; between P and Q the same slide
    // gives 1. B in the last case has nothing after it, and its own half of 3 is the answer.
    const std::vector<Case> cases = {
        {"(A4 1 B3)", "A", 1.5f},  {"(_S2 1 P6 1 Q6)", "S", 2.0f}, {"(P6 1 _S2 1 Q6)", "S", 1.0f},
        {"(P6 1 _S2)", "P", 2.0f}, {"(P6 1 Q2)", "P", 1.0f},       {"(A4 1 B3)", "B", 1.5f},
    };
    for (const auto& test : cases) {
        auto controller = controllerOf(test.track);
        EXPECT_EQ(controller.calculateMaxTransitionDurationFromClip(clip(test.clip)), test.limit)
            << test.clip << " in " << test.track;
    }

    // The limit for A before B3 is 1.5, so 10 and infinity are cut to that and a negative value
    // becomes 0. NaN needs its own case: it compares false with everything, so a clamp made of
    // ordinary comparisons can let it through.
    const std::vector<std::pair<float, float>> durations = {{-1.0f, 0.0f},
                                                            {std::nanf(""), 0.0f},
                                                            {1.2f, 1.2f},
                                                            {10.0f, 1.5f},
                                                            {std::numeric_limits<float>::infinity(), 1.5f}};
    for (const auto& [asked, set] : durations) {
        // A new track per value keeps an earlier duration from hiding a call that sets nothing.
        auto controller = controllerOf("(A4 1 B3)");
        controller.setTransitionDurationForClip(clip("A"), asked);
        EXPECT_EQ(controller.transitionForClip(clip("A"))->duration().seconds(), set) << "asked " << asked;
    }
}

TEST_F(ConnectedClipControllerTest, MovingAClipMovesItsOverlapWithTheClipBefore)
{
    auto controller = controllerOf("(A10 1 C4)");
    // Neither value is a possible answer, so a call that leaves its outputs alone would be
    // noticed.
    float earliest = -1, latest = -1;
    controller.calculateStartTimeRangeForClip(clip("C"), earliest, latest);
    // A ends at 10 and the overlap may be at most 2, half of C's 4 seconds, so C can start as
    // early as 8 and, with no overlap, as late as 10. The first clip is fixed at 0, so its range
    // is a single point.
    EXPECT_EQ(earliest, 8.0f);
    EXPECT_EQ(latest, 10.0f);
    controller.calculateStartTimeRangeForClip(clip("A"), earliest, latest);
    EXPECT_EQ(earliest, 0.0f);
    EXPECT_EQ(latest, 0.0f);

    // A start inside the range gives the overlap 10 - 9.5 = 0.5. A start of 7 is held at 8, which
    // leaves 2, and 11 is held at 10, which leaves none.
    for (const auto& [start, overlap] :
         std::vector<std::pair<float, float>>{{9.5f, 0.5f}, {7.0f, 2.0f}, {11.0f, 0.0f}}) {
        controller.setStartTimeForClip(clip("C"), start);
        EXPECT_EQ(controller.transitionForClip(clip("A"))->duration().seconds(), overlap) << "start " << start;
    }
    // There is no clip before A whose overlap could change, so the move has no effect.
    controller.setStartTimeForClip(clip("A"), 3.0f);
    EXPECT_EQ(controller.startTimeForClip(clip("A")), 0.0f);
    // The transition pushed to zero stays in the track as an object of length 0, so moving C back
    // can give it a length again.
    EXPECT_EQ(described(), "(A10 0 C4)");
}

TEST_F(ConnectedClipControllerTest, ComingDurationsOnlyShortenTheTransitionsAround)
{
    auto controller = controllerOf("(A4 1.5 B4) 1.5 (C4)");
    // The duration passed is one B does not have yet, and B stays at 4 seconds. Half of the coming
    // 2 seconds limits the transitions on both sides to 1, the inner one and the group's alike.
    controller.checkTransitionsForClip(clip("B"), 2.0f);
    EXPECT_EQ(described(), "(A4 1 B4) 1 (C4)");
    // Six seconds would leave room for 3, but a longer clip does not lengthen a transition that
    // was shortened before.
    controller.adjustTransitionsForVideoClip(clip("B"), 6.0f);
    EXPECT_EQ(described(), "(A4 1 B4) 1 (C4)");

    // A blank slide at an end may give all of itself.
    auto blankFirst = controllerOf("(_S2 2 P6)");
    // Being first, S may give all of the coming 1.5 seconds, so the 2 becomes 1.5 and not 0.75.
    blankFirst.checkTransitionsForClip(clip("S"), 1.5f);
    EXPECT_EQ(described(), "(_S2 1.5 P6)");
}

TEST_F(ConnectedClipControllerTest, GroupingMakesCopiesInANewGroupAtThePlaceOfTheRun)
{
    struct Case {
        std::vector<const char*> clips;
        const char* expected;
    };
    // The run leaves its old group, and what remains on either side stays grouped. Taking B and C
    // out of the middle thus makes three groups, and the transitions at the two cuts, 0.5 and 1.5,
    // become group transitions. Durations stay the same throughout.
    const std::vector<Case> cases = {
        {{"C", "D"}, "(A4 0.5 B4) 1 (C4 1.5 D4)"},
        {{"B", "C"}, "(A4) 0.5 (B4 1 C4) 1.5 (D4)"},
        {{"A", "B"}, "(A4 0.5 B4) 1 (C4 1.5 D4)"},
        {{"D"}, "(A4 0.5 B4 1 C4) 1.5 (D4)"},
    };
    for (const auto& test : cases) {
        auto controller = controllerOf("(A4 0.5 B4 1 C4 1.5 D4)");
        // Holding the old transitions keeps them alive, so a new one cannot be given the address
        // of a destroyed one and be mistaken for it.
        const auto oldTransitions = controller.transitions();
        std::vector<std::shared_ptr<NewClip>> given;
        for (const char* name : test.clips)
            given.push_back(clip(name));
        controller.groupClips(given);
        EXPECT_EQ(described(), test.expected) << "grouping from " << test.clips.front();
        // Cutting a group moves its inner transitions to the group level; one left behind at the
        // end of a group would make the structure invalid.
        EXPECT_NO_THROW(controller.validate());
        for (const auto& old : given)
            EXPECT_FALSE(controller.containsClip(old));
        // Each copy is followed by a new transition.
        for (const auto& connector : controller.clipConnectors())
            if (connector.transition && connector.clip != clip("A") && connector.clip != clip("B")
                && connector.clip != clip("C")) {
                // The names still lead to the original clips, so the condition leaves the copies.
                // D needs no mention in it: whether original or copy, it is last and has no
                // transition.
                EXPECT_EQ(std::count(oldTransitions.begin(), oldTransitions.end(), connector.transition), 0);
            }
    }

    // Appended copies: the transition into the first one is a copy of the old one into the run.
    auto controller = controllerOf("(A4 0.5 B4 1 C4 1.5 D4)");
    const auto intoRun = controller.transitionForClip(clip("B"));
    controller.groupClips({clip("C"), clip("D")});
    // Code that kept the transition into the run holds an object that is no longer in the track
    // after the grouping, so it has to fetch the transition again.
    EXPECT_NE(controller.transitionForClip(clip("B")), intoRun);
    // B now ends the first group, so its transition is the one stored at the group level.
    EXPECT_EQ(controller.transitionForClip(clip("B")), track->clipConnectorAtIndex(0)->transition());

    // A run that already is one whole group keeps it, with its clips and transitions.
    struct Whole {
        const char* start;
        std::vector<const char*> clips;
    };
    const Whole wholes[] = {{"(A4 0.5 B4 1 C4 1.5 D4)", {"A", "B", "C", "D"}},
                            {"(A4 0.5 B4) 1 (C4 1.5 D4)", {"C", "D"}}};
    for (const Whole& whole : wholes) {
        auto kept = controllerOf(whole.start);
        // In both cases the run is the last group of the track: the only one in the first, the
        // second of two in the other.
        const auto group = track->clipAtIndex(track->clipCount() - 1);
        const auto transitions = kept.transitions();
        std::vector<std::shared_ptr<NewClip>> run;
        for (const char* name : whole.clips)
            run.push_back(clip(name));
        kept.groupClips(run);
        EXPECT_EQ(described(), whole.start);
        // Equal text would also result from copying, so the group, the transitions and the clips
        // are compared as objects.
        EXPECT_EQ(track->clipAtIndex(track->clipCount() - 1), group);
        EXPECT_EQ(kept.transitions(), transitions);
        for (const auto& given : run)
            EXPECT_TRUE(kept.containsClip(given));
    }
}

TEST_F(ConnectedClipControllerTest, ReplacingAClipKeepsTheTransitionAfterItWithinTheNewLimits)
{
    struct Case {
        const char* start;
        const char* replaced;
        float seconds;
        const char* expected;
    };
    // A shorter clip cuts the transitions on both sides, a longer one leaves them: with N2 for B
    // the 1.5 before C becomes 1, while N6 would allow 2 there and 1.5 stays.
    const std::vector<Case> cases = {
        {"(A4 1.5 B4)", "B", 2, "(A4 1 N2)"},           {"(A4 1 B4 1.5 C4)", "B", 6, "(A4 1 N6 1.5 C4)"},
        {"(A4 1 B4 1.5 C4)", "B", 2, "(A4 1 N2 1 C4)"}, {"(A4 1 B4) 1.5 (C4)", "B", 4, "(A4 1 N4) 1.5 (C4)"},
        {"(B4 1.5 C4)", "B", 4, "(N4 1.5 C4)"},
    };
    for (const auto& test : cases) {
        auto controller = controllerOf(test.start);
        // This is null where the replaced clip is last, as in the first case.
        const auto oldTransition = controller.transitionForClip(clip(test.replaced));
        const auto replacement = fixture.named("N", test.seconds);
        controller.replaceVideoClip(clip(test.replaced), replacement);
        EXPECT_EQ(described(), test.expected) << "from " << test.start;
        EXPECT_FALSE(controller.containsClip(clip(test.replaced)));
        const auto newTransition = controller.transitionForClip(replacement);
        // Without an old transition both are null, and the inequality would fail for a correct
        // result. Where there was one, the replacement carries a new object, even if the duration
        // is the same.
        if (oldTransition) {
            EXPECT_NE(newTransition, oldTransition);
        }
    }
}

TEST_F(ConnectedClipControllerTest, SuspendedValidationAcceptsAnyStructure)
{
    // The text breaks the rules at both levels: no transition between A and B or between the
    // groups, and one left over after the last clip of the second group and after the last group.
    auto controller = controllerOf("(A4 B4) (C4 1) 1");
    EXPECT_THROW(controller.validate(), Orbel::Foundation::foundation_assert_exception);
    controller.setValidationSuspended(true);
    EXPECT_NO_THROW(controller.validate());
    EXPECT_NO_THROW(controller.insertClip(fixture.named("X", 4), transition(1), clip("A"), false));
    // The insert puts its transition between X and A and leaves the broken places as they were;
    // suspending the check repairs nothing.
    EXPECT_EQ(described(), "(X4 1 A4 B4) (C4 1) 1");
}

// A pause defers the check of its own track clip to finish(): an invalid structure passes every validate()
// of any controller of that clip meanwhile, and finish() fails it once. Another track is checked as
// ever; nested pauses check at the outermost finish; a pause that ends unfinished checks nothing.
TEST_F(ConnectedClipControllerTest, APausedTrackIsCheckedOnceWhenThePauseFinishes)
{
    using Orbel::Foundation::foundation_assert_exception;
    auto invalid = controllerOf("(A4 B4) (C4 1) 1");
    // This track comes from a fixture of its own, so the members still describe the invalid track.
    // It is invalid too, by the transition after its last group, so its check has something to
    // fail on.
    const auto other = ConnectedClipController(PhotoTrackFixture().track("(D4 1 E4) 1"));
    {
        TrackValidationPause pause(invalid.trackClip());
        EXPECT_NO_THROW(invalid.validate());
        EXPECT_NO_THROW(ConnectedClipController(invalid.trackClip()).validate());
        EXPECT_THROW(other.validate(), foundation_assert_exception);
        {
            // The inner pause is for the same clip, so the clip counts as paused until both have
            // ended.
            TrackValidationPause inner(invalid.trackClip());
            EXPECT_NO_THROW(inner.finish()) << "an outer pause is still open";
        }
        EXPECT_NO_THROW(invalid.validate());
        // The failure that the calls above held back appears here, at the outermost finish.
        EXPECT_THROW(pause.finish(), foundation_assert_exception);
        // The pause is over although finish() threw and the object still exists; otherwise one
        // failed check would leave the track unchecked from then on.
        EXPECT_FALSE(TrackValidationPause::isPaused(invalid.trackClip().get()));
    }
    {
        // Leaving the scope has to end the pause without a check, because an exception thrown from
        // a destructor would normally end the program.
        TrackValidationPause unfinished(invalid.trackClip());
    }
    EXPECT_FALSE(TrackValidationPause::isPaused(invalid.trackClip().get()));
    EXPECT_THROW(invalid.validate(), foundation_assert_exception);

    auto valid = controllerOf("(A4 1 B4)");
    TrackValidationPause pause(valid.trackClip());
    // An empty connector as the place means appending, as a null clip does. The three inserts run
    // under one pause and are checked together at the finish.
    for (const char* name : {"X", "Y", "Z"})
        valid.insertClip(fixture.named(name, 4), transition(1), Connector(), false);
    EXPECT_NO_THROW(pause.finish());
    EXPECT_EQ(described(), "(A4 1 B4 1 X4 1 Y4 1 Z4)");
}

} // namespace
