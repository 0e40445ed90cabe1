#pragma once
// The base of the trackers that work on the clips of one object track; it holds the track's view.
// Thread contract: main thread only.
#include "Kinemora/Timeline/Drags/TimelineMouseTracker.h"

class ObjectClipTrackView;

class ObjectClipMouseTracker : public TimelineMouseTracker {
protected:
    explicit ObjectClipMouseTracker(ObjectClipTrackView* trackView);

    ObjectClipTrackView* const m_object_track_view;
};
