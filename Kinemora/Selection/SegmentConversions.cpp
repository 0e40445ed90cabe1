#include "Kinemora/Selection/SegmentConversions.h"

#include "MotionFramework/PhotoClips/Path.h"
#include "MotionFramework/Video/VideoClip.h"
#include "MotionFramework/Video/VideoSegment.h"

using Orbel::MotionFramework::Path;

bool PathEqual::operator()(const std::shared_ptr<Path>& a, const std::shared_ptr<Path>& b) const
{
    if (!a || !b)
        return !a && !b;
    return a->isEqual(b);
}

PathSet SegmentSetToPathSet(const SegmentSet& segments, bool* allPaths)
{
    if (allPaths)
        *allPaths = true;
    PathSet paths;
    for (const auto& segment : segments) {
        if (auto path = std::dynamic_pointer_cast<Path>(segment))
            paths.insert(std::move(path));
        else if (allPaths)
            *allPaths = false;
    }
    return paths;
}

std::vector<std::shared_ptr<Path>>
SegmentArrayToPathArray(const std::vector<std::shared_ptr<Orbel::MotionFramework::Segment>>& segments)
{
    std::vector<std::shared_ptr<Path>> paths;
    for (const auto& segment : segments)
        if (auto path = std::dynamic_pointer_cast<Path>(segment))
            paths.push_back(std::move(path));
    return paths;
}

VideoClipSet SegmentSetToVideoClipSet(const SegmentSet& segments)
{
    VideoClipSet clips;
    for (const auto& segment : segments)
        if (std::dynamic_pointer_cast<Orbel::MotionFramework::VideoSegment>(segment))
            if (auto clip = std::dynamic_pointer_cast<Orbel::MotionFramework::VideoClip>(segment->clip()))
                clips.insert(std::move(clip));
    return clips;
}
