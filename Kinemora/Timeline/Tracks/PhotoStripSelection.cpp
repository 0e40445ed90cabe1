/*
 * Copies the selection once, in the constructor, into sets of raw addresses plus a list of the
 * segments that are not paths. The queries then answer from these copies, so a selection change
 * made afterwards is not seen and a new object is needed. isClipSelected rests on the other two
 * queries: it asks them about the clip's own segments and key frames.
 */
#include "Kinemora/Timeline/Tracks/PhotoStripSelection.h"

#include "Kinemora/Selection/Selection.h"

#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"

using Orbel::MotionFramework::Path;

PhotoStripSelection::PhotoStripSelection(const Selection& selection)
{
    for (const auto& segment : selection.selectedSegments()) {
        if (!segment)
            continue;
        m_clips_of_segments.insert(segment->clip().get());
        // Two Path objects with the same motion path and start key frame give one entry, so
        // another Path object for the same stretch still matches.
        if (const auto path = std::dynamic_pointer_cast<Path>(segment))
            m_paths.emplace(path->motionPath.get(), path->startKeyFrame.get());
        else
            m_other_segments.push_back(segment);
    }
    for (const auto& keyFrame : selection.selectedKeyFrames())
        m_key_frames.insert(keyFrame.get());
}

bool PhotoStripSelection::containsSegment(const std::shared_ptr<Orbel::MotionFramework::Segment>& segment) const
{
    if (!segment)
        return false;
    if (const auto path = std::dynamic_pointer_cast<Path>(segment))
        return m_paths.count(PathKey(path->motionPath.get(), path->startKeyFrame.get())) != 0;
    for (const auto& other : m_other_segments)
        if (other->isEqual(segment))
            return true;
    return false;
}

bool PhotoStripSelection::containsKeyFrame(const std::shared_ptr<Orbel::MotionFramework::KeyFrame>& keyFrame) const
{
    return m_key_frames.count(keyFrame.get()) != 0;
}

bool PhotoStripSelection::isClipSelected(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip) const
{
    if (!clip)
        return false;
    // Clips that own no selected segment skip the walk over their segments.
    if (m_clips_of_segments.count(clip.get()))
        for (const auto& segment : clip->segments())
            if (containsSegment(segment))
                return true;
    if (m_key_frames.empty())
        return false;
    if (const auto motionPath = std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(clip))
        for (const auto& keyFrame : motionPath->keyFrames())
            if (containsKeyFrame(keyFrame))
                return true;
    return false;
}
