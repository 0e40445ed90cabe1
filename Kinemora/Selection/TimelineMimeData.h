#pragma once
// The selection as timeline data in MIME data, and the timeline data read back from MIME data: what copy,
// paste, drags and drops share. MIME data may come from any program; what it holds is read only by paste.
// Thread contract: main thread only.
#include <memory>

class QMimeData;
class Selection;

namespace Orbel::Foundation {
class Data;
}

// New MIME data holding the selection's timeline data under "application/kinemora-timeline-data".
std::unique_ptr<QMimeData> makeTimelineMimeData(const Selection& selection);
// The bytes under the timeline data type; empty when there is no MIME data or it holds none.
Orbel::Foundation::Data timelineDataOf(const QMimeData* mime);
