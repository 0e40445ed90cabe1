// The motion path's archive form ("motion-clip") and its timeline state.
#include "MotionFramework/PhotoClips/MotionPath.h"

#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPathTimelineState.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/KeyedArchiving.h"

#include <cmath>

namespace Orbel::MotionFramework {

using Foundation::ArchiverNode;
using Foundation::String;
using Foundation::UnarchiverNode;

namespace Names = ArchiveNames::PhotoClips;

// The base class gets the same node first, so its children come before the path's own. It is also
// handed typeName, which is why the path's type name is assigned only at the end, where it
// replaces anything the base call left there.
void NewMotionPath::archive(const boost::shared_ptr<ArchiverNode>& node, String& typeName)
{
    NewClip::archive(node, typeName);
    node->addChildValue<float>(Names::MotionPathAspectRatio, m_aspect_ratio);
    node->addChildValue<int>(Names::MotionPathAspectRatioBehavior, m_aspect_ratio_behavior);
    // Key frames get a node of their own, one child for each in path order. No index is written:
    // the order of the children is the order of the path.
    const auto keyFrames = boost::shared_ptr<ArchiverNode>(new ArchiverNode(Names::MotionPathKeyFrames));
    for (const auto& keyFrame : m_key_frames)
        keyFrames->addChild(Names::MotionPathKeyFrame, archivableHandle(keyFrame));
    node->children.push_back(keyFrames);
    node->addChild(Names::MotionPathImageSource, archivableHandle(m_image_source));
    typeName = ArchiveNames::MotionClipType;
}

// Each child is optional, and a missing one leaves its member as it was. Key frames are appended
// to those the path already holds, not put in their place.
void NewMotionPath::unarchive(const boost::shared_ptr<UnarchiverNode>& node)
{
    NewClip::unarchive(node);
    if (const auto child = node->child(Names::MotionPathAspectRatio)) {
        const float aspectRatio = Foundation::unarchive<float>(child);
        // A damaged ratio would make every frame computation divide by nothing.
        if (std::isfinite(aspectRatio) && aspectRatio > 0)
            m_aspect_ratio = aspectRatio;
    }
    if (const auto child = node->child(Names::MotionPathAspectRatioBehavior))
        m_aspect_ratio_behavior = Foundation::unarchive<int>(child);
    if (const auto keyFrames = node->child(Names::MotionPathKeyFrames)) {
        // The count is read again on each pass, so on an empty path three children go in at 0, 1
        // and 2.
        for (const auto& child : keyFrames->children(Names::MotionPathKeyFrame))
            insertObjectAtIndex(KeyFrame::unarchiveKeyFrame(child), keyFrameCount(), KeyFramesKey);
    }
    if (const auto child = node->child(Names::MotionPathImageSource)) {
        if (const auto source = ImageSource::unarchiveImageSource(child))
            setImageSource(source);
    }
}

// Key-frame states are stored by position only, so the result fits just a path with the same
// number of key frames.
std::shared_ptr<TimelineState> NewMotionPath::getTimelineState() const
{
    auto state = std::make_shared<MotionPathTimelineState>();
    state->m_clip_state = NewClip::getTimelineState();
    for (const auto& keyFrame : m_key_frames)
        state->m_key_frame_states.push_back(keyFrame->getTimelineState());
    if (m_image_source)
        state->m_image_source_state = m_image_source->getTimelineState();
    return state;
}

// Both checks run before any state is applied, so a null state, one of another kind, or one with
// three key-frame states for a path of four leaves the path untouched.
void NewMotionPath::setTimelineState(const std::shared_ptr<TimelineState>& state)
{
    const auto pathState = std::dynamic_pointer_cast<MotionPathTimelineState>(state);
    DoThrowCheck(pathState != NULL);
    DoThrowCheck(pathState->m_key_frame_states.size() == m_key_frames.size());
    for (std::size_t index = 0; index < m_key_frames.size(); ++index)
        m_key_frames[index]->setTimelineState(pathState->m_key_frame_states[index]);
    // Applied only when the path has a source now and had a state for it then.
    if (m_image_source && pathState->m_image_source_state)
        m_image_source->setTimelineState(pathState->m_image_source_state);
    if (pathState->m_clip_state)
        NewClip::setTimelineState(pathState->m_clip_state);
}

} // namespace Orbel::MotionFramework
