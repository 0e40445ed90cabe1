#pragma once
// The owner of image sources (motion paths, decorated clips, slide entries): names its sources for the
// recovery log. A source keeps a plain pointer to its owner, which the owner clears when it lets the
// source go.
#include <memory>

namespace Orbel::Foundation {
class ObjectSpecifier;
}

namespace Orbel::MotionFramework {

class ImageSource;

class ImageSourceContainer {
public:
    virtual std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForImageSource(const std::shared_ptr<const ImageSource>& source) const = 0;

protected:
    virtual ~ImageSourceContainer() = default;
};

} // namespace Orbel::MotionFramework
