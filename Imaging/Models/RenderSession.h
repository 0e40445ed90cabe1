#pragma once
// What one rendering pass shares with every model builder: keyed settings, the rendering mode, the last
// prepared frame and the pass's model cache. The motion model's session adds its markers on top.
// Getters give their default when the key is absent. The loose getters (rendering mode, master scale,
// unsigned and float values) accept any stored number their cast accepts; the others need exactly the
// stored type and raise boost::bad_any_cast otherwise.
// Thread contract: used only by the thread that renders with it; no lock.
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/Properties.h"

#include <boost/shared_ptr.hpp>

namespace Orbel::Foundation {
class Data;
}

namespace Orbel::Graphics {
class Color;
}

namespace Orbel::Imaging {

class ImageModel;
class ImageModelCache;

class RenderSession {
public:
    RenderSession();
    virtual ~RenderSession();

    RenderSession(const RenderSession&) = delete;
    RenderSession& operator=(const RenderSession&) = delete;

    int renderingMode() const;
    void setRenderingMode(int mode);
    float masterScale() const;
    void setMasterScale(float scale);

    unsigned int unsignedIntValueForKey(const Foundation::String& key, unsigned int defaultValue) const;
    void setUnsignedIntValue(unsigned int value, const Foundation::String& key);
    float floatValueForKey(const Foundation::String& key, float defaultValue) const;
    void setFloatValue(float value, const Foundation::String& key);
    bool booleanValueForKey(const Foundation::String& key, bool defaultValue) const;
    void setBooleanValue(bool value, const Foundation::String& key);
    geometry::Size sizeValueForKey(const Foundation::String& key, const geometry::Size& defaultValue) const;
    void setSizeValue(const geometry::Size& value, const Foundation::String& key);
    geometry::Point pointValueForKey(const Foundation::String& key, const geometry::Point& defaultValue) const;
    void setPointValue(const geometry::Point& value, const Foundation::String& key);
    geometry::Rectangle rectangleValueForKey(const Foundation::String& key,
                                             const geometry::Rectangle& defaultValue) const;
    void setRectangleValue(const geometry::Rectangle& value, const Foundation::String& key);
    Graphics::Color colorValueForKey(const Foundation::String& key, const Graphics::Color& defaultValue) const;
    void setColorValue(const Graphics::Color& value, const Foundation::String& key);
    Foundation::String stringForKey(const Foundation::String& key, const Foundation::String& defaultValue) const;
    // Key first, then value (the reverse of the other setters).
    void setStringForKey(Foundation::String key, Foundation::String value);

    bool containsValueForKey(const Foundation::String& key) const;
    void removeValueForKey(const Foundation::String& key);

    // The settings alone, archived under "session"; cache, last model and markers are not written.
    Foundation::Data toData() const;
    // Replaces the settings with those of such an archive; an archive without them changes nothing.
    void fromData(const Foundation::Data& data);

    Foundation::Properties settings;
    // The prepared model of the last finished frame.
    boost::shared_ptr<ImageModel> lastImageModel;
    // Made with the session; the pointer never changes.
    const boost::shared_ptr<ImageModelCache> imageModelCache;
};

} // namespace Orbel::Imaging
