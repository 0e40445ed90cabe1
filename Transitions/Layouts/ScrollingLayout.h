#pragma once
// The scrolling layout: the group's photos as one vertical strip, one frame height each, every photo
// given the frame's shape; the strip stands still while a photo plays and scrolls by one frame height
// over the transition into the next, so that the current photo fills the frame.
// Thread contract: registered at start-up, shared by every document; no state.
#include "MotionFramework/PlugIns/LayoutPlugIn.h"

namespace Orbel::MotionFramework {
class NewConnectedClip;
}

namespace Orbel::Layouts {

inline constexpr wchar_t ScrollingLayoutIdentifier[] = L"com.orbelworks.motion.layout.Scrolling";

class ScrollingLayoutPlugIn : public MotionFramework::LayoutPlugIn {
public:
    ScrollingLayoutPlugIn();

    // How far the strip has moved up at t, in frame heights of H pixels: i - 1 + progress during the
    // transition into clip i, i while clip i plays; the start of a clip (a cut) already counts as its.
    static float stripOffset(const MotionFramework::NewConnectedClip& group, const MotionFramework::MediaTime& t,
                             float H);

    std::list<Foundation::Properties> parameterDescriptions() const override;
    // Every photo takes the frame's aspect ratio.
    void calculateAspectRatios(const std::shared_ptr<MotionFramework::ConfigurableEffect>& layoutEffect,
                               float aspectRatio,
                               std::vector<MotionFramework::AspectRatioSpecifier>& specifiers) const override;
    MotionFramework::ImageModelPtr imageModelForTime(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                                     const MotionFramework::MediaTime& t,
                                                     const geometry::Rectangle& frame,
                                                     const MotionFramework::MotionSessionPtr& session) const override;
    ImageSourceSet imageSourcesInTimeInterval(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                              const MotionFramework::TimeInterval& interval) const override;
};

} // namespace Orbel::Layouts
