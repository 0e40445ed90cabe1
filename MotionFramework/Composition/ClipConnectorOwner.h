#pragma once
// What a clip connector and its transition ask of the connected clip that owns them. The connected
// clip is a clip container that also implements this interface; connectors and transitions hold it as
// their container and reach these operations through it.
// Thread contract: main thread only.
#include <memory>

#include "MotionFramework/Core/MediaTime.h"

namespace Orbel::MotionFramework {

class ClipConnector;
class Transition;

class ClipConnectorOwner {
public:
    // NOT_FOUND for a connector of another owner.
    virtual unsigned int indexOfClipConnector(const std::shared_ptr<ClipConnector>& connector) const = 0;
    // The connector holding the transition; null when none does.
    virtual std::shared_ptr<ClipConnector>
    clipConnectorForTransition(const std::shared_ptr<Transition>& transition) const = 0;
    // A connector's transition was replaced or removed.
    virtual void clipConnectorTransitionDurationChanged(const std::shared_ptr<ClipConnector>& connector,
                                                        const MediaTime& oldDuration, const MediaTime& newDuration) = 0;
    // A transition changed its duration; reaches clipConnectorTransitionDurationChanged through the
    // connector that holds it.
    virtual void transitionDurationChanged(const std::shared_ptr<Transition>& transition, const MediaTime& oldDuration,
                                           const MediaTime& newDuration) = 0;

protected:
    virtual ~ClipConnectorOwner() = default;
};

} // namespace Orbel::MotionFramework
