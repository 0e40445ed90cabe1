#pragma once
// A layout of a decorated clip's contents (a grid of cells, a collage): it offers each contained clip
// a shape and places the pictures of its lanes. Plug-ins keep no state and are shared by every
// document.
// Thread contract: registered at start-up; used where the model is drawn.
#include <list>
#include <memory>
#include <unordered_set>
#include <vector>

#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/RenderingTypes.h"
#include "MotionFramework/Core/TimeInterval.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"

namespace Orbel::geometry {
struct Rectangle;
}

namespace Orbel::MotionFramework {

struct AspectRatioSpecifier;
class ConfigurableEffect;
class DecoratorClip;
class ImageSource;

class LayoutPlugIn {
public:
    using ImageSourceSet = std::unordered_set<std::shared_ptr<ImageSource>>;

    // The display name arrives translated.
    LayoutPlugIn(const Foundation::String& identifier, const Foundation::String& displayName);
    LayoutPlugIn(const LayoutPlugIn&) = delete;
    LayoutPlugIn& operator=(const LayoutPlugIn&) = delete;
    virtual ~LayoutPlugIn();

    const Foundation::String& identifier() const { return m_identifier; }
    const Foundation::String& displayName() const { return m_display_name; }

    // One bag per parameter, with the TRANSITION_DESCRIPTION_* entries.
    virtual std::list<Foundation::Properties> parameterDescriptions() const = 0;
    // One attribute bag per contained clip, in clip order, rewritten in place; nothing by default.
    virtual void initializeProperties(std::list<Foundation::Properties>& clipAttributes) const;
    // aspectRatio is the decorated frame's width over height. By default every clip inherits. Each entry's
    // result depends on that entry and the layout alone, never on the other clips or their number: the
    // decorator shapes a clip it receives without shaping the others again.
    virtual void calculateAspectRatios(const std::shared_ptr<ConfigurableEffect>& layoutEffect, float aspectRatio,
                                       std::vector<AspectRatioSpecifier>& specifiers) const;
    // frame is the decorator's frame in output pixels; the result is placed at its origin.
    virtual ImageModelPtr imageModelForTime(const std::shared_ptr<DecoratorClip>& decorator, const MediaTime& t,
                                            const geometry::Rectangle& frame,
                                            const MotionSessionPtr& session) const = 0;
    virtual ImageSourceSet imageSourcesInTimeInterval(const std::shared_ptr<DecoratorClip>& decorator,
                                                      const TimeInterval& interval) const = 0;

private:
    Foundation::String m_identifier;
    Foundation::String m_display_name;
};

} // namespace Orbel::MotionFramework
