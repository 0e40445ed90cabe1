/*
 * Keeps what object clips have in common: place, scale, rotation, duration, fades and the in and
 * out effects. Changes go through setters that announce them, and key-value coding and the
 * timeline state use the same setters, so observers hear of a change whichever way it comes. To
 * draw, the clip works out its animation for the time, lets the derived class make the picture for
 * that frame and then applies the alpha. The start time is not held here but asked of the
 * composited clip that contains this one, so the calls about start and end need such a container.
 */
#include "MotionFramework/ObjectClips/ObjectClip.h"

#include <cmath>

#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/ObjectClips/EffectSlots.h"
#include "MotionFramework/ObjectClips/ObjectClipTimelineState.h"
#include "MotionFramework/PlugIns/TextEffectBehavior.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/ObjectSpecifier.h"

namespace Orbel::MotionFramework {

using Foundation::Observable;
using Foundation::Properties;
using Foundation::String;
using geometry::Point;
using geometry::Rectangle;
using geometry::Size;

namespace {

// Makes a new effect at each call: an effect has one container and sits in one slot, so the in and
// out slots cannot share one.
std::shared_ptr<ConfigurableEffect> newFadeEffect()
{
    const auto effect = std::make_shared<ConfigurableEffect>(TextTransitionFadeIdentifier, Properties());
    TextEffectBehavior::initialize(effect);
    return effect;
}

// Times are announced as float seconds, the form the recovery log and undo can store.
boost::any announced(const MediaTime& value)
{
    return value.seconds();
}
// Other values are announced as they are. For a MediaTime the plain overload above wins over this
// template.
template <typename T>
boost::any announced(const T& value)
{
    return value;
}

} // namespace

NewObjectClip::NewObjectClip()
    : m_location(0.5f, 0.5f)
{
    replaceInEffect(newFadeEffect());
    replaceOutEffect(newFadeEffect());
}

NewObjectClip::NewObjectClip(const String& name, const Point& location, const MediaTime& duration,
                             const MediaTime& fadeInTime, const MediaTime& fadeOutTime, float scale)
    : m_name(name)
    , m_location(location)
    , m_duration(duration)
    , m_fade_in_time(fadeInTime)
    , m_fade_out_time(fadeOutTime)
    , m_scale(scale)
{
    replaceInEffect(newFadeEffect());
    replaceOutEffect(newFadeEffect());
}

NewObjectClip::~NewObjectClip()
{
    // The effects are shared and may outlive the clip, so they must not keep pointing at it. Both
    // slots are used without a null test: the constructors fill them, and setInEffect and
    // setOutEffect refuse null.
    m_in_effect->setConfigurableEffectContainer(nullptr);
    m_out_effect->setConfigurableEffectContainer(nullptr);
}

// The path shared by the simple setters. An equal value returns early and announces nothing;
// otherwise the old value is captured first, and the member changes between the two notifications,
// so an observer reads the old value at the first and the new one at the second.
template <typename T>
void NewObjectClip::changeAttribute(T& member, const T& value, const wchar_t* key)
{
    if (member == value)
        return;
    const boost::any oldValue = announced(member);
    beginNotifyChangeAttribute(key, oldValue);
    member = value;
    endNotifyChangeAttribute(key, oldValue, announced(member));
}

void NewObjectClip::setName(const String& name)
{
    changeAttribute(m_name, name, NameKey);
}

void NewObjectClip::setLocation(const Point& location)
{
    changeAttribute(m_location, location, LocationKey);
}

void NewObjectClip::setScale(float scale)
{
    changeAttribute(m_scale, scale, ScaleKey);
}

void NewObjectClip::setRotation(float rotation)
{
    changeAttribute(m_rotation, rotation, RotationKey);
}

void NewObjectClip::setAspectRatio(float aspectRatio)
{
    changeAttribute(m_aspect_ratio, aspectRatio, AspectRatioKey);
}

void NewObjectClip::setFadeInTime(const MediaTime& fadeInTime)
{
    changeAttribute(m_fade_in_time, fadeInTime, FadeInTimeKey);
}

void NewObjectClip::setFadeOutTime(const MediaTime& fadeOutTime)
{
    changeAttribute(m_fade_out_time, fadeOutTime, FadeOutTimeKey);
}

void NewObjectClip::setDuration(const MediaTime& duration)
{
    if (duration == m_duration)
        return;
    // A copy, because the container and the closing notification both need the old value after the
    // member has changed.
    const MediaTime oldDuration = m_duration;
    beginNotifyChangeAttribute(DurationKey, announced(oldDuration));
    m_duration = duration;
    // The container is told after the member has changed and before the change is closed, so it
    // can read the new duration, and observers of the closing notification come after whatever it
    // did in reply. This step is why the setter does not use changeAttribute.
    if (const auto container = clipContainer()) {
        container->containedClipDurationChanged(shared_from_this(), oldDuration, m_duration);
        container->containedClipTimingChanged(shared_from_this());
    }
    endNotifyChangeAttribute(DurationKey, announced(oldDuration), announced(m_duration));
}

// Fills the slot without a notification and without the checks of setInEffect; the constructors
// use it for the first effects.
void NewObjectClip::replaceInEffect(const std::shared_ptr<ConfigurableEffect>& effect)
{
    replaceEffectInSlot(m_in_effect, effect, this);
}

void NewObjectClip::replaceOutEffect(const std::shared_ptr<ConfigurableEffect>& effect)
{
    replaceEffectInSlot(m_out_effect, effect, this);
}

void NewObjectClip::setInEffect(const std::shared_ptr<ConfigurableEffect>& effect)
{
    DoThrowCheck(effect != NULL);
    // Has to come before the owner check: the effect already in the slot has this clip as its
    // container and would fail it.
    if (effect == m_in_effect)
        return;
    DoThrowOwnerCheck(effect->configurableEffectContainer() == nullptr, container);
    changeEffectInSlot(*this, InEffectKey, m_in_effect, effect, this);
}

void NewObjectClip::setOutEffect(const std::shared_ptr<ConfigurableEffect>& effect)
{
    DoThrowCheck(effect != NULL);
    if (effect == m_out_effect)
        return;
    // An effect still sitting in the in slot is refused as well, since it has a container, namely
    // this clip.
    DoThrowOwnerCheck(effect->configurableEffectContainer() == nullptr, container);
    changeEffectInSlot(*this, OutEffectKey, m_out_effect, effect, this);
}

std::shared_ptr<NewCompositedClip> NewObjectClip::objectClipContainer() const
{
    return compositedClipContainer();
}

// For calls that make sense only on a track: a clip outside a composited clip fails the check
// instead of getting a made-up time.
std::shared_ptr<NewCompositedClip> NewObjectClip::requireObjectTrack() const
{
    const auto object_track = objectClipContainer();
    DoThrowCheck(object_track != NULL);
    return object_track;
}

MediaTime NewObjectClip::objectClipStartTime() const
{
    // The track looks clips up by a non-const pointer, hence the cast; the clip itself is not
    // changed here.
    return requireObjectTrack()->startTimeForClip(std::const_pointer_cast<NewClip>(shared_from_this()));
}

MediaTime NewObjectClip::objectClipEndTime() const
{
    return objectClipStartTime() + m_duration;
}

void NewObjectClip::setObjectClipStartTime(const MediaTime& start)
{
    requireObjectTrack()->setStartTimeForClip(shared_from_this(), start);
}

void NewObjectClip::setObjectClipEndTime(const MediaTime& end)
{
    // The start stays and the duration gives way: with a start at 4 s, an end of 10 s sets 6 s.
    // Going through setDuration also tells the container.
    setDuration(end - objectClipStartTime());
}

// Moves one of two points inside the clip, with t counted from its start: 1 is where the fade in
// ends, 2 is where the fade out begins. The moved point wins, and the other fade is shortened when
// the two would overlap. In a 10 s clip with fades of 1 s and 3 s, moving point 1 to 8 s gives
// fades of 8 s and 2 s; moving point 2 to 0.5 s instead gives 0.5 s and 9.5 s. Any other number
// leaves both fades at their present lengths.
void NewObjectClip::setTiming(int which, const MediaTime& t)
{
    const float d = m_duration.seconds();
    float fadeIn = m_fade_in_time.seconds();
    float fadeOut = m_fade_out_time.seconds();
    // A point dragged before the start or past the end stops there, so a fade set from it lies
    // between zero and the duration.
    const float clamped = std::min(d, std::max(0.0f, t.seconds()));
    if (which == 1) {
        fadeIn = clamped;
        if (fadeIn > d - fadeOut)
            fadeOut = d - fadeIn;
    } else if (which == 2) {
        fadeOut = d - clamped;
        if (fadeIn > d - fadeOut)
            fadeIn = d - fadeOut;
    }
    setFadeInTime(MediaTime(fadeIn));
    setFadeOutTime(MediaTime(fadeOut));
}

Rectangle NewObjectClip::calculateFrameForDestinationRect(const Rectangle& destination) const
{
    const Size size = objectSizeForDestinationRect(destination);
    // The location places the clip's centre, not its corner. At (0.5, 0.5) in a 640 by 480
    // destination at zero, a 200 by 100 clip has its centre at (320, 240) and its origin at (220,
    // 190).
    const double centreX = double(m_location.x()) * destination.size.width + destination.origin.x();
    const double centreY = double(m_location.y()) * destination.size.height + destination.origin.y();
    return Rectangle(float(centreX - double(size.width) / 2), float(centreY - double(size.height) / 2), size.width,
                     size.height);
}

bool NewObjectClip::containsPoint(const Point& point, const Rectangle& destination) const
{
    const Rectangle frame = calculateFrameForDestinationRect(destination);
    const double centreX = double(frame.origin.x()) + double(frame.size.width) / 2;
    const double centreY = double(frame.origin.y()) + double(frame.size.height) / 2;
    // Turn the point back by the rotation about the centre and test the upright frame.
    const double radians = -double(m_rotation) * M_PI / 180.0;
    const double dx = double(point.x()) - centreX;
    const double dy = double(point.y()) - centreY;
    // With a rotation of 90 and the centre at zero, the point (0, 10) turns back to (10, 0), which
    // is then tested against the frame as if the clip were not rotated.
    const Point upright(float(centreX + dx * std::cos(radians) - dy * std::sin(radians)),
                        float(centreY + dx * std::sin(radians) + dy * std::cos(radians)));
    return frame.contains1(upright);
}

void NewObjectClip::frameDrawingParametersListForDestinationRect(std::vector<FrameDrawingParameters>& list,
                                                                 const Rectangle& destination,
                                                                 const MediaTime& clipTime) const
{
    // The resting frame is listed at any time, even when the clip is not showing.
    list.push_back({calculateFrameForDestinationRect(destination), 1.0f, m_rotation, Graphics::Color::green()});
    // The duration itself is already outside: a 5 s clip has a second frame at 4.9 s but not at 5
    // s.
    if (clipTime < MEDIA_TIME_ZERO || !(clipTime < m_duration))
        return;
    const ObjectClipAnimation animation = animationForTime(clipTime, destination);
    // Only the offset is worked into the rectangle; the animation's scale and the rotation travel
    // beside it for the drawing code to apply.
    const Rectangle moved(Point(animation.restingFrame.origin.x() + animation.offset.x(),
                                animation.restingFrame.origin.y() + animation.offset.y()),
                          animation.restingFrame.size);
    list.push_back({moved, animation.scale, m_rotation, Graphics::Color(Graphics::Color::green(), 0.5f)});
}

ImageModelPtr NewObjectClip::imageModelForTime(const MediaTime& t, const Size& size, const MotionSessionPtr& session)
{
    // The frame is worked out for a destination at zero with the size of the picture asked for.
    const ObjectClipAnimation animation = animationForTime(t, Rectangle::fromSize(size));
    const ImageModelPtr model = objectImageModelForTime(t, animation, size, session);
    // No picture stays no picture, and a fully opaque one is passed on without an extra alpha
    // step.
    if (!model || animation.alpha >= 1.0f)
        return model;
    return Imaging::ImageModelFactory::instance()->imageModelWithAlpha(model, animation.alpha);
}

void NewObjectClip::calculateEndTime(MediaTime& first, MediaTime& second) const
{
    first = second = m_duration;
}

void NewObjectClip::changeAspectRatio(float aspectRatio)
{
    setAspectRatio(aspectRatio);
}

std::unordered_set<std::shared_ptr<ImageSource>> NewObjectClip::imageSourcesInTimeInterval(const TimeInterval&)
{
    // An object clip names no image sources of its own, whatever the interval.
    return {};
}

std::shared_ptr<TimelineState> NewObjectClip::getTimelineState() const
{
    // Wraps the base class's state instead of replacing it, so that setTimelineState can hand that
    // part back to the base.
    return std::make_shared<ObjectClipTimelineState>(NewClip::getTimelineState(), m_duration, m_fade_in_time,
                                                     m_fade_out_time);
}

void NewObjectClip::setTimelineState(const std::shared_ptr<TimelineState>& state)
{
    const auto objectState = std::dynamic_pointer_cast<ObjectClipTimelineState>(state);
    // A state of another kind is refused before anything has changed.
    DoThrowCheck(objectState != NULL);
    if (objectState->clipState())
        NewClip::setTimelineState(objectState->clipState());
    // Each value goes through its setter, so putting a state back is announced, and the container
    // hears of a changed duration.
    setDuration(objectState->duration());
    setFadeInTime(objectState->fadeInTime());
    setFadeOutTime(objectState->fadeOutTime());
}

std::list<String> NewObjectClip::allAttributeKeys() const
{
    auto keys = NewClip::allAttributeKeys();
    // The same eight keys are handled in valueForKey and setValueForKey; a new attribute has to be
    // added in all three places.
    for (const wchar_t* key :
         {NameKey, LocationKey, DurationKey, AspectRatioKey, FadeInTimeKey, FadeOutTimeKey, ScaleKey, RotationKey})
        keys.push_back(key);
    return keys;
}

std::list<String> NewObjectClip::toOneKeys() const
{
    auto keys = NewClip::toOneKeys();
    keys.push_back(InEffectKey);
    keys.push_back(OutEffectKey);
    return keys;
}

boost::any NewObjectClip::valueForKey(const String& key)
{
    if (key == NameKey)
        return m_name;
    if (key == LocationKey)
        return m_location;
    // Times leave as float seconds, the form setValueForKey turns back into a MediaTime.
    if (key == DurationKey)
        return announced(m_duration);
    if (key == AspectRatioKey)
        return m_aspect_ratio;
    if (key == FadeInTimeKey)
        return announced(m_fade_in_time);
    if (key == FadeOutTimeKey)
        return announced(m_fade_out_time);
    if (key == ScaleKey)
        return m_scale;
    if (key == RotationKey)
        return m_rotation;
    return NewClip::valueForKey(key);
}

void NewObjectClip::setValueForKey(const boost::any& value, const String& key)
{
    // The name and the location must arrive in exactly their own type, or any_cast throws; the
    // numbers go through a looser cast to float.
    if (key == NameKey)
        setName(boost::any_cast<String>(value));
    else if (key == LocationKey)
        setLocation(boost::any_cast<Point>(value));
    else if (key == DurationKey)
        setDuration(MediaTime(Foundation::loose_real_cast<float>(value)));
    else if (key == AspectRatioKey)
        setAspectRatio(Foundation::loose_real_cast<float>(value));
    else if (key == FadeInTimeKey)
        setFadeInTime(MediaTime(Foundation::loose_real_cast<float>(value)));
    else if (key == FadeOutTimeKey)
        setFadeOutTime(MediaTime(Foundation::loose_real_cast<float>(value)));
    else if (key == ScaleKey)
        setScale(Foundation::loose_real_cast<float>(value));
    else if (key == RotationKey)
        setRotation(Foundation::loose_real_cast<float>(value));
    else
        NewClip::setValueForKey(value, key);
}

std::shared_ptr<Observable> NewObjectClip::objectForKey(const String& key)
{
    if (key == InEffectKey)
        return m_in_effect;
    if (key == OutEffectKey)
        return m_out_effect;
    return NewClip::objectForKey(key);
}

void NewObjectClip::setObjectForKey(const std::shared_ptr<Observable>& object, const String& key)
{
    // An object that is not an effect becomes null in the cast and fails the setter's check, so a
    // slot cannot be emptied this way.
    if (key == InEffectKey)
        setInEffect(std::dynamic_pointer_cast<ConfigurableEffect>(object));
    else if (key == OutEffectKey)
        setOutEffect(std::dynamic_pointer_cast<ConfigurableEffect>(object));
    else
        NewClip::setObjectForKey(object, key);
}

std::shared_ptr<Foundation::ObjectSpecifier>
NewObjectClip::objectSpecifierForConfigurableEffect(const std::shared_ptr<ConfigurableEffect>& effect) const
{
    // The effect is found by identity, so one that has since been replaced in its slot is refused
    // rather than given the path of its successor.
    DoThrowCheck(effect == m_in_effect || effect == m_out_effect);
    return std::make_shared<Foundation::PropertySpecifier>(objectSpecifier(),
                                                           effect == m_in_effect ? InEffectKey : OutEffectKey);
}

} // namespace Orbel::MotionFramework
