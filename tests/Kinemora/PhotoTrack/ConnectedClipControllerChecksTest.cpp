// Every failed check of the photo track's sequence operations, with its exact text, from a broken structure
// or a broken precondition; and the absent index that fails before anything changes.
#include <functional>
#include <stdexcept>

#include "Kinemora/PhotoTrack/ConnectedClipController.h"
#include "PhotoTrackSupport.h"
#include "Support/FailedCheck.h"

using Kinemora::Testing::PhotoTrackFixture;
using Orbel::MotionFramework::ClipConnector;
using Orbel::MotionFramework::ConnectedClipController;
using Orbel::MotionFramework::Connector;
using Orbel::MotionFramework::Transition;

namespace {

using Call = std::function<void(ConnectedClipController&, PhotoTrackFixture&)>;

// One row of the table: the track written as text, the call made on it and the whole text the
// failure must carry. In the notation, parentheses enclose a layout group, the number after a name
// is the clip's seconds, and a number between two entries is the transition's seconds. Two
// transitions marked [x] are the same object, and null is an entry without a clip.
struct CheckCase {
    const char* track;
    Call call;
    const char* text;
};

// Shared by the rows whose fault lies in the structure alone, so that the track's text is what
// decides which check fails.
const Call validate = [](ConnectedClipController& controller, PhotoTrackFixture&) { controller.validate(); };

TEST(ConnectedClipControllerChecks, EachCheckFailsWithItsText)
{
    // The text is compared whole, including the number and the condition, so a check that moves or
    // is reworded needs its row changed too. Rows that reach neighbouring checks differ just
    // enough to pass the earlier one: "(A4 1 B4 1)" has a transition too many inside a group, "(A4
    // B4)" one too few.
    const std::vector<CheckCase> cases = {
        {"(A4) 1 ()", [](auto& controller, auto&) { controller.clipConnectors(); },
         "Kinemora/PhotoDocumentTrack:139: ASSERT FAILED !more_clip_connectors.empty()"},
        {"(A4)",
         [](auto& controller, auto& fixture) {
             // The last connector of the track holds a photo, not a layout group.
             const auto outer = std::make_shared<ClipConnector>();
             // This goes straight to the track clip and past the controller, which is how a
             // connector without a group gets into the track before the call under test.
             outer->initialize(fixture.named("P", 4), nullptr);
             controller.trackClip()->insertClipConnector(outer, 1);
             // Index 1 lies after A, the one grouped clip, so the insertion is an append and looks
             // for a group in the last connector, where it meets the photo P.
             controller.insertClipConnector(Connector{fixture.named("X", 4), nullptr}, 1, false);
         },
         "Kinemora/PhotoDocumentTrack:345: ASSERT FAILED connected_clip != NULL"},
        {"(A4 1 B4)",
         [](auto& controller, auto& fixture) {
             // B is second in its group, and the final true asks for a new group there. A group
             // can start only before the first clip of an existing one, so B's index of 1 fails
             // the check for 0.
             controller.insertClip(fixture.named("X", 4), std::make_shared<Transition>(1.0f), fixture["B"], true);
         },
         "Kinemora/PhotoDocumentTrack:372: ASSERT FAILED index == 0"},
        {"() 1 (A4 1 B4)",
         [](auto& controller, auto& fixture) {
             // The empty group stands before A's, so the search for A meets it first and fails
             // there, before A's own transition is touched.
             controller.setTransitionForClipConnector(Connector{fixture["A"], std::make_shared<Transition>()}, nullptr);
         },
         "Kinemora/PhotoDocumentTrack:571: ASSERT FAILED !more_clip_connectors.empty()"},
        {"(A4 1 B4)", [](auto& controller, auto& fixture) { controller.setTransitionDurationForClip(fixture["B"], 1); },
         "Kinemora/PhotoDocumentTrack:598: ASSERT FAILED clip_connector.transition() != NULL"},
        {"(A4 1 B4)",
         [](auto& controller, auto& fixture) {
             // The connector gets a transition by hand to pass the check for a missing one, which
             // the row above fails. It still counts as the last connector, although the track's
             // own last entry has no transition.
             controller.setTransitionDurationForClipConnector(Connector{fixture["B"], std::make_shared<Transition>()},
                                                              1);
         },
         "Kinemora/PhotoDocumentTrack:599: ASSERT FAILED clip_connector != lastClipConnector()"},
        {"(A4 B4 1 C4)", [](auto& controller, auto& fixture) { controller.removeClip(fixture["B"]); },
         "Kinemora/PhotoDocumentTrack:710: ASSERT FAILED transition != NULL"},
        {"(A4 B4)", [](auto& controller, auto& fixture) { controller.checkTransitionsForClip(fixture["B"], 2); },
         "Kinemora/PhotoDocumentTrack:866: ASSERT FAILED transition != NULL"},
        {"(A4) 1 ()", validate,
         "Kinemora/PhotoDocumentTrack:894: ASSERT FAILED connected_clip->clipConnectorCount() > 0"},
        {"(A4 1 null)", validate, "Kinemora/PhotoDocumentTrack:899: ASSERT FAILED more_clip_connector->clip() != NULL"},
        {"(A4 1 B4) 1 (A)", validate,
         "Kinemora/PhotoDocumentTrack:900: ASSERT FAILED std::find(all_clips.begin(), all_clips.end(), "
         "more_clip_connector->clip()) == all_clips.end()"},
        {"(A4 1 B4 1)", validate,
         "Kinemora/PhotoDocumentTrack:905: ASSERT FAILED more_clip_connector->transition() == NULL"},
        {"(A4 B4)", validate,
         "Kinemora/PhotoDocumentTrack:909: ASSERT FAILED more_clip_connector->transition() != NULL"},
        {"(A4 1[x] B4 1[x] C4)", validate,
         "Kinemora/PhotoDocumentTrack:910: ASSERT FAILED std::find(all_transitions.begin(), all_transitions.end(), "
         "more_clip_connector->transition()) == all_transitions.end()"},
        {"(A4) 1", validate, "Kinemora/PhotoDocumentTrack:917: ASSERT FAILED clip_connector->transition() == NULL"},
        {"(A4) (B4)", validate, "Kinemora/PhotoDocumentTrack:921: ASSERT FAILED clip_connector->transition() != NULL"},
        {"(A4 1[x] B4) 1[x] (C4)", validate,
         "Kinemora/PhotoDocumentTrack:922: ASSERT FAILED std::find(all_transitions.begin(), all_transitions.end(), "
         "clip_connector->transition()) == all_transitions.end()"},
        {"(A4 1 null)", [](auto& controller, auto&) { controller.sequenceClips(); },
         "Kinemora/PhotoDocumentTrack:934: ASSERT FAILED sequence_clip != NULL"},
    };
    for (const auto& test : cases) {
        PhotoTrackFixture fixture;
        // The controller is built outside the captured call, so the expected text has to come from
        // the operation itself and not from setting up the broken track.
        ConnectedClipController controller(fixture.track(test.track));
        EXPECT_EQ(Kinemora::Testing::failedCheckText([&] { test.call(controller, fixture); }), test.text)
            << "on " << test.track;
    }
}

TEST(ConnectedClipControllerChecks, AnAbsentFlatIndexFailsOutOfRangeBeforeAnythingChanges)
{
    // The track below has three entries, numbered 0 to 2 across both groups, so 3 is the first
    // absent index. The two removals reach the same failure by a photo that was not put into the
    // track and by a connector without a clip.
    const std::vector<Call> calls = {
        [](auto& controller, auto&) { controller.clipConnectorAtIndex(3); },
        [](auto& controller, auto&) { controller.uninsertClipConnectorAtIndex(3); },
        [](auto& controller, auto&) { controller.removeClip(PhotoTrackFixture::photo("F", 4)); },
        [](auto& controller, auto&) { controller.removeClipConnector(Connector()); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        PhotoTrackFixture fixture;
        // Held in a local so that it can still be described after the call has thrown.
        const auto track = fixture.track("(A4 1 B3) 1.5 (C4)");
        ConnectedClipController controller(track);
        EXPECT_THROW(calls[i](controller, fixture), std::out_of_range) << "call " << i;
        // The text shows the groups, clip lengths and transitions, so a call that changed one of
        // these before throwing would show up here.
        EXPECT_EQ(fixture.describe(track), "(A4 1 B3) 1.5 (C4)") << "call " << i;
    }
}

} // namespace
