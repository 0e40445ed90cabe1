#pragma once
// The key frames of a photo track numbered across its sequence (each motion path adds its own in order),
// made by one walk of the track and kept until the model's structure changes (a clip, group or key frame
// inserted, removed or replaced anywhere: OrbelFoundation's structure change count). A walk that fails a
// check keeps nothing, so every question about a faulty track fails as a fresh walk would.
// Thread contract: main thread only (a thread keeps its own numberings).
#include <memory>
#include <unordered_map>
#include <vector>

namespace Orbel::MotionFramework {

class KeyFrame;
class NewConnectedClip;

struct KeyFrameNumbering {
    // In sequence order; held weakly, so that a numbering keeps no model object alive.
    std::vector<std::weak_ptr<KeyFrame>> keyFrames;
    // The first number of each key frame.
    std::unordered_map<const KeyFrame*, unsigned int> numbers;
};

// The track's numbering as it stands now: kept from an earlier call when nothing structural changed since.
std::shared_ptr<const KeyFrameNumbering> keyFrameNumbering(const std::shared_ptr<NewConnectedClip>& track);

} // namespace Orbel::MotionFramework
