#pragma once
// What of a photo track's strip is selected, read once from the selection before the strip is drawn: the
// selection answers one item at a time by walking its items, which a strip of a thousand selected paths
// would ask for every path. Thread contract: main thread only.
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include <boost/functional/hash.hpp>

class Selection;

namespace Orbel::MotionFramework {
class KeyFrame;
class NewClip;
class Segment;
} // namespace Orbel::MotionFramework

class PhotoStripSelection {
public:
    explicit PhotoStripSelection(const Selection& selection);

    // As Selection::selectionContainsSegment.
    bool containsSegment(const std::shared_ptr<Orbel::MotionFramework::Segment>& segment) const;
    bool containsKeyFrame(const std::shared_ptr<Orbel::MotionFramework::KeyFrame>& keyFrame) const;
    // One of the clip's segments is selected, or one of its key frames for a motion path.
    bool isClipSelected(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip) const;

private:
    using PathKey = std::pair<const void*, const void*>;

    // A path stands for its motion path and start key frame.
    std::unordered_set<PathKey, boost::hash<PathKey>> m_paths;
    std::vector<std::shared_ptr<Orbel::MotionFramework::Segment>> m_other_segments;
    std::unordered_set<const void*> m_clips_of_segments;
    std::unordered_set<const void*> m_key_frames;
};
