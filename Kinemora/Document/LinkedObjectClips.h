#pragma once
// Titles and graphics linked to sequence clips take the span of their clip on its photo track.
// Thread contract: main thread only.
#include <vector>

#include "Kinemora/Document/DocumentModel.h"

// DocumentModel::clipTimingChanged for each clip, in order, with the links read once: the handler of the
// movie's timing reports.
void alignLinkedObjectClips(DocumentModel& model, const std::vector<DocumentModel::Clip>& clips);
