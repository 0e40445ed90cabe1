#pragma once
// A synthetic source that needs no file: 5 s of 640 by 480 grey that brightens from black at 0 s to white
// at 5 s. Never available, has no URL, and is archived under the base type, which no reader recreates.
// Thread contract: main thread only.
#include "MotionFramework/Video/VideoSource.h"

namespace Orbel::MotionFramework {

class TestVideoSource : public VideoSource {
public:
    TestVideoSource();
    // Copies the other's attributes.
    explicit TestVideoSource(const std::shared_ptr<TestVideoSource>& other);

    std::shared_ptr<VideoSource> copy(bool deep) const override;
    void copyFrom(const std::shared_ptr<const VideoSource>& other, bool deep) override;
    // The grey of t / 5 over 640 by 480; `rectangle` becomes (0, 0, 640, 480) whatever the size.
    ImageModelPtr imageModelForTime(const MediaTime& t, const std::shared_ptr<VideoClip>& clip,
                                    const geometry::Size& size, geometry::Rectangle& rectangle, float aspectRatio,
                                    int renderingMode, const MotionSessionPtr& session) override;
    MediaTime duration() const override;
    geometry::Size naturalSize() const override;
    Foundation::String className() const override;
    std::ostream& description(std::ostream& stream) const override;
};

} // namespace Orbel::MotionFramework
