#pragma once
// The two levels of a photo track walked in sequence order, for the controller's files.
// Thread contract: main thread only.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "Kinemora/PhotoTrack/Connector.h"

namespace Orbel::MotionFramework {

class ClipConnector;
class NewClip;
class NewConnectedClip;

// One sequence clip with the connectors that place it.
struct TrackPosition {
    std::shared_ptr<ClipConnector> outer; // the layout group's connector on the track
    std::shared_ptr<NewConnectedClip> group;
    std::shared_ptr<ClipConnector> inner; // the clip's connector in its group
    unsigned int groupIndex = 0;
    unsigned int indexInGroup = 0;
    bool lastInGroup = false;
    float startTime = 0; // on the track

    // The clip with the transition that follows it: the group's own after its last clip.
    Connector connector() const;
};

// The layout group an outer connector holds; null when it holds anything else.
std::shared_ptr<NewConnectedClip> layoutGroup(const ClipConnector& outer);

// Every sequence clip in order; a group without clips fails the flattening check. An outer connector that
// holds no layout group adds no clips (validate() reports it).
std::vector<TrackPosition> walkTrack(const NewConnectedClip& track);

// Where a flat index stands among walkTrack's positions, found with its checks over the whole track but
// building only the positions asked for: the one at the index and the last one of the layout group before
// its group.
struct TrackPlace {
    std::size_t count = 0; // of all positions
    bool found = false; // the index is below the count
    TrackPosition position;
    bool hasPrevious = false; // the position's group is not the first
    TrackPosition previous;
};
TrackPlace placeOf(const NewConnectedClip& track, std::size_t flatIndex);

// walkTrack's position at the flat index, found as placeOf finds it; past the end it fails with the
// std::out_of_range of the positions' at().
TrackPosition positionAt(const NewConnectedClip& track, std::size_t flatIndex);

// The connectors of walkTrack's positions in order, with its check, and without building the positions:
// walked each time.
std::vector<Connector> walkSequence(const NewConnectedClip& track);

// walkSequence's connectors, from the track's sequence index (SequenceIndex.h) when nothing structural
// changed since it was made.
std::vector<Connector> sequenceOf(const NewConnectedClip& track);

// Calls visit with the clip of each of walkTrack's positions in order (null where a connector holds none),
// with its check, building nothing.
void visitSequenceClips(const NewConnectedClip& track, const std::function<void(const NewClip*)>& visit);

// The position of the first entry whose clip is the connector's clip; NOT_FOUND when absent.
unsigned int indexIn(const std::vector<Connector>& sequence, const Connector& connector);

} // namespace Orbel::MotionFramework
