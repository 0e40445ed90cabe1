#pragma once
// What the two key-frame panes share: the source name of their failed checks and the motion path of a
// key frame. Thread contract: main thread only.
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

#include <memory>

inline constexpr char KeyFrameInspectorSource[] = "Kinemora/KeyFrameInspector";

// Null for a key frame outside a motion path.
inline std::shared_ptr<Orbel::MotionFramework::NewMotionPath>
motionPathOfKeyFrame(const std::shared_ptr<Orbel::MotionFramework::KeyFrame>& keyFrame)
{
    return keyFrame ? std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(keyFrame->keyFrameContainer())
                    : nullptr;
}
