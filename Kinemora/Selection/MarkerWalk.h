#pragma once
// The markers of a clip tree in one order: depth first, a container's own markers before those of its
// children, the children in their own order.
// Thread contract: main thread only.
#include <memory>

namespace Orbel::MotionFramework {
class NewClipContainer;
class NewMarker;
} // namespace Orbel::MotionFramework

namespace SelectionPrivate {

unsigned int markerCount(const std::shared_ptr<Orbel::MotionFramework::NewClipContainer>& container);
// The marker at the index within the subtree, or null; the index is used up by the markers passed.
std::shared_ptr<Orbel::MotionFramework::NewMarker>
markerAtIndex(const std::shared_ptr<Orbel::MotionFramework::NewClipContainer>& container, unsigned int& index);
// Whether the marker lies in the subtree; the index grows by the markers before it (by all of the
// subtree's when it is absent).
bool indexOfMarker(const std::shared_ptr<Orbel::MotionFramework::NewClipContainer>& container,
                   const std::shared_ptr<Orbel::MotionFramework::NewMarker>& marker, unsigned int& index);

} // namespace SelectionPrivate
