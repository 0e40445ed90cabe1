#pragma once
// A filled rectangle or ellipse laid over the movie as an object clip. Its size is given in units of a
// destination 240 lines high.
// Thread contract: main thread only.
#include "MotionFramework/ObjectClips/ObjectClip.h"

namespace Orbel::MotionFramework {

class NewShapeClip : public NewObjectClip {
public:
    static constexpr wchar_t ShapeTypeKey[] = L"shapeType";
    static constexpr wchar_t ColorKey[] = L"color";
    static constexpr wchar_t ShapeSizeKey[] = L"shapeSize";

    enum ShapeType {
        SHAPE_RECTANGLE = 0,
        SHAPE_ELLIPSE = 1,
    };

    // An opaque white rectangle 80 x 60.
    NewShapeClip();
    ~NewShapeClip() override;

    int shapeType() const { return m_shape_type; }
    const Graphics::Color& color() const { return m_color; }
    const geometry::Size& shapeSize() const { return m_shape_size; }
    // Each setter is observed and does nothing for an equal value; an unknown shape type is refused.
    void setShapeType(int shapeType);
    void setColor(const Graphics::Color& color);
    void setShapeSize(const geometry::Size& shapeSize);

    // The shape size times the scale, at 240 lines to the destination's height.
    geometry::Size objectSizeForDestinationRect(const geometry::Rectangle& destination) const override;

    std::shared_ptr<NewClip> copy(bool keepIdentity) const override;
    void copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity) override;

    // Key-value coding: the object clip's keys and "shapeType", "color", "shapeSize".
    std::list<Foundation::String> allAttributeKeys() const override;
    boost::any valueForKey(const Foundation::String& key) override;
    void setValueForKey(const boost::any& value, const Foundation::String& key) override;

    // The object clip's children, then "shape-type", "color" and "shape-size".
    void archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, Foundation::String& typeName) override;
    void unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node) override;

protected:
    // The shape filling the animated frame.
    ImageModelPtr objectImageModelForTime(const MediaTime& t, const ObjectClipAnimation& animation,
                                          const geometry::Size& size, const MotionSessionPtr& session) override;

private:
    template <typename T>
    void changeAttribute(T& member, const T& value, const wchar_t* key);

    int m_shape_type = SHAPE_RECTANGLE;
    Graphics::Color m_color;
    geometry::Size m_shape_size;
};

} // namespace Orbel::MotionFramework
