#pragma once
// The owner of a media reference (a photo source, an audio clip, a video source): it names it.
#include <memory>

namespace Orbel::Foundation {
class ObjectSpecifier;
}

namespace Orbel::MotionFramework {

class MediaReference;

class MediaReferenceContainer {
public:
    virtual std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForMediaReference(const std::shared_ptr<MediaReference>& reference) const = 0;

protected:
    virtual ~MediaReferenceContainer() = default;
};

} // namespace Orbel::MotionFramework
