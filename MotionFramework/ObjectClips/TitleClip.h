#pragma once
// A title: rich text laid over the movie, with an optional drop shadow, an optional coloured box behind
// it and an optional text-background plug-in. Its size follows the 240-unit reference height of text
// drawing: a title is as tall in the movie, relative to the picture, at any output size.
// Archive type "title-clip". Always owned by a std::shared_ptr.
// Thread contract: main thread only; a copy may be drawn on one other thread at a time, which reads its
// text but never lays it out (the text is measured where it is set).
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "OrbelFoundation/AttributedString.h"

namespace Orbel::MotionFramework {

class NewTitleClip : public NewObjectClip {
public:
    // Key-value coding keys.
    static constexpr wchar_t TitleKey[] = L"title";
    static constexpr wchar_t SelectionKey[] = L"selection";
    static constexpr wchar_t ShadowEnabledKey[] = L"shadowEnabled";
    static constexpr wchar_t ShadowAngleRadiansKey[] = L"shadowAngleRadians";
    static constexpr wchar_t ShadowDistanceKey[] = L"shadowDistance";
    static constexpr wchar_t ShadowBlurKey[] = L"shadowBlur";
    static constexpr wchar_t ShadowColorKey[] = L"shadowColor";
    static constexpr wchar_t BackgroundEnabledKey[] = L"backgroundEnabled";
    static constexpr wchar_t BackgroundColorKey[] = L"backgroundColor";
    static constexpr wchar_t BackgroundHorizontalEdgeKey[] = L"backgroundHorizontalEdge";
    static constexpr wchar_t BackgroundVerticalEdgeKey[] = L"backgroundVerticalEdge";
    static constexpr wchar_t TextBackgroundEffectKey[] = L"textBackgroundEffect";

    // Edges of the background box along one axis.
    enum BackgroundEdge { BackgroundEdgeNormal = 0, BackgroundEdgeGradient = 1, BackgroundEdgeExtend = 2 };

    // The height of the reference frame titles are laid out in.
    static constexpr float ReferenceHeight = 240.0f;

    // Empty text, no shadow, no box, no text background.
    NewTitleClip();
    // The text centred on the location (unit coordinates, y up).
    NewTitleClip(const Graphics::AttributedString& text, const geometry::Point& location, const MediaTime& duration,
                 const MediaTime& fadeInTime, const MediaTime& fadeOutTime);
    ~NewTitleClip() override;

    // The centre location of a text whose bottom-left corner is at `bottomLeft` in a picture of aspect
    // ratio `aspectRatio`.
    static geometry::Point locationBottomLeftToLocationCenter(const geometry::Point& bottomLeft,
                                                              const Graphics::AttributedString& text,
                                                              float aspectRatio);
    // The same for a text of the laid-out size (reference units).
    static geometry::Point locationBottomLeftToLocationCenter(const geometry::Point& bottomLeft,
                                                              const geometry::Size& textSize, float aspectRatio);

    const Graphics::AttributedString& title() const { return m_title; }
    const Graphics::AttributedStringRange& selectedRange() const { return m_selection; }
    bool shadowEnabled() const { return m_shadow_enabled; }
    float shadowAngleRadians() const { return m_shadow_angle_radians; }
    float shadowDistance() const { return m_shadow_distance; }
    float shadowBlur() const { return m_shadow_blur; }
    const Graphics::Color& shadowColor() const { return m_shadow_color; }
    bool backgroundEnabled() const { return m_background_enabled; }
    const Graphics::Color& backgroundColor() const { return m_background_color; }
    int backgroundHorizontalEdge() const { return m_background_horizontal_edge; }
    int backgroundVerticalEdge() const { return m_background_vertical_edge; }
    const std::shared_ptr<ConfigurableEffect>& textBackgroundEffect() const { return m_text_background_effect; }

    // Each setter is observed and does nothing for an equal value.
    void setTitle(const Graphics::AttributedString& title);
    void setTitle(const Graphics::AttributedString& title, const Graphics::AttributedStringRange& selection);
    void setSelectedRange(const Graphics::AttributedStringRange& selection);
    void setShadowEnabled(bool enabled);
    void setShadowAngleRadians(float radians);
    void setShadowDistance(float distance);
    void setShadowBlur(float blur);
    void setShadowColor(const Graphics::Color& color);
    void setBackgroundEnabled(bool enabled);
    void setBackgroundColor(const Graphics::Color& color);
    void setBackgroundHorizontalEdge(int edge);
    void setBackgroundVerticalEdge(int edge);
    // Not null and not owned by another clip; installs no behaviour.
    void setTextBackgroundEffect(const std::shared_ptr<ConfigurableEffect>& effect);

    // The text's laid-out size (as measured when it was set) scaled by the destination's height over the
    // reference height, and by the clip's scale.
    geometry::Size objectSizeForDestinationRect(const geometry::Rectangle& destination) const override;

    std::shared_ptr<NewClip> copy(bool keepIdentity) const override;
    void copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity) override;

    std::list<Foundation::String> allAttributeKeys() const override;
    std::list<Foundation::String> toOneKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;
    std::shared_ptr<Foundation::Observable> objectForKey(const Foundation::String& key) override;
    void setObjectForKey(const std::shared_ptr<Foundation::Observable>& object, const Foundation::String& key) override;
    std::shared_ptr<Foundation::ObjectSpecifier>
    objectSpecifierForConfigurableEffect(const std::shared_ptr<ConfigurableEffect>& effect) const override;

    // The object clip's children, then "title", "selection", the shadow and background fields and
    // "text-background-effect"; the type name is "title-clip".
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

protected:
    // The text at the animated frame with its shadow, over the box and the text background.
    ImageModelPtr objectImageModelForTime(const MediaTime& t, const ObjectClipAnimation& animation,
                                          const geometry::Size& size, const MotionSessionPtr& session) override;

private:
    void replaceTextBackgroundEffect(const std::shared_ptr<ConfigurableEffect>& effect);
    template <typename T>
    void changeAttribute(T& member, const T& value, const wchar_t* key);
    // Keeps the laid-out size of m_title; called where m_title is set.
    void measureTitle();

    Graphics::AttributedString m_title;
    // The laid-out size of m_title, measured on the thread the text is set on: laying the document out
    // on a drawing thread would give it children in another thread than its own.
    geometry::Size m_title_size = m_title.size();
    Graphics::AttributedStringRange m_selection;
    bool m_shadow_enabled = false;
    float m_shadow_angle_radians = 5.497787f;
    float m_shadow_distance = 2.0f;
    float m_shadow_blur = 2.0f;
    Graphics::Color m_shadow_color;
    bool m_background_enabled = false;
    Graphics::Color m_background_color;
    int m_background_horizontal_edge = BackgroundEdgeNormal;
    int m_background_vertical_edge = BackgroundEdgeNormal;
    std::shared_ptr<ConfigurableEffect> m_text_background_effect;
};

} // namespace Orbel::MotionFramework
