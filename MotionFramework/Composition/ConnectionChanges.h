#pragma once
// A process-wide count of the changes to how connected clips hold their clips: a connector inserted into or
// removed from a connected clip, a connector's clip or transition replaced. What a cache reads of a track's
// connectors, their clips and transitions holds while the count it was made at is still the count; unlike
// the model's structure change count, edits inside the clips (key frames, effects) leave it.
// Thread contract: thread-safe (a relaxed atomic count).
#include <cstdint>

namespace Orbel::MotionFramework {

std::uint64_t connectionChangeCount();
// Counted right after each such change is made.
void countConnectionChange();

} // namespace Orbel::MotionFramework
