#pragma once
// Where items dropped on the photo track at a track time go: before the clip this returns, or after the
// last clip when it returns null. Before the track's start: before the first clip; on the first half of a
// clip: before it; on its second half: after it (with overlapping clips, the first half of the first and
// the second half of the last decide, and before the last otherwise). Thread contract: main thread only.
#include <memory>

class PhotoDocumentTrack;

namespace Orbel::MotionFramework {
class NewClip;
}

std::shared_ptr<Orbel::MotionFramework::NewClip> sequenceClipBeforeDrop(const PhotoDocumentTrack& track, float time);
