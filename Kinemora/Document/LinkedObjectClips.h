#pragma once
// Titles and graphics linked to sequence clips take the span of their clip on its photo track.
// Thread contract: main thread only.
#include <vector>

#include "Kinemora/Document/DocumentModel.h"
#include "MotionFramework/Core/TimedClips.h"

// DocumentModel::clipTimingChanged for each clip, in order, with the links read once: the handler of the
// movie's timing reports. The clips are read only when some object clip is linked.
void alignLinkedObjectClips(DocumentModel& model, const Orbel::MotionFramework::TimedClips& clips);
