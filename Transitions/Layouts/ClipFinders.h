#pragma once
// Which clips of a connected clip are on screen at a time, which have just left and which are coming:
// by time (clips that contain the time, ended or ending within a window) or by position (the clip that
// contains the time and a number of neighbours, optionally wrapping). All the work happens in the
// constructor; afterwards the lists are read as plain members, in connector order.
// Thread contract: made and read on the thread that builds the image model.
#include <memory>
#include <vector>

#include "MotionFramework/Core/MediaTime.h"

namespace Orbel::MotionFramework {
class ClipConnector;
class NewConnectedClip;
} // namespace Orbel::MotionFramework

namespace Orbel::Layouts {

using ConnectorList = std::vector<std::shared_ptr<MotionFramework::ClipConnector>>;

class ContinuousClipFinder {
public:
    // A clip contains t when start <= t < end; window is in seconds. The clip must not be empty.
    ContinuousClipFinder(const std::shared_ptr<MotionFramework::NewConnectedClip>& clip,
                         const MotionFramework::MediaTime& t, const MotionFramework::MediaTime& window);

    // Not started yet, ending within the window.
    ConnectorList m_next_connectors;
    ConnectorList m_current_and_next_connectors;
    // Ended, started within the window.
    ConnectorList m_previous_connectors;
    ConnectorList m_previous_and_current_connectors;
    ConnectorList m_all_connectors;
    // The last clip that contains t; empty when none does.
    std::shared_ptr<MotionFramework::ClipConnector> m_current_connector;
};

class DiscreteClipFinder {
public:
    // count > 0 (a failed check otherwise). The current clip is the first that contains t; when none
    // does, its index is the number of connectors and an empty entry stands for it in the lists. A group
    // without clips leaves every list empty.
    DiscreteClipFinder(const std::shared_ptr<MotionFramework::NewConnectedClip>& clip,
                       const MotionFramework::MediaTime& t, unsigned int count, bool wrap);

    // The count - 1 connectors after the current one.
    ConnectorList m_next_connectors;
    ConnectorList m_current_and_next_connectors;
    // The count connectors before the current one.
    ConnectorList m_previous_connectors;
    ConnectorList m_previous_and_current_connectors;
    ConnectorList m_all_connectors;
    std::shared_ptr<MotionFramework::ClipConnector> m_before_connector;
    std::shared_ptr<MotionFramework::ClipConnector> m_after_connector;
    std::shared_ptr<MotionFramework::ClipConnector> m_current_connector;
};

} // namespace Orbel::Layouts
