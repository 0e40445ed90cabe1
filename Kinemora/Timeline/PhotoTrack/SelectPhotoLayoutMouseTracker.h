#pragma once
// Selecting the layout groups of the photo track: a press on a group's bar above the clips, shown when
// the track has more than one group, selects the group (Shift extends, Command toggles).
// Thread contract: main thread only.
#include "Kinemora/Timeline/PhotoTrack/PhotoTrackMouseTracker.h"

struct PhotoLayout;

class SelectPhotoLayoutMouseTracker : public PhotoTrackMouseTracker {
public:
    using PhotoTrackMouseTracker::PhotoTrackMouseTracker;

    bool mousePress(const QPointF& point, KeyState keys) override;
    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;

private:
    boost::shared_ptr<PhotoLayout> m_layout;
};
