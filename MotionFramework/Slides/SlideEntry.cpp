/*
 * Joins a picture, a camera description, a text and free attributes into one slide of a group, and
 * makes a motion path from them on demand. The entry ties itself to its picture as container and
 * as listener, so a change in the picture is passed on to the group; adoptImageSource and
 * releaseImageSource set up and undo both ties. createMotionPath needs a picture and a positive
 * computed aspect ratio in place first. Path changes and gathering are handed down to the picture.
 */
#include "MotionFramework/Slides/SlideEntry.h"

#include "Imaging/Loading/ImageSourceProperties.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/Slides/MotionDescription.h"
#include "MotionFramework/Slides/SlideGroup.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/GeometryUtilities.h"
#include "OrbelFoundation/ObjectSpecifier.h"
#include "OrbelFoundation/URL.h"

namespace Orbel::MotionFramework {

using Foundation::Observable;
using Foundation::Properties;
using Foundation::String;
using geometry::Rectangle;

namespace Names = ArchiveNames::Slides;

namespace {

// The eases of a theme slide: a gentle start and a gentle end.
const float SlideEaseIn = 0.1f;
const float SlideEaseOut = 0.9f;

std::shared_ptr<KeyFrame> slideKeyFrame(const MediaTime& motionDuration, float aspectRatio)
{
    // The rectangle here, one unit high, is replaced in createMotionPath by the computed frames;
    // the two key frames made there differ at first in duration alone.
    return std::make_shared<KeyFrame>(true, MEDIA_TIME_ZERO, motionDuration, true, SlideEaseIn, true, SlideEaseOut,
                                      Rectangle(0, 0, aspectRatio, 1), true, geometry::Point(0, 0),
                                      geometry::Point(0, 0), true, 0.0f);
}

} // namespace

SlideEntry::SlideEntry()
    : AnnouncedAttributes(*this, AttributesKey)
{
    // Each constructor gives the entry a description, so the other methods use
    // m_motion_description without a null test.
    adoptMotionDescription(std::make_shared<MotionDescription>());
}

SlideEntry::SlideEntry(const std::shared_ptr<ImageSource>& imageSource)
    : SlideEntry()
{
    if (imageSource)
        adoptImageSource(imageSource);
}

SlideEntry::SlideEntry(const std::shared_ptr<SlideEntry>& other)
    : Observable()
    , Unarchivable()
    , Archivable()
    , ImageSourceContainer()
    , AnnouncedAttributes(*this, AttributesKey)
{
    setAttributesQuietly(other->attributes());
    // The copy needs its own picture and its own description, because each of these points back to
    // a single entry. An other entry without a picture makes the copy throw.
    DoThrowCheck(other->m_image_source != NULL);
    adoptImageSource(other->m_image_source->copy(false));
    adoptMotionDescription(std::make_shared<MotionDescription>(
        std::const_pointer_cast<const MotionDescription>(other->m_motion_description)));
}

SlideEntry::~SlideEntry()
{
    // Picture and description are held by shared pointers and can outlive the entry, so both
    // pointers back are cleared, and the signal connection, whose lambda holds this, is cut.
    releaseImageSource();
    m_motion_description->setSlideEntry(nullptr);
}

std::shared_ptr<SlideEntry> SlideEntry::copy()
{
    return std::make_shared<SlideEntry>(std::static_pointer_cast<SlideEntry>(shared_from_this()));
}

std::shared_ptr<SlideEntry> SlideEntry::unarchiveSlideEntry(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    auto entry = std::make_shared<SlideEntry>();
    entry->unarchive(node);
    return entry;
}

void SlideEntry::adoptMotionDescription(const std::shared_ptr<MotionDescription>& description)
{
    m_motion_description = description;
    m_motion_description->setSlideEntry(this);
}

// Does not let go of an earlier picture; setImageSource calls releaseImageSource before it. A null
// picture is not allowed here.
void SlideEntry::adoptImageSource(const std::shared_ptr<ImageSource>& imageSource)
{
    imageSource->setImageSourceContainer(this);
    m_image_source = imageSource;
    // The connection is cut before the entry goes.
    m_image_source_connection =
        m_image_source->changedSignal().connect([this](bool flag) { imageSourceChanged(flag); });
}

void SlideEntry::releaseImageSource()
{
    // Cut first, so clearing the container can no longer reach imageSourceChanged. The picture
    // itself stays in m_image_source for the caller to drop.
    m_image_source_connection.disconnect();
    if (m_image_source)
        m_image_source->setImageSourceContainer(nullptr);
}

void SlideEntry::setSlideGroup(SlideGroup* group)
{
    // An entry moves between groups by way of null: setting a group while one is set fails the
    // check, even for the same group.
    DoThrowOwnerCheck(!group || !m_slide_group, slide_group);
    m_slide_group = group;
}

void SlideEntry::imageSourceChanged(bool)
{
    if (m_slide_group)
        m_slide_group->slideEntryChanged(std::static_pointer_cast<SlideEntry>(shared_from_this()));
}

void SlideEntry::setImageSource(const std::shared_ptr<ImageSource>& imageSource)
{
    // Checked first, so a picture of another owner changes nothing.
    DoThrowOwnerCheck(!imageSource || !imageSource->imageSourceContainer() || imageSource == m_image_source, container);
    // Keeps the old picture alive until the end notification, though the member lets go of it in
    // between.
    const std::shared_ptr<Observable> old_source = m_image_source;
    beginNotifyChangeObject(ImageSourceKey, old_source);
    releaseImageSource();
    m_image_source.reset();
    if (imageSource)
        adoptImageSource(imageSource);
    endNotifyChangeObject(ImageSourceKey, old_source, m_image_source);
}

void SlideEntry::setText(const String& text)
{
    const String old_text = m_text;
    beginNotifyChangeAttribute(TextKey, old_text);
    m_text = text;
    endNotifyChangeAttribute(TextKey, old_text, m_text);
}

float SlideEntry::intrinsicAspectRatio() const
{
    DoThrowCheck(m_image_source != NULL);
    const geometry::Size size = m_image_source->naturalSize();
    return size.width / size.height;
}

void SlideEntry::setComputedAspectRatio(float computed_aspect_ratio)
{
    // The comparison refuses zero, negatives and NaN alike. createMotionPath tests the stored
    // ratio again before it uses it.
    DoThrowCheck(computed_aspect_ratio > 0);
    m_computed_aspect_ratio = computed_aspect_ratio;
}

std::shared_ptr<NewMotionPath> SlideEntry::createMotionPath(const MediaTime& duration) const
{
    const float slide_aspect_ratio = m_computed_aspect_ratio;
    DoThrowCheck(slide_aspect_ratio > 0);
    DoThrowCheck(m_image_source != NULL);
    // The path gets a copy of the picture, so the entry remains the container of its own.
    const auto source = m_image_source->copy(false);
    // The first key frame carries the whole motion duration and the last one none, because the
    // move runs from the first to the last.
    const auto path = NewMotionPath::newMotionPath(
        {slideKeyFrame(duration, slide_aspect_ratio), slideKeyFrame(MEDIA_TIME_ZERO, slide_aspect_ratio)}, source,
        slide_aspect_ratio);
    Rectangle start_frame;
    Rectangle end_frame;
    // The frames are measured on the picture's natural bounds. For bounds of 1600 by 1200 at (0,
    // 0), a 16/9 slide and a centred move from zoom 1 to 0.7, the path runs from 1600 by 900 at
    // (0, 150) to 1120 by 630 at (240, 285).
    m_motion_description->calculateFramesWithMasterFrame(source->naturalBounds(), slide_aspect_ratio, start_frame,
                                                         end_frame);
    path->firstKeyFrame()->setFrameRectangle(start_frame);
    path->lastKeyFrame()->setFrameRectangle(end_frame);
    path->setAspectRatioBehavior(m_aspect_ratio_behavior);
    path->setAspectRatio(slide_aspect_ratio);
    return path;
}

ImageModelPtr SlideEntry::thumbnailImageModelWithSize(const geometry::Size& size) const
{
    const ImageModelPtr thumbnail = m_image_source ? m_image_source->thumbnailImageModel() : ImageModelPtr();
    if (!thumbnail)
        return {};
    return Imaging::ImageModelFactory::instance()->imageModelTransformedBy(
        thumbnail,
        geometry::TransformFromRectToRect(thumbnail->extent(), Rectangle(0, 0, size.width, size.height), true));
}

void SlideEntry::willSaveToPath(const String& path)
{
    DoThrowCheck(m_image_source != NULL);
    m_image_source->willSaveToPath(path);
}

void SlideEntry::didLoadFromPath(const String& path)
{
    DoThrowCheck(m_image_source != NULL);
    m_image_source->didLoadFromPath(path);
    const Foundation::URL url = m_image_source->URL();
    // Asked after the picture has handled the new document path itself. A picture still not
    // available is pointed at the local file of its URL if that is a valid image; localFile() is
    // used once the URL is known to be local.
    if (!m_image_source->available() && url.isLocalFileURL() && Imaging::ImageSourceProperties(url.localFile()).valid())
        m_image_source->useNewPath(url.localFile());
}

void SlideEntry::buildMediaReferences(const std::shared_ptr<MediaReferences>& references) const
{
    DoThrowCheck(m_image_source != NULL);
    m_image_source->buildMediaReferences(references);
}

void SlideEntry::changeMediaFromURL(const Foundation::URL& oldURL, const Foundation::URL& newURL)
{
    DoThrowCheck(m_image_source != NULL);
    // A new URL that is not local or not a valid image is passed over without an error, and the
    // picture is left as it is.
    if (m_image_source->URL() == oldURL && newURL.isLocalFileURL()
        && Imaging::ImageSourceProperties(newURL.localFile()).valid())
        m_image_source->useNewPath(newURL.localFile());
}

std::list<String> SlideEntry::allAttributeKeys() const
{
    auto keys = Observable::allAttributeKeys();
    keys.push_back(AttributesKey);
    keys.push_back(TextKey);
    return keys;
}

std::list<String> SlideEntry::toOneKeys() const
{
    auto keys = Observable::toOneKeys();
    keys.push_back(ImageSourceKey);
    keys.push_back(MotionDescriptionKey);
    return keys;
}

boost::any SlideEntry::valueForKey(const String& key)
{
    if (key == AttributesKey)
        return attributes();
    if (key == TextKey)
        return m_text;
    return Observable::valueForKey(key);
}

void SlideEntry::setValueForKey(const boost::any& value, const String& key)
{
    // any_cast needs the exact type, Properties or String, and throws before anything is
    // announced. The picture and the description have no branch here, although objectForKey gives
    // them out.
    if (key == AttributesKey)
        setAttributes(boost::any_cast<Properties>(value));
    else if (key == TextKey)
        setText(boost::any_cast<String>(value));
    else
        Observable::setValueForKey(value, key);
}

std::shared_ptr<Observable> SlideEntry::objectForKey(const String& key)
{
    if (key == ImageSourceKey)
        return m_image_source;
    if (key == MotionDescriptionKey)
        return m_motion_description;
    return Observable::objectForKey(key);
}

std::shared_ptr<Foundation::ObjectSpecifier> SlideEntry::objectSpecifier() const
{
    const auto group = m_slide_group ? m_slide_group->objectSpecifier() : nullptr;
    if (!group)
        return nullptr;
    // The index is looked up at each call, so it gives the entry's present place; a specifier kept
    // while the group is reordered may come to name another entry.
    const unsigned int index =
        m_slide_group->indexOfSlideEntry(std::static_pointer_cast<const SlideEntry>(shared_from_this()));
    return std::make_shared<Foundation::IndexSpecifier>(group, SlideGroup::SlideEntriesKey, index);
}

std::shared_ptr<Foundation::ObjectSpecifier>
SlideEntry::objectSpecifierForImageSource(const std::shared_ptr<const ImageSource>&) const
{
    const auto entry = objectSpecifier();
    if (!entry)
        return nullptr;
    return std::make_shared<Foundation::PropertySpecifier>(entry, ImageSourceKey);
}

void SlideEntry::archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, String& typeName)
{
    node->addChildValue<Properties>(Names::EntryAttributes, attributes());
    node->addChildValue<String>(Names::EntryText, m_text);
    node->addChild(Names::EntryImageSource, archivableHandle(m_image_source));
    node->addChild(Names::EntryMotionDescription, archivableHandle(m_motion_description));
    typeName = Names::SlideEntryType;
}

void SlideEntry::unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    // Attributes and text are stored without announcement, whereas the picture goes through
    // setImageSource, with its owner check and notification. The description is filled in place,
    // so the object made by the constructor, and its pointer to the entry, stay. An absent child
    // keeps what the entry has.
    Properties attributes;
    if (node->readChildValue(Names::EntryAttributes, attributes))
        setAttributesQuietly(attributes);
    node->readChildValue(Names::EntryText, m_text);
    if (const auto source = node->child(Names::EntryImageSource))
        setImageSource(ImageSource::unarchiveImageSource(source));
    if (const auto description = node->child(Names::EntryMotionDescription))
        m_motion_description->unarchive(description);
}

} // namespace Orbel::MotionFramework
