/*
 * Holds the part of a picture source that does not depend on its kind: identity, attribute bag,
 * owner link, archive dispatch and the geometry that shows a framed part of a picture. Derived
 * kinds supply the whole picture and its natural size, and the framed rendering here is built from
 * that picture. Attribute edits, direct or by key, go through one setter so that observers are
 * told, while reading an archive and copying write the members directly and announce nothing.
 */
#include "MotionFramework/PhotoClips/ImageSource.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/ImageSourceContainer.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

using Foundation::Properties;
using Foundation::String;
using geometry::Rectangle;
using geometry::Size;

namespace Names = ArchiveNames::PhotoClips;

namespace {
const wchar_t AttributesKey[] = L"imageSourceAttributes";
} // namespace

ImageSource::ImageSource()
    : m_uuid(Foundation::Uuid::createUuid())
{
}

ImageSource::~ImageSource() = default;

bool ImageSource::isEqual(const std::shared_ptr<const ImageSource>& other) const
{
    // Compares addresses, so a copy that kept the same uuid is still unequal, and so is null.
    return other.get() == this;
}

Rectangle ImageSource::naturalBounds() const
{
    return Rectangle::fromSize(naturalSize());
}

ImageModelPtr ImageSource::imageModel(const Rectangle& frame, float rotationDegrees, const Size& size,
                                      const MotionSessionPtr&) const
{
    // The session is ignored here; a kind whose rendering depends on it must override this
    // overload.
    return imageModelThroughFrame(imageModel(), frame, rotationDegrees, size);
}

ImageModelPtr ImageSource::imageModelThroughFrame(const ImageModelPtr& picture, const Rectangle& frame,
                                                  float rotationDegrees, const Size& size)
{
    // Written as a negated comparison so that a NaN side is rejected along with zero and negative
    // ones; the sides are divisors below.
    if (!picture || !(frame.size.width > 0) || !(frame.size.height > 0))
        return {};
    // The frame is turned by +rotation about its centre on the picture, so the picture turns by
    // -rotation in the output. The newest builder applies first.
    geometry::AffineTransform transform;
    // Read from the last call up: centre the frame on the origin, undo its turn, stretch, then
    // move to the output's centre. Turning before stretching keeps unequal scales from skewing the
    // picture. With no rotation, a 200x100 frame at (100, 50) and a 400x200 output, the corner
    // (100, 50) becomes (-100, -50), then (-200, -100), then (0, 0).
    transform.translate(size.width / 2.0, size.height / 2.0, 0);
    transform.scale(size.width / double(frame.size.width), size.height / double(frame.size.height), 1);
    transform.rotate(-rotationDegrees, 0, 0, 1);
    transform.translate(-(frame.origin.x() + frame.size.width / 2.0), -(frame.origin.y() + frame.size.height / 2.0), 0);
    auto* factory = Imaging::ImageModelFactory::instance();
    return factory->imageModelCroppedBy(factory->imageModelTransformedBy(picture, transform),
                                        Rectangle::fromSize(size));
}

void ImageSource::setImageSourceContainer(ImageSourceContainer* container)
{
    // Moving a source to another owner takes two calls, null first; even setting the current owner
    // again fails the check.
    DoThrowOwnerCheck(!container || !m_container, container);
    m_container = container;
}

boost::any ImageSource::valueForImageSourceAttribute(const String& key, const boost::any& defaultValue) const
{
    return m_attributes.propertyForKey(key, defaultValue);
}

void ImageSource::setValueForImageSourceAttribute(const boost::any& value, const String& key)
{
    // Edited as a copy, so that the setter still finds the old bag in the member and can report
    // it.
    Properties attributes = m_attributes;
    attributes.setPropertyForKey(value, key);
    setImageSourceAttributes(attributes);
}

void ImageSource::setImageSourceAttributes(const Properties& attributes)
{
    const Properties old = m_attributes;
    beginNotifyChangeAttribute(AttributesKey, old);
    m_attributes = attributes;
    endNotifyChangeAttribute(AttributesKey, old, m_attributes);
}

std::shared_ptr<ImageSource>
ImageSource::unarchiveImageSource(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    const String type = node->attribute(ArchiveNames::TypeAttribute);
    std::shared_ptr<ImageSource> source;
    if (type == Names::BitmapImageSourceType)
        source = std::make_shared<ImageSetEntry>();
    else if (type == Names::BlankImageSourceType)
        source = std::make_shared<BlankImageSource>();
    if (source)
        source->unarchive(node);
    return source;
}

std::list<String> ImageSource::allAttributeKeys() const
{
    std::list<String> keys = Observable::allAttributeKeys();
    keys.push_back(AttributesKey);
    return keys;
}

boost::any ImageSource::valueForKey(const String& key)
{
    if (key == AttributesKey)
        return m_attributes;
    // Keys not handled here fall through to the base class.
    return Observable::valueForKey(key);
}

void ImageSource::setValueForKey(const boost::any& value, const String& key)
{
    // A value that holds another type makes the cast throw before anything changes.
    if (key == AttributesKey)
        setImageSourceAttributes(boost::any_cast<Properties>(value));
    else
        Observable::setValueForKey(value, key);
}

std::shared_ptr<Foundation::ObjectSpecifier> ImageSource::objectSpecifier() const
{
    // A source without an owner has no specifier.
    return m_container
        ? m_container->objectSpecifierForImageSource(std::static_pointer_cast<const ImageSource>(shared_from_this()))
        : nullptr;
}

void ImageSource::archiveBase(const boost::shared_ptr<Foundation::ArchiverNode>& node) const
{
    node->addChildValue<String>(Names::SourceUuid, m_uuid.toString());
    node->addChildValue<Properties>(Names::ImageSourceAttributes, m_attributes);
}

void ImageSource::unarchiveBase(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    if (const auto child = node->child(Names::SourceUuid)) {
        const Foundation::Uuid uuid(Foundation::unarchive<String>(child));
        // A missing or null stored uuid leaves the one made by the constructor, so the source
        // keeps an identity.
        if (!uuid.isNull())
            m_uuid = uuid;
    }
    if (const auto child = node->child(Names::ImageSourceAttributes))
        m_attributes = Foundation::unarchive<Properties>(child);
}

void ImageSource::copyBaseFrom(const ImageSource& other, bool keepIdentity)
{
    // Otherwise the target keeps its own uuid. The owner is not carried over in either case.
    if (keepIdentity)
        m_uuid = other.m_uuid;
    m_attributes = other.m_attributes;
}

} // namespace Orbel::MotionFramework
