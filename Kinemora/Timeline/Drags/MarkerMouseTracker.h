#pragma once
// Selects and drags clip markers in a track: a press on a marker selects it (Shift extends, Command
// toggles the marker selection) or keeps a selection that holds it; dragging moves every selected marker
// by the time the pointer moved, live, as one undo step. A click without a move makes the marker the only
// selected one. Thread contract: main thread only.
#include "Kinemora/Timeline/Drags/TimelineMouseTracker.h"

#include <memory>

#include <boost/unordered_set.hpp>

namespace Orbel::MotionFramework {
class NewMarker;
}

class MarkerMouseTracker : public TimelineMouseTracker {
public:
    explicit MarkerMouseTracker(TrackView* trackView);

    bool mousePress(const QPointF& point, KeyState keys) override;
    bool mouseMove(const QPointF& point, KeyState keys) override;
    bool mouseRelease(const QPointF& point, KeyState keys) override;

private:
    boost::unordered_set<std::shared_ptr<Orbel::MotionFramework::NewMarker>> m_selected_markers;
    std::shared_ptr<Orbel::MotionFramework::NewMarker> m_clicked_marker;
};
