/*
 * Serves a plain colour wherever a photo's pixels are expected. Each picture request goes through
 * one fill helper and differs only in its size, which is either given by the caller or worked out
 * from the aspect ratio. The ratio is therefore cleaned wherever it enters, on initializing and on
 * loading. Edits by key and restored timeline states both end in the colour setter, which is where
 * observers are told.
 */
#include "MotionFramework/PhotoClips/BlankImageSource.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Painter/CompositionMode.h"
#include "MotionFramework/Core/ArchiveNames.h"
#include "OrbelFoundation/Exception.h"

#include <cmath>

namespace Orbel::MotionFramework {

using Foundation::String;
using geometry::Rectangle;
using geometry::Size;
using Graphics::Color;

namespace Names = ArchiveNames::PhotoClips;

namespace {
const wchar_t ColorKey[] = L"color";
const float BlankWidth = 640.0f;
const float ThumbnailHeight = 128.0f;

ImageModelPtr colorFill(const Color& color, const Size& size)
{
    return Imaging::ImageModelFactory::instance()->imageModelWithColor(Rectangle::fromSize(size), size, color,
                                                                       Imaging::CompositionModeSourceOver);
}

// A ratio that cannot size a picture reads as square.
float usableAspectRatio(float ratio)
{
    // Sizes are divided by this ratio, so zero, negative, infinite and NaN values must not get
    // through; NaN and infinity fail isfinite().
    return std::isfinite(ratio) && ratio > 0 ? ratio : 1.0f;
}
} // namespace

BlankImageSource::BlankImageSource()
    : m_color(Color::gray())
{
}

BlankImageSource::BlankImageSource(const Color& color, float aspectRatio)
{
    initialize(color, aspectRatio);
}

void BlankImageSource::initialize(const Color& color, float aspectRatio)
{
    m_color = color;
    m_aspect_ratio = usableAspectRatio(aspectRatio);
}

String BlankImageSource::className() const
{
    return L"BlankImageSource";
}

bool BlankImageSource::isEqual(const std::shared_ptr<const ImageSource>& other) const
{
    const auto blank = std::dynamic_pointer_cast<const BlankImageSource>(other);
    // The aspect ratio is not compared: two sources of one colour are equal even if one is square
    // and the other wide.
    return blank && blank->m_color == m_color;
}

Size BlankImageSource::naturalSize() const
{
    return Size(BlankWidth, BlankWidth / m_aspect_ratio);
}

ImageModelPtr BlankImageSource::imageModel() const
{
    return colorFill(m_color, naturalSize());
}

ImageModelPtr BlankImageSource::imageModel(const Rectangle&, float, const Size& size, const MotionSessionPtr&) const
{
    return colorFill(m_color, size);
}

ImageModelPtr BlankImageSource::thumbnailImageModel() const
{
    // 128 is used as the width here; a ratio of 2 gives 128 x 64.
    return colorFill(m_color, Size(ThumbnailHeight, ThumbnailHeight / m_aspect_ratio));
}

std::shared_ptr<ImageSource> BlankImageSource::copy(bool keepIdentity) const
{
    // The constructor carries over colour and ratio; what the base class holds comes from
    // copyBaseFrom(), which is also told whether the identity is kept.
    auto source = std::make_shared<BlankImageSource>(m_color, m_aspect_ratio);
    source->copyBaseFrom(*this, keepIdentity);
    return source;
}

void BlankImageSource::setColor(const Color& color)
{
    // Setting the same colour again sends no notification and no changed signal.
    if (color == m_color)
        return;
    // A copy, because the end notification still needs the old value after the member is
    // overwritten.
    const Color old = m_color;
    beginNotifyChangeAttribute(ColorKey, old);
    m_color = color;
    endNotifyChangeAttribute(ColorKey, old, m_color);
    changedSignal()(true);
}

std::shared_ptr<TimelineState> BlankImageSource::getTimelineState() const
{
    return std::make_shared<BlankImageSourceTimelineState>(m_color);
}

void BlankImageSource::setTimelineState(const std::shared_ptr<TimelineState>& state)
{
    const auto blankState = std::dynamic_pointer_cast<BlankImageSourceTimelineState>(state);
    // A null state, or one made by another kind of source, fails here before anything changes.
    DoThrowCheck(blankState != NULL);
    // Through the setter, so that observers hear of a restored colour as they do of an edit.
    setColor(blankState->color());
}

std::list<String> BlankImageSource::allAttributeKeys() const
{
    std::list<String> keys = ImageSource::allAttributeKeys();
    keys.push_back(ColorKey);
    return keys;
}

boost::any BlankImageSource::valueForKey(const String& key)
{
    if (key == ColorKey)
        return m_color;
    return ImageSource::valueForKey(key);
}

void BlankImageSource::setValueForKey(const boost::any& value, const String& key)
{
    // The value must hold exactly a Color; boost::any_cast throws for any other type.
    if (key == ColorKey)
        setColor(boost::any_cast<Color>(value));
    else
        ImageSource::setValueForKey(value, key);
}

void BlankImageSource::archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, String& typeName)
{
    typeName = Names::BlankImageSourceType;
    archiveBase(node);
    node->addChildValue<Color>(Names::BlankColor, m_color);
    node->addChildValue<float>(Names::BlankAspectRatio, m_aspect_ratio);
}

void BlankImageSource::unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    unarchiveBase(node);
    // A missing child keeps the value the source already has. The colour is written directly, so
    // loading does not go through the change notifications of setColor().
    if (const auto child = node->child(Names::BlankColor))
        m_color = Foundation::unarchive<Color>(child);
    if (const auto child = node->child(Names::BlankAspectRatio))
        m_aspect_ratio = usableAspectRatio(Foundation::unarchive<float>(child));
}

} // namespace Orbel::MotionFramework
