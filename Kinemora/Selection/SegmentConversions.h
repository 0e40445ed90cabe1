#pragma once
// The path segments among a set or list of segments, and the video clips that video segments stand for.
// Segment handles are made on demand, so paths are kept as the selection keeps segments: all hash alike
// and compare by what they stand for.
// Thread contract: main thread only.
#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

#include "Kinemora/Selection/SelectionController.h"

namespace Orbel::MotionFramework {
class Path;
class VideoClip;
} // namespace Orbel::MotionFramework

struct PathHash {
    std::size_t operator()(const std::shared_ptr<Orbel::MotionFramework::Path>&) const { return 1; }
};
struct PathEqual {
    bool operator()(const std::shared_ptr<Orbel::MotionFramework::Path>& a,
                    const std::shared_ptr<Orbel::MotionFramework::Path>& b) const;
};

using SegmentSet = SelectionPrivate::SelectionController<Orbel::MotionFramework::Segment>::ItemSet;
using PathSet = std::unordered_set<std::shared_ptr<Orbel::MotionFramework::Path>, PathHash, PathEqual>;
using VideoClipSet = std::unordered_set<std::shared_ptr<Orbel::MotionFramework::VideoClip>>;

// The paths of the set. allPaths, when given, says whether every segment was a path (true for none).
PathSet SegmentSetToPathSet(const SegmentSet& segments, bool* allPaths = nullptr);
// The paths of the list in list order.
std::vector<std::shared_ptr<Orbel::MotionFramework::Path>>
SegmentArrayToPathArray(const std::vector<std::shared_ptr<Orbel::MotionFramework::Segment>>& segments);
// Each video clip that a video segment of the set stands for, once.
VideoClipSet SegmentSetToVideoClipSet(const SegmentSet& segments);
