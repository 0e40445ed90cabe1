#pragma once
// The owner of markers (a clip): it names each of its markers.
#include <memory>

namespace Orbel::Foundation {
class ObjectSpecifier;
}

namespace Orbel::MotionFramework {

class NewMarker;

class MarkerContainer {
public:
    virtual std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForMarker(const std::shared_ptr<NewMarker>& marker) const = 0;

protected:
    virtual ~MarkerContainer() = default;
};

} // namespace Orbel::MotionFramework
