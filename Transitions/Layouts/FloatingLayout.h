#pragma once
// The floating layout: each photo, while it plays, floats from left to right across the frame at 60 %
// size and its own random height, in front of three endless processions of smaller copies of the
// group's photos in fixed shuffled orders.
// Thread contract: registered at start-up, shared by every document; no state.
#include <vector>

#include "MotionFramework/PlugIns/LayoutPlugIn.h"

namespace Orbel::MotionFramework {
class NewConnectedClip;
}

namespace Orbel::geometry {
class AffineTransform;
struct Size;
} // namespace Orbel::geometry

namespace Orbel::Layouts {

inline constexpr wchar_t FloatingLayoutIdentifier[] = L"com.orbelworks.motion.layout.Floating";

class FloatingLayoutPlugIn : public MotionFramework::LayoutPlugIn {
public:
    // Per-photo attribute in [0, 1): the height within the frame's free height, 0.5 centred.
    static constexpr wchar_t VerticalPositionKey[] = L"com.orbelworks.motion.layout.Floating.vPos";

    FloatingLayoutPlugIn();

    // The indexes 0 to count - 1 in the order of a procession's seed: for j from 1 on, the element at j
    // is swapped with the one at a uniform index from 0 to j, drawn from an mt19937 seeded with the seed.
    static std::vector<unsigned int> shuffledOrder(unsigned int count, unsigned int seed);
    // The playing photo's place at progress p through its clip: 60 % size, its centre from 0.3 W left of
    // the frame (p = 0) to 0.3 W right of it (p = 1), at height v of the free height; h is the height of
    // the photo's image.
    static geometry::AffineTransform mainPhotoTransform(float p, float v, float h, const geometry::Size& frame);
    // A procession photo's place at progress through its window: at the scale, from one frame width left
    // of its centred place to one frame width right of it, at the vertical position.
    static geometry::AffineTransform processionTransform(float progress, float scale, float verticalPosition, float h,
                                                         const geometry::Size& frame);

    std::list<Foundation::Properties> parameterDescriptions() const override;
    void initializeProperties(std::list<Foundation::Properties>& clipAttributes) const override;
    // Every photo keeps its own shape.
    void calculateAspectRatios(const std::shared_ptr<MotionFramework::ConfigurableEffect>& layoutEffect,
                               float aspectRatio,
                               std::vector<MotionFramework::AspectRatioSpecifier>& specifiers) const override;
    MotionFramework::ImageModelPtr imageModelForTime(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                                     const MotionFramework::MediaTime& t,
                                                     const geometry::Rectangle& frame,
                                                     const MotionFramework::MotionSessionPtr& session) const override;
    ImageSourceSet imageSourcesInTimeInterval(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                              const MotionFramework::TimeInterval& interval) const override;

    // One procession over image: a photo starts every slot and crosses the frame in span slots, at the
    // scale and the vertical position.
    MotionFramework::ImageModelPtr secondaryTrack(const MotionFramework::ImageModelPtr& image,
                                                  const std::shared_ptr<MotionFramework::NewConnectedClip>& group,
                                                  const MotionFramework::MediaTime& trackTime,
                                                  const geometry::Rectangle& frame,
                                                  const MotionFramework::MotionSessionPtr& session, float scale,
                                                  float verticalPosition, const MotionFramework::MediaTime& slot,
                                                  float span, unsigned int seed) const;
};

} // namespace Orbel::Layouts
