#pragma once
// One document's data around its motion model. For now only the factories of new key frames, which take
// their eases from the preferences.
// Thread contract: main thread only (the factories read the preferences).
#include <memory>

namespace Orbel::geometry {
struct Rectangle;
}
namespace Orbel::MotionFramework {
class KeyFrame;
}

class DocumentModel {
public:
    // A motion endpoint without hold that travels for `duration` seconds, eased as the preferences say,
    // framing (0, 0, aspectRatio, 1), straight and smooth, without handles or rotation.
    static std::shared_ptr<Orbel::MotionFramework::KeyFrame> emptyKeyFrameWithDuration(float duration,
                                                                                       float aspectRatio);
    // The same without hold or travel, framing `frame`.
    static std::shared_ptr<Orbel::MotionFramework::KeyFrame>
    defaultKeyFrameWithFrame(const Orbel::geometry::Rectangle& frame);
};
