#pragma once
// Keeping a title's box inside the movie frame (its upright box at its scale, in a frame of the aspect
// ratio): whether it lies inside, the location nearest to its own at which it does, and the scale at
// which a box too large for the frame fits. Thread contract: main thread only.
#include "OrbelFoundation/GeometryPrimitives.h"

#include <functional>

namespace Orbel::MotionFramework {

class NewTitleClip;

bool titleLiesInsideFrame(const NewTitleClip& title, float aspectRatio);
// Along an axis on which the box is larger than the frame, the frame's middle.
geometry::Point titleLocationInsideFrame(const NewTitleClip& title, float aspectRatio);
// The title's scale, made smaller when its box is larger than the frame.
float titleScaleFittingFrame(const NewTitleClip& title, float aspectRatio);

// A new title made smaller when larger than the frame, then moved in when it crosses an edge.
void fitNewTitleInsideFrame(NewTitleClip& title, float aspectRatio);
// Runs the change; a title that lay inside before and crosses an edge after is moved back in.
void keepTitleInsideFrameThrough(NewTitleClip& title, float aspectRatio, const std::function<void()>& change);

} // namespace Orbel::MotionFramework
