/*
 * Sizes, draws, copies and stores a single-colour rectangle or ellipse on top of what the object
 * clip base does. The base turns the size computed here into a resting frame, animates it and
 * hands the result back to be filled, then applies the fade itself. Edits made through the setters
 * or by key are checked and announced, while copying and unarchiving write the fields directly.
 * Overrides that extend the base pass on to it whatever is not specific to shapes.
 */
#include "MotionFramework/ObjectClips/ShapeClip.h"

#include <cmath>

#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/GeometryArchiving.h"

namespace Orbel::MotionFramework {

using Foundation::String;
using geometry::Rectangle;
using geometry::Size;
using Graphics::Color;

namespace {

// Shapes are sized as if the destination were this many lines high.
constexpr float kShapeReferenceLines = 240.0f;

// The type is held as a plain int, so values outside the enum can arrive from callers and
// documents; the setter and unarchive both test with this.
bool isShapeType(int shapeType)
{
    return shapeType == NewShapeClip::SHAPE_RECTANGLE || shapeType == NewShapeClip::SHAPE_ELLIPSE;
}

// Zero is allowed and simply draws nothing. NaN and infinities are refused because they would
// spread into every frame computed from the size.
bool isUsableSize(const Size& size)
{
    return std::isfinite(size.width) && std::isfinite(size.height) && size.width >= 0 && size.height >= 0;
}

} // namespace

NewShapeClip::NewShapeClip()
    : m_color(1, 1, 1, 1)
    , m_shape_size(80, 60)
{
}

NewShapeClip::~NewShapeClip() = default;

// Observers are told before and after the assignment. The old value is copied first because the
// closing notification still needs it once the member has changed.
template <typename T>
void NewShapeClip::changeAttribute(T& member, const T& value, const wchar_t* key)
{
    if (member == value)
        return;
    const T old = member;
    beginNotifyChangeAttribute(key, old);
    member = value;
    endNotifyChangeAttribute(key, old, member);
}

void NewShapeClip::setShapeType(int shapeType)
{
    // Checked ahead of the change, so a refused type neither alters the clip nor notifies anyone.
    DoThrowCheck(isShapeType(shapeType));
    changeAttribute(m_shape_type, shapeType, ShapeTypeKey);
}

void NewShapeClip::setColor(const Color& color)
{
    changeAttribute(m_color, color, ColorKey);
}

void NewShapeClip::setShapeSize(const Size& shapeSize)
{
    DoThrowCheck(isUsableSize(shapeSize));
    changeAttribute(m_shape_size, shapeSize, ShapeSizeKey);
}

Size NewShapeClip::objectSizeForDestinationRect(const Rectangle& destination) const
{
    // Only the destination's height counts, so the shape keeps its proportions in any picture. The
    // default 80 x 60 at scale 1 in a destination 480 high has factor 2 and measures 160 x 120.
    const float factor = scale() * destination.size.height / kShapeReferenceLines;
    return Size(m_shape_size.width * factor, m_shape_size.height * factor);
}

ImageModelPtr NewShapeClip::objectImageModelForTime(const MediaTime&, const ObjectClipAnimation& animation,
                                                    const Size& size, const MotionSessionPtr&)
{
    const Rectangle& frame = animation.frame;
    // Written as a negated "all good" test so that NaN, which fails every comparison, is caught
    // too. The Scale effect at its very start or end gives an empty frame, and the null result
    // means nothing shows.
    if (!(frame.size.width > 0 && frame.size.height > 0 && std::isfinite(frame.size.width)
          && std::isfinite(frame.size.height) && std::isfinite(frame.origin.x()) && std::isfinite(frame.origin.y())))
        return {};
    const Graphics::BezierPath path = m_shape_type == SHAPE_ELLIPSE ? Graphics::BezierPath::fromEllipse(frame)
                                                                    : Graphics::BezierPath::fromRectangle(frame);
    return Imaging::ImageModelFactory::instance()->imageModelWithShape(path, size, m_color);
}

std::shared_ptr<NewClip> NewShapeClip::copy(bool keepIdentity) const
{
    // Starts from a default shape and lets copyFrom fill both the base's part and the shape's.
    // shared_from_this requires that this clip is itself owned by a shared_ptr.
    const auto clip = std::make_shared<NewShapeClip>();
    clip->copyFrom(shared_from_this(), keepIdentity);
    return clip;
}

void NewShapeClip::copyFrom(const std::shared_ptr<const NewClip>& other, bool keepIdentity)
{
    // The base insists on an object clip. A source of another kind gets past it and gives only the
    // common fields, leaving the shape's type, colour and size as they were.
    NewObjectClip::copyFrom(other, keepIdentity);
    if (const auto shape = std::dynamic_pointer_cast<const NewShapeClip>(other)) {
        m_shape_type = shape->m_shape_type;
        m_color = shape->m_color;
        m_shape_size = shape->m_shape_size;
    }
}

std::list<String> NewShapeClip::allAttributeKeys() const
{
    std::list<String> keys = NewObjectClip::allAttributeKeys();
    keys.push_back(ShapeTypeKey);
    keys.push_back(ColorKey);
    keys.push_back(ShapeSizeKey);
    return keys;
}

boost::any NewShapeClip::valueForKey(const String& key)
{
    if (key == ShapeTypeKey)
        return m_shape_type;
    if (key == ColorKey)
        return m_color;
    if (key == ShapeSizeKey)
        return m_shape_size;
    return NewObjectClip::valueForKey(key);
}

// Goes through the setters, so their checks and notifications apply. any_cast wants the exact
// type: a shape type passed as a double throws instead of being converted.
void NewShapeClip::setValueForKey(const boost::any& value, const String& key)
{
    if (key == ShapeTypeKey)
        setShapeType(boost::any_cast<int>(value));
    else if (key == ColorKey)
        setColor(boost::any_cast<Color>(value));
    else if (key == ShapeSizeKey)
        setShapeSize(boost::any_cast<Size>(value));
    else
        NewObjectClip::setValueForKey(value, key);
}

void NewShapeClip::archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, String& typeName)
{
    NewObjectClip::archive(node, typeName);
    // Set after the base call so that the shape's type name is the one the caller receives.
    typeName = ArchiveNames::ShapeClipType;
    node->addChildValue<int>(ArchiveNames::ShapeClipShapeType, m_shape_type);
    node->addChildValue<Color>(ArchiveNames::ShapeClipColor, m_color);
    node->addChildValue<Size>(ArchiveNames::ShapeClipShapeSize, m_shape_size);
}

void NewShapeClip::unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    NewObjectClip::unarchive(node);
    if (const auto child = node->child(ArchiveNames::ShapeClipShapeType)) {
        const int shapeType = Foundation::unarchive<int>(child);
        // An unknown type from a document becomes a rectangle, where the setter would refuse it,
        // so the rest of the clip can still be loaded: 7 reads as 0.
        m_shape_type = isShapeType(shapeType) ? shapeType : int(SHAPE_RECTANGLE);
    }
    if (const auto child = node->child(ArchiveNames::ShapeClipColor))
        m_color = Foundation::unarchive<Color>(child);
    if (const auto child = node->child(ArchiveNames::ShapeClipShapeSize)) {
        const Size size = Foundation::unarchive<Size>(child);
        // An unusable stored size is dropped and the present one, 80 x 60 on a new clip, stays.
        if (isUsableSize(size))
            m_shape_size = size;
    }
}

} // namespace Orbel::MotionFramework
