/*
 * Numbers the key frames of a track by walking its clips in sequence order and skipping those that
 * are not motion paths. The result is kept per thread and reused until the structure change count
 * moves.
 */
#include "Kinemora/PhotoTrack/KeyFrameNumbering.h"

#include "Kinemora/PhotoTrack/PhotoTrackChecks.h"
#include "Kinemora/PhotoTrack/RecentTrackResults.h"
#include "Kinemora/PhotoTrack/TrackWalk.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

namespace Orbel::MotionFramework {

namespace {

// Every key frame of the sequence's motion paths in order; every clip must be set.
std::shared_ptr<KeyFrameNumbering> numberKeyFrames(const NewConnectedClip& track)
{
    auto numbering = std::make_shared<KeyFrameNumbering>();
    // The callback only records a null clip; the check runs once the walk is over, before any
    // numbering is returned.
    bool unset = false;
    visitSequenceClips(track, [&](const NewClip* clip) {
        if (!clip) {
            unset = true;
            return;
        }
        const auto* path = dynamic_cast<const NewMotionPath*>(clip);
        if (!path)
            return;
        for (const auto& keyFrame : path->keyFrames()) {
            const auto number = static_cast<unsigned int>(numbering->keyFrames.size());
            // emplace ignores a key that is already present, so a key frame shared by two paths
            // keeps its first number. Paths A B and B C give the list A B B C, with A as 0, B as 1
            // and C as 3.
            numbering->numbers.emplace(keyFrame.get(), number);
            numbering->keyFrames.push_back(keyFrame);
        }
    });
    PhotoTrackChecks::require(!unset, PhotoTrackChecks::SequenceHasClip);
    return numbering;
}

} // namespace

std::shared_ptr<const KeyFrameNumbering> keyFrameNumbering(const std::shared_ptr<NewConnectedClip>& track)
{
    thread_local RecentTrackResults<NewConnectedClip, KeyFrameNumbering> kept;
    return kept.resultFor(*track, [&track] { return numberKeyFrames(*track); });
}

} // namespace Orbel::MotionFramework
