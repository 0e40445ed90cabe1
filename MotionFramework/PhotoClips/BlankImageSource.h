#pragma once
// A blank slide: one colour at a given aspect ratio, 640 pixels wide.
// Thread contract: main thread only.
#include "MotionFramework/Core/TimelineState.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "OrbelFoundation/Color.h"

namespace Orbel::MotionFramework {

class BlankImageSource : public ImageSource {
public:
    // Gray, aspect ratio 1.
    BlankImageSource();
    BlankImageSource(const Graphics::Color& color, float aspectRatio);
    void initialize(const Graphics::Color& color, float aspectRatio);

    Foundation::String className() const override;
    // Another blank source of an equal colour.
    bool isEqual(const std::shared_ptr<const ImageSource>& other) const override;
    // (640, 640 / aspect ratio).
    geometry::Size naturalSize() const override;
    ImageModelPtr imageModel() const override;
    // The colour over the whole output; frame and rotation do not matter.
    ImageModelPtr imageModel(const geometry::Rectangle& frame, float rotationDegrees, const geometry::Size& size,
                             const MotionSessionPtr& session = {}) const override;
    ImageModelPtr thumbnailImageModel() const override;
    std::shared_ptr<ImageSource> copy(bool keepIdentity) const override;

    const Graphics::Color& color() const { return m_color; }
    float aspectRatio() const { return m_aspect_ratio; }
    // Also reports a changed picture.
    void setColor(const Graphics::Color& color);

    std::shared_ptr<TimelineState> getTimelineState() const override;
    void setTimelineState(const std::shared_ptr<TimelineState>& state) override;

    std::list<Foundation::String> allAttributeKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;

    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

private:
    Graphics::Color m_color;
    float m_aspect_ratio = 1.0f;
};

// The timeline memento of a blank source: its colour.
class BlankImageSourceTimelineState : public TimelineState {
public:
    explicit BlankImageSourceTimelineState(const Graphics::Color& color)
        : m_color(color)
    {
    }
    const Graphics::Color& color() const { return m_color; }
    bool isEqual(const std::shared_ptr<TimelineState>& other) const override
    {
        const auto state = std::dynamic_pointer_cast<BlankImageSourceTimelineState>(other);
        return state && state->m_color == m_color;
    }

private:
    Graphics::Color m_color;
};

} // namespace Orbel::MotionFramework
