#pragma once
// The advancing layout: a procession in which every photo enters small at the right 30 seconds before
// its own end, grows and moves left as its end approaches; the photo being shown is drawn largest and in
// front.
// Thread contract: registered at start-up, shared by every document; no state.
#include "MotionFramework/PlugIns/LayoutPlugIn.h"

namespace Orbel::Layouts {

inline constexpr wchar_t AdvancingLayoutIdentifier[] = L"com.orbelworks.motion.layout.Advancing";

class AdvancingLayoutPlugIn : public MotionFramework::LayoutPlugIn {
public:
    // How long a photo advances before its end.
    static constexpr float WindowSeconds = 30.0f;

    AdvancingLayoutPlugIn();

    // The photo's scale at progress p (0 when it enters, 1 at its end): 0.4 p + 0.3.
    static float scaleAt(float p);

    std::list<Foundation::Properties> parameterDescriptions() const override;
    // Every photo keeps its own shape.
    void calculateAspectRatios(const std::shared_ptr<MotionFramework::ConfigurableEffect>& layoutEffect,
                               float aspectRatio,
                               std::vector<MotionFramework::AspectRatioSpecifier>& specifiers) const override;
    MotionFramework::ImageModelPtr imageModelForTime(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                                     const MotionFramework::MediaTime& t,
                                                     const geometry::Rectangle& frame,
                                                     const MotionFramework::MotionSessionPtr& session) const override;
    // The sources of the photos whose clips contain the interval's lower bound (strictly).
    ImageSourceSet imageSourcesInTimeInterval(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                              const MotionFramework::TimeInterval& interval) const override;
};

} // namespace Orbel::Layouts
