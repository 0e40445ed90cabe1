/*
 * Holds a title clip's state: the text with its measured size, the selection, the shadow, the box
 * and one text-background effect. Setters skip equal values and put the assignment between a begin
 * and an end notification; the keyed accessors map keys onto those same setters and hand other
 * keys to NewObjectClip. Both constructors fill the effect slot, and the destructor, copying and
 * drawing rely on that by using the effect without a null test. Size queries read the stored
 * measurement, so an assignment to m_title has to be followed by measureTitle.
 */
#include "MotionFramework/ObjectClips/TitleClip.h"

#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/ObjectClips/EffectSlots.h"
#include "MotionFramework/PlugIns/TextBackgroundEffectBehavior.h"
#include "MotionFramework/PlugIns/TextBackgroundPlugIn.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/ObjectSpecifier.h"

namespace Orbel::MotionFramework {

using Foundation::Observable;
using Foundation::Properties;
using Foundation::String;
using geometry::Point;
using geometry::Rectangle;
using geometry::Size;
using Graphics::AttributedString;
using Graphics::AttributedStringRange;
using Graphics::Color;

namespace {

// Makes a new effect on each call, because an effect has a single container: one instance shared
// between clips could not point back to each of them.
std::shared_ptr<ConfigurableEffect> newNoTextBackground()
{
    const auto effect = std::make_shared<ConfigurableEffect>(NoTextBackgroundIdentifier, Properties());
    TextBackgroundEffectBehavior::initialize(effect);
    return effect;
}

// Start value of both the shadow and the box colour. Neither shows at first, since drawing reads
// each colour only when its enabled flag is set and both flags start false.
const Color OpaqueBlack(0, 0, 0, 1);

} // namespace

NewTitleClip::NewTitleClip()
    : m_shadow_color(OpaqueBlack)
    , m_background_color(OpaqueBlack)
{
    // Uses the private replacement rather than setTextBackgroundEffect, whose observed change has
    // no place in a clip still under construction.
    replaceTextBackgroundEffect(newNoTextBackground());
}

// m_title_size needs no entry in the initializer list: it is declared after m_title, so its
// default initializer already measures the text given here. Swapping the two declarations would
// measure a title that is not yet constructed.
NewTitleClip::NewTitleClip(const AttributedString& text, const Point& location, const MediaTime& duration,
                           const MediaTime& fadeInTime, const MediaTime& fadeOutTime)
    : NewObjectClip(String(), location, duration, fadeInTime, fadeOutTime, 1.0f)
    , m_title(text)
    , m_shadow_color(OpaqueBlack)
    , m_background_color(OpaqueBlack)
{
    replaceTextBackgroundEffect(newNoTextBackground());
}

NewTitleClip::~NewTitleClip()
{
    // The effect is shared and can outlive the clip, so its back pointer is cleared here;
    // otherwise it would keep pointing at a destroyed container.
    m_text_background_effect->setConfigurableEffectContainer(nullptr);
}

Point NewTitleClip::locationBottomLeftToLocationCenter(const Point& bottomLeft, const AttributedString& text,
                                                       float aspectRatio)
{
    return locationBottomLeftToLocationCenter(bottomLeft, text.size(), aspectRatio);
}

// Adds half the text's share of the frame to the corner on each axis. With aspect ratio 1.5 the
// frame is 360 by 240; a 90 by 24 text at (0.1, 0.2) gives x = (45 + 36) / 360 = 0.225 and y = (12
// + 48) / 240 = 0.25. The aspect ratio must not be zero, as the width is a divisor.
Point NewTitleClip::locationBottomLeftToLocationCenter(const Point& bottomLeft, const Size& size, float aspectRatio)
{
    const double width = double(ReferenceHeight) * aspectRatio;
    return Point(float((double(size.width) / 2 + width * bottomLeft.x()) / width),
                 float((double(size.height) / 2 + double(ReferenceHeight) * bottomLeft.y()) / ReferenceHeight));
}

// Common path of the plain attribute setters. The old value is copied before the assignment
// because both notifications carry it, and the new one is boxed from the member afterwards. The
// template is defined in this source file, so a call from another one would not find its body.
template <typename T>
void NewTitleClip::changeAttribute(T& member, const T& value, const wchar_t* key)
{
    if (member == value)
        return;
    const boost::any oldValue = member;
    beginNotifyChangeAttribute(key, oldValue);
    member = value;
    endNotifyChangeAttribute(key, oldValue, boost::any(member));
}

void NewTitleClip::measureTitle()
{
    m_title_size = m_title.size();
}

// Does by hand what changeAttribute does, because the measurement has to fall between the
// assignment and the end notification: an observer that asks for the clip's size on that
// notification then gets the size of the new text.
void NewTitleClip::setTitle(const AttributedString& title)
{
    if (m_title == title)
        return;
    const boost::any oldValue = m_title;
    beginNotifyChangeAttribute(TitleKey, oldValue);
    m_title = title;
    measureTitle();
    endNotifyChangeAttribute(TitleKey, oldValue, boost::any(m_title));
}

void NewTitleClip::setTitle(const AttributedString& title, const AttributedStringRange& selection)
{
    // The text goes first, so the new selection is announced when the text it refers to is in
    // place. These are two separate changes, and either one is skipped when its value is equal.
    setTitle(title);
    setSelectedRange(selection);
}

void NewTitleClip::setSelectedRange(const AttributedStringRange& selection)
{
    if (selection.location == m_selection.location && selection.length == m_selection.length)
        return;
    const boost::any oldValue = m_selection;
    beginNotifyChangeAttribute(SelectionKey, oldValue);
    m_selection = selection;
    endNotifyChangeAttribute(SelectionKey, oldValue, boost::any(m_selection));
}

void NewTitleClip::setShadowEnabled(bool enabled)
{
    changeAttribute(m_shadow_enabled, enabled, ShadowEnabledKey);
}

void NewTitleClip::setShadowAngleRadians(float radians)
{
    changeAttribute(m_shadow_angle_radians, radians, ShadowAngleRadiansKey);
}

void NewTitleClip::setShadowDistance(float distance)
{
    changeAttribute(m_shadow_distance, distance, ShadowDistanceKey);
}

void NewTitleClip::setShadowBlur(float blur)
{
    changeAttribute(m_shadow_blur, blur, ShadowBlurKey);
}

void NewTitleClip::setShadowColor(const Color& color)
{
    changeAttribute(m_shadow_color, color, ShadowColorKey);
}

void NewTitleClip::setBackgroundEnabled(bool enabled)
{
    changeAttribute(m_background_enabled, enabled, BackgroundEnabledKey);
}

void NewTitleClip::setBackgroundColor(const Color& color)
{
    changeAttribute(m_background_color, color, BackgroundColorKey);
}

// Any int is stored as given. Drawing tests only for the gradient and extend values, so every
// other number draws as a normal edge.
void NewTitleClip::setBackgroundHorizontalEdge(int edge)
{
    changeAttribute(m_background_horizontal_edge, edge, BackgroundHorizontalEdgeKey);
}

void NewTitleClip::setBackgroundVerticalEdge(int edge)
{
    changeAttribute(m_background_vertical_edge, edge, BackgroundVerticalEdgeKey);
}

// Fills the slot with `this` as the container and passes no key, unlike the observed setter.
// Constructors, unarchive and copyFrom use it with effects they have just made.
void NewTitleClip::replaceTextBackgroundEffect(const std::shared_ptr<ConfigurableEffect>& effect)
{
    replaceEffectInSlot(m_text_background_effect, effect, this);
}

void NewTitleClip::setTextBackgroundEffect(const std::shared_ptr<ConfigurableEffect>& effect)
{
    DoThrowCheck(effect != NULL);
    // Has to come before the owner check: the installed effect already belongs to a clip, so
    // setting it again would be refused instead of doing nothing.
    if (effect == m_text_background_effect)
        return;
    DoThrowOwnerCheck(effect->configurableEffectContainer() == nullptr, container);
    changeEffectInSlot(*this, TextBackgroundEffectKey, m_text_background_effect, effect, this);
}

Size NewTitleClip::objectSizeForDestinationRect(const Rectangle& destination) const
{
    const Size& text = m_title_size;
    // Only the destination's height counts, not its width. For a height of 480 and a clip scale of
    // 1.5, k is 480 / 240 * 1.5 = 3, and a 100 by 20 text becomes 300 by 60.
    const double k = double(destination.size.height) / ReferenceHeight * scale();
    return Size(float(text.width * k), float(text.height * k));
}

std::shared_ptr<NewClip> NewTitleClip::copy(bool keepIdentity) const
{
    auto title = std::make_shared<NewTitleClip>();
    // shared_from_this needs this clip to be owned by a std::shared_ptr already; a clip on the
    // stack cannot be copied this way.
    title->copyFrom(shared_from_this(), keepIdentity);
    return title;
}

std::list<String> NewTitleClip::allAttributeKeys() const
{
    auto keys = NewObjectClip::allAttributeKeys();
    // Lists the keys that valueForKey and setValueForKey handle, so a new attribute needs an entry
    // in all three. The effect is an object, not a value, and is listed by toOneKeys instead.
    for (const wchar_t* key : {TitleKey, SelectionKey, ShadowEnabledKey, ShadowAngleRadiansKey, ShadowDistanceKey,
                               ShadowBlurKey, ShadowColorKey, BackgroundEnabledKey, BackgroundColorKey,
                               BackgroundHorizontalEdgeKey, BackgroundVerticalEdgeKey})
        keys.push_back(key);
    return keys;
}

std::list<String> NewTitleClip::toOneKeys() const
{
    auto keys = NewObjectClip::toOneKeys();
    keys.push_back(TextBackgroundEffectKey);
    return keys;
}

boost::any NewTitleClip::valueForKey(const String& key)
{
    if (key == TitleKey)
        return m_title;
    if (key == SelectionKey)
        return m_selection;
    if (key == ShadowEnabledKey)
        return m_shadow_enabled;
    if (key == ShadowAngleRadiansKey)
        return m_shadow_angle_radians;
    if (key == ShadowDistanceKey)
        return m_shadow_distance;
    if (key == ShadowBlurKey)
        return m_shadow_blur;
    if (key == ShadowColorKey)
        return m_shadow_color;
    if (key == BackgroundEnabledKey)
        return m_background_enabled;
    if (key == BackgroundColorKey)
        return m_background_color;
    if (key == BackgroundHorizontalEdgeKey)
        return m_background_horizontal_edge;
    if (key == BackgroundVerticalEdgeKey)
        return m_background_vertical_edge;
    return NewObjectClip::valueForKey(key);
}

// Goes through the public setters, so keyed changes are compared and notified like direct ones.
// Floats and ints pass through the loose casts; the other types must match exactly, and
// boost::any_cast throws bad_any_cast when they do not, before anything has changed.
void NewTitleClip::setValueForKey(const boost::any& value, const String& key)
{
    using Foundation::loose_int_cast;
    using Foundation::loose_real_cast;
    if (key == TitleKey)
        setTitle(boost::any_cast<AttributedString>(value));
    else if (key == SelectionKey)
        setSelectedRange(boost::any_cast<AttributedStringRange>(value));
    else if (key == ShadowEnabledKey)
        setShadowEnabled(boost::any_cast<bool>(value));
    else if (key == ShadowAngleRadiansKey)
        setShadowAngleRadians(loose_real_cast<float>(value));
    else if (key == ShadowDistanceKey)
        setShadowDistance(loose_real_cast<float>(value));
    else if (key == ShadowBlurKey)
        setShadowBlur(loose_real_cast<float>(value));
    else if (key == ShadowColorKey)
        setShadowColor(boost::any_cast<Color>(value));
    else if (key == BackgroundEnabledKey)
        setBackgroundEnabled(boost::any_cast<bool>(value));
    else if (key == BackgroundColorKey)
        setBackgroundColor(boost::any_cast<Color>(value));
    else if (key == BackgroundHorizontalEdgeKey)
        setBackgroundHorizontalEdge(loose_int_cast<int>(value));
    else if (key == BackgroundVerticalEdgeKey)
        setBackgroundVerticalEdge(loose_int_cast<int>(value));
    else
        NewObjectClip::setValueForKey(value, key);
}

std::shared_ptr<Observable> NewTitleClip::objectForKey(const String& key)
{
    if (key == TextBackgroundEffectKey)
        return m_text_background_effect;
    return NewObjectClip::objectForKey(key);
}

void NewTitleClip::setObjectForKey(const std::shared_ptr<Observable>& object, const String& key)
{
    if (key == TextBackgroundEffectKey)
        setTextBackgroundEffect(std::dynamic_pointer_cast<ConfigurableEffect>(object));
    else
        NewObjectClip::setObjectForKey(object, key);
}

std::shared_ptr<Foundation::ObjectSpecifier>
NewTitleClip::objectSpecifierForConfigurableEffect(const std::shared_ptr<ConfigurableEffect>& effect) const
{
    // Compares pointers, not contents: an equal effect held by another clip is not this clip's and
    // goes on to the base class.
    if (effect == m_text_background_effect)
        return std::make_shared<Foundation::PropertySpecifier>(objectSpecifier(), TextBackgroundEffectKey);
    return NewObjectClip::objectSpecifierForConfigurableEffect(effect);
}

} // namespace Orbel::MotionFramework
