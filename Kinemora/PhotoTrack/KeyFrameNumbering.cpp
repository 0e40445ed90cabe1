#include "Kinemora/PhotoTrack/KeyFrameNumbering.h"

#include <array>
#include <cstdint>

#include "Kinemora/PhotoTrack/PhotoTrackChecks.h"
#include "Kinemora/PhotoTrack/TrackWalk.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/StructureChanges.h"

namespace Orbel::MotionFramework {

namespace {

// Every key frame of the sequence's motion paths in order; every clip must be set.
std::shared_ptr<KeyFrameNumbering> numberKeyFrames(const NewConnectedClip& track)
{
    auto numbering = std::make_shared<KeyFrameNumbering>();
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
            numbering->numbers.emplace(keyFrame.get(), number);
            numbering->keyFrames.push_back(keyFrame);
        }
    });
    PhotoTrackChecks::require(!unset, PhotoTrackChecks::SequenceHasClip);
    return numbering;
}

// The numberings of the last few tracks asked about, each with the structure change count it was made at.
struct KeptNumbering {
    std::weak_ptr<NewConnectedClip> track;
    std::uint64_t changeCount = 0;
    std::shared_ptr<const KeyFrameNumbering> numbering;
};

constexpr std::size_t KeptTracks = 4;
using KeptNumberings = std::array<KeptNumbering, KeptTracks>;

// A place for a new numbering: one made before the last structural change or of a track gone, else the
// places in turn.
KeptNumbering& replaceable(KeptNumberings& kept, std::uint64_t now, std::size_t& nextReplaced)
{
    for (auto& entry : kept)
        if (entry.changeCount != now || entry.track.expired())
            return entry;
    auto& entry = kept[nextReplaced];
    nextReplaced = (nextReplaced + 1) % KeptTracks;
    return entry;
}

} // namespace

std::shared_ptr<const KeyFrameNumbering> keyFrameNumbering(const std::shared_ptr<NewConnectedClip>& track)
{
    thread_local KeptNumberings kept;
    thread_local std::size_t next_replaced = 0; // when every numbering is of the count now
    const std::uint64_t now = Foundation::structureChangeCount();
    for (const auto& entry : kept)
        if (entry.numbering && entry.changeCount == now && entry.track.lock() == track)
            return entry.numbering;
    auto numbering = numberKeyFrames(*track);
    // Counted again: a walk changes nothing, but a numbering made while something did is not kept.
    if (Foundation::structureChangeCount() == now)
        replaceable(kept, now, next_replaced) = {track, now, numbering};
    return numbering;
}

} // namespace Orbel::MotionFramework
