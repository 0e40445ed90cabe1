/*
 * Pairs each check's reported number and text with a name, and passes them on together with a
 * condition that the caller has evaluated. The text is never evaluated, so it need not match the
 * caller's own test.
 */
#pragma once
// The failed checks of the photo track's sequence operations: each names the photo track's unit and a
// fixed line, so that a report reads the same whichever file of the controller raised it.
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework::PhotoTrackChecks {

// Reported as the source for every check raised through require, in place of the path of the
// calling file.
inline constexpr char Source[] = "Kinemora/PhotoDocumentTrack";

struct Check {
    // Written by hand, so it does not move when code does. It also tells apart checks with the
    // same text: RemovedClipFollowsTransition and CheckedClipFollowsTransition both read
    // "transition != NULL" but carry 710 and 866.
    int line;
    // Only the pointer is kept, so the text must outlive the check; string literals do.
    const char* expression;
};

// clang-format off
inline constexpr Check FlattenedGroupHasClips{139, "!more_clip_connectors.empty()"};
inline constexpr Check LastGroupIsConnected{345, "connected_clip != NULL"};
inline constexpr Check TargetStartsGroup{372, "index == 0"};
inline constexpr Check VisitedGroupHasClips{571, "!more_clip_connectors.empty()"};
inline constexpr Check ConnectorHasTransition{598, "clip_connector.transition() != NULL"};
// Callers test this in different ways, by clip pointer, by connector or by index + 1 <
// sequence.size(), and all report this one text.
inline constexpr Check ConnectorIsNotLast{599, "clip_connector != lastClipConnector()"};
inline constexpr Check RemovedClipFollowsTransition{710, "transition != NULL"};
inline constexpr Check CheckedClipFollowsTransition{866, "transition != NULL"};
inline constexpr Check GroupHasClips{894, "connected_clip->clipConnectorCount() > 0"};
inline constexpr Check InnerHasClip{899, "more_clip_connector->clip() != NULL"};
inline constexpr Check InnerClipIsUnique{900, "std::find(all_clips.begin(), all_clips.end(), more_clip_connector->clip()) == all_clips.end()"};
inline constexpr Check GroupEndHasNoTransition{905, "more_clip_connector->transition() == NULL"};
inline constexpr Check InnerHasTransition{909, "more_clip_connector->transition() != NULL"};
inline constexpr Check InnerTransitionIsUnique{910, "std::find(all_transitions.begin(), all_transitions.end(), more_clip_connector->transition()) == all_transitions.end()"};
inline constexpr Check TrackEndHasNoTransition{917, "clip_connector->transition() == NULL"};
inline constexpr Check OuterHasTransition{921, "clip_connector->transition() != NULL"};
inline constexpr Check OuterTransitionIsUnique{922, "std::find(all_transitions.begin(), all_transitions.end(), clip_connector->transition()) == all_transitions.end()"};
inline constexpr Check SequenceHasClip{934, "sequence_clip != NULL"};
inline constexpr Check FirstKeyFrameStaysEndpoint{1007, "value || key_frame != motion_path->firstKeyFrame()"};
inline constexpr Check LastKeyFrameStaysEndpoint{1008, "value || key_frame != motion_path->lastKeyFrame()"};
inline constexpr Check SegmentsHaveClip{1088, "sequence_clip != NULL"};
inline constexpr Check SegmentIndexHasClip{1101, "sequence_clip != NULL"};
inline constexpr Check SegmentAtIndexHasClip{1121, "sequence_clip != NULL"};
inline constexpr Check SegmentCountHasClip{1136, "sequence_clip != NULL"};
inline constexpr Check FirstSegmentClip{1206, "sequence_clip != NULL"};
inline constexpr Check LastSegmentClip{1230, "sequence_clip != NULL"};
inline constexpr Check EarlierSegmentIsPath{1258, "path != NULL"};
// The text is the constant false, so a report of it says nothing about the values involved; the
// number identifies it.
inline constexpr Check SegmentIsInClip{1261, "false"};
inline constexpr Check RemovedKeyFrameLeavesOne{1267, "motion_path->keyFrameCount() > 1"};
inline constexpr Check SegmentClipIsMotionPath{1362, "motion_path != NULL"};
inline constexpr Check RemovedSegmentIsPath{1365, "path != NULL"};
inline constexpr Check SplitAtEndpoint{1501, "ref_key_frame->isMotionEndpoint()"};
inline constexpr Check SplitPathMade{1512, "split_motion_path != NULL"};
// clang-format on

inline void require(bool condition, const Check& check)
{
    // The condition arrives as a plain bool, so its operands cannot be reported, only the fixed
    // text of the check.
    ORBEL_FAILED_CHECK(Source, check.line, condition, check.expression);
}

} // namespace Orbel::MotionFramework::PhotoTrackChecks
