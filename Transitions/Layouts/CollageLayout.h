#pragma once
// The collage: each photo of a group drops, when its turn comes, from full frame onto a random spot of
// the frame, slightly tilted, and stays on the pile under the later photos until it fades away 90 seconds
// after it began. The spot and tilt are drawn once per photo and kept in its clip attributes.
// Thread contract: registered at start-up, shared by every document; no state.
#include "MotionFramework/PlugIns/LayoutPlugIn.h"

namespace Orbel::Layouts {

inline constexpr wchar_t CollageLayoutIdentifier[] = L"com.orbelworks.motion.layout.Collage";

class CollageLayoutPlugIn : public MotionFramework::LayoutPlugIn {
public:
    static constexpr wchar_t PhotoSizeKey[] = L"inputPhotoSize";
    // Per-photo attributes, each in [0, 1).
    static constexpr wchar_t DropDestXKey[] = L"dropDestX";
    static constexpr wchar_t DropDestYKey[] = L"dropDestY";
    static constexpr wchar_t DropRotationKey[] = L"dropRotation";

    CollageLayoutPlugIn();

    // The photo height over the frame height: 1 -> 0.4, 3 -> 0.8, any other value 0.6.
    static float photoSizeFraction(int photoSize);

    std::list<Foundation::Properties> parameterDescriptions() const override;
    // Adds a place in the middle half of a random cell of a 3 x 3 grid, and a tilt, where missing.
    void initializeProperties(std::list<Foundation::Properties>& clipAttributes) const override;
    // Every photo keeps its own shape.
    void calculateAspectRatios(const std::shared_ptr<MotionFramework::ConfigurableEffect>& layoutEffect,
                               float aspectRatio,
                               std::vector<MotionFramework::AspectRatioSpecifier>& specifiers) const override;
    MotionFramework::ImageModelPtr imageModelForTime(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                                     const MotionFramework::MediaTime& t,
                                                     const geometry::Rectangle& frame,
                                                     const MotionFramework::MotionSessionPtr& session) const override;
    // The sources of every photo on the pile at the interval's lower bound.
    ImageSourceSet imageSourcesInTimeInterval(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                              const MotionFramework::TimeInterval& interval) const override;
};

} // namespace Orbel::Layouts
