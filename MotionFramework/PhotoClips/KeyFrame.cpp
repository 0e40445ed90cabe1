/*
 * Holds the state of one stop of a motion path and turns each observed change into a pair of
 * notifications. The setters pass through changeAttribute, which compares, announces, stores and,
 * for timing values, lets the holding path recompute its total before the closing announcement.
 * Construction, initialize and unarchive write the members directly, so neither observers nor the
 * path hear of them. Key-value coding and the timeline state go back through the setters, so undo
 * and timeline drags behave like ordinary edits. The path is held weakly, and the cached thumbnail
 * is dropped when the frame or the rotation changes.
 */
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/Core/ReadValueRepair.h"

#include "MotionFramework/Core/ArchiveNames.h"
#include "MotionFramework/PhotoClips/KeyFrameContainer.h"
#include "MotionFramework/PhotoClips/KeyFrameTimelineState.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/GeometryArchiving.h"
#include "OrbelFoundation/ObjectSpecifier.h"
#include "OrbelFoundation/Properties.h"

#include <boost/math/constants/constants.hpp>

#include <cmath>

namespace Orbel::MotionFramework {

using Foundation::String;
using geometry::Point;
using geometry::Rectangle;

namespace Names = ArchiveNames::PhotoClips;

namespace {

// Key-value coding keys.
const wchar_t IsMotionEndpointKey[] = L"isMotionEndpoint";
const wchar_t HoldDurationKey[] = L"holdDuration";
const wchar_t MotionDurationKey[] = L"motionDuration";
const wchar_t EaseInEnabledKey[] = L"easeInEnabled";
const wchar_t EaseInKey[] = L"easeIn";
const wchar_t EaseOutEnabledKey[] = L"easeOutEnabled";
const wchar_t EaseOutKey[] = L"easeOut";
const wchar_t FrameRectangleKey[] = L"frameRectangle";
const wchar_t IsStraightKey[] = L"isStraight";
const wchar_t ControlInKey[] = L"controlIn";
const wchar_t ControlOutKey[] = L"controlOut";
const wchar_t IsSmoothKey[] = L"isSmooth";
const wchar_t TotalRotationKey[] = L"totalRotation";

// Values a damaged file is repaired with.
const float RepairedHoldSeconds = 1.0f;
const float RepairedMotionSeconds = 5.0f;
// Both eases repeat the members' initial values in the header, so a non-finite ease in a file
// reads as if it had been absent.
const float DefaultEaseIn = 0.2f;
const float DefaultEaseOut = 0.8f;

// Times are announced as float seconds, the form the recovery log and undo can store.
boost::any announced(const MediaTime& value)
{
    return value.seconds();
}
// Durations pick the MediaTime overload above, since a non-template wins an equal match; other
// attributes go into the any with their own type.
template <typename T>
boost::any announced(const T& value)
{
    return value;
}

bool isFinite(const Point& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// One bad component is enough to reject the whole rectangle.
bool isFinite(const Rectangle& r)
{
    return isFinite(r.origin) && std::isfinite(r.size.width) && std::isfinite(r.size.height);
}

// The handle opposite `handle` with the given length.
Point opposite(const Point& handle, double length)
{
    // Adding pi turns the direction by half a circle: the handle (3, 4) with length 10 gives about
    // (-6, -8). A handle of (0, 0) has no direction; atan2 then yields 0, and the result lies on
    // the negative x side.
    const double angle = std::atan2(double(handle.y()), double(handle.x())) + boost::math::double_constants::pi;
    return Point(float(length * std::cos(angle)), float(length * std::sin(angle)));
}

double lengthOf(const Point& p)
{
    return std::hypot(double(p.x()), double(p.y()));
}

} // namespace

KeyFrame::KeyFrame() = default;

KeyFrame::KeyFrame(bool isMotionEndpoint, MediaTime holdDuration, MediaTime motionDuration, bool easeInEnabled,
                   float easeIn, bool easeOutEnabled, float easeOut, const Rectangle& frame, bool isStraight,
                   const Point& controlIn, const Point& controlOut, bool isSmooth, float totalRotation)
{
    initialize(isMotionEndpoint, holdDuration, motionDuration, easeInEnabled, easeIn, easeOutEnabled, easeOut, frame,
               isStraight, controlIn, controlOut, isSmooth, totalRotation);
}

// The other key frame must not be null. Its container and thumbnail are left behind, so the copy
// can be put into another path at once.
KeyFrame::KeyFrame(const std::shared_ptr<const KeyFrame>& other)
{
    initialize(other->m_is_motion_endpoint, other->m_hold_duration, other->m_motion_duration, other->m_ease_in_enabled,
               other->m_ease_in, other->m_ease_out_enabled, other->m_ease_out, other->m_frame, other->m_is_straight,
               other->m_control_in, other->m_control_out, other->m_is_smooth, other->m_total_rotation);
}

KeyFrame::~KeyFrame() = default;

// Because the container is not told, a path that already holds this key frame would keep its
// cached total duration. Use the setters once the key frame is in a path.
void KeyFrame::initialize(bool isMotionEndpoint, MediaTime holdDuration, MediaTime motionDuration, bool easeInEnabled,
                          float easeIn, bool easeOutEnabled, float easeOut, const Rectangle& frame, bool isStraight,
                          const Point& controlIn, const Point& controlOut, bool isSmooth, float totalRotation)
{
    m_is_motion_endpoint = isMotionEndpoint;
    m_hold_duration = holdDuration;
    m_motion_duration = motionDuration;
    m_ease_in_enabled = easeInEnabled;
    m_ease_in = easeIn;
    m_ease_out_enabled = easeOutEnabled;
    m_ease_out = easeOut;
    m_frame = frame;
    m_is_straight = isStraight;
    m_control_in = controlIn;
    m_control_out = controlOut;
    m_is_smooth = isSmooth;
    m_total_rotation = totalRotation;
    // The picture belongs to the former frame and rotation.
    m_cached_thumbnail.reset();
}

// Each attribute that differs sends its own announcements, and each differing timing value makes
// its own report to the container. This key frame stays in its own container.
void KeyFrame::copyFromKeyFrame(const std::shared_ptr<const KeyFrame>& other)
{
    setIsMotionEndpoint(other->m_is_motion_endpoint);
    setHoldDuration(other->m_hold_duration);
    setMotionDuration(other->m_motion_duration);
    setEaseInEnabled(other->m_ease_in_enabled);
    setEaseIn(other->m_ease_in);
    setEaseOutEnabled(other->m_ease_out_enabled);
    setEaseOut(other->m_ease_out);
    setFrameRectangle(other->m_frame);
    setIsStraight(other->m_is_straight);
    // The one-argument handle setters are needed here: the two-argument forms would turn the
    // opposite handle on a smooth key frame and lose the copied shape.
    setControlIn(other->m_control_in);
    setControlOut(other->m_control_out);
    // Stored directly, because setIsSmoothAndModifyControlPointsIfDifferent would overwrite the
    // outgoing handle that was just copied.
    changeAttribute(m_is_smooth, other->m_is_smooth, IsSmoothKey);
    setTotalRotation(other->m_total_rotation);
}

std::shared_ptr<KeyFrame> KeyFrame::unarchiveKeyFrame(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    auto keyFrame = std::make_shared<KeyFrame>();
    keyFrame->unarchive(node);
    return keyFrame;
}

void KeyFrame::unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    node->readChildValue(Names::IsMotionEndpoint, m_is_motion_endpoint);
    // One variable serves both durations. It is used only after a read that reports success, so a
    // missing hold or motion keeps the member's value and never picks up the other's.
    float seconds = 0;
    if (node->readChildValue(Names::HoldDuration, seconds))
        m_hold_duration = ReadValueRepair::repairedSeconds(seconds, RepairedHoldSeconds);
    if (node->readChildValue(Names::MotionDuration, seconds))
        m_motion_duration = ReadValueRepair::repairedSeconds(seconds, RepairedMotionSeconds);
    node->readChildValue(Names::EaseInEnabled, m_ease_in_enabled);
    // The value lands in the member first and is replaced only if it is NaN or infinite. Finite
    // eases outside 0 to 1 are kept as read.
    if (node->readChildValue(Names::EaseIn, m_ease_in) && !std::isfinite(m_ease_in))
        m_ease_in = DefaultEaseIn;
    node->readChildValue(Names::EaseOutEnabled, m_ease_out_enabled);
    if (node->readChildValue(Names::EaseOut, m_ease_out) && !std::isfinite(m_ease_out))
        m_ease_out = DefaultEaseOut;
    // A non-finite number must not stay in a member: NaN differs even from itself, so
    // changeAttribute would see a change each time the same value was set.
    if (node->readChildValue(Names::Frame, m_frame) && !isFinite(m_frame))
        m_frame = Rectangle();
    node->readChildValue(Names::IsStraight, m_is_straight);
    if (node->readChildValue(Names::ControlIn, m_control_in) && !isFinite(m_control_in))
        m_control_in = Point();
    if (node->readChildValue(Names::ControlOut, m_control_out) && !isFinite(m_control_out))
        m_control_out = Point();
    node->readChildValue(Names::IsSmooth, m_is_smooth);
    if (node->readChildValue(Names::TotalRotation, m_total_rotation) && !std::isfinite(m_total_rotation))
        m_total_rotation = 0.0f;
    m_cached_thumbnail.reset();
}

// The child names and value types mirror unarchive, so a change to one needs the same change in
// the other. Durations are written as float seconds; the container and the thumbnail are not
// written.
void KeyFrame::archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, String& typeName)
{
    typeName = Names::KeyFrameType;
    node->addChildValue<bool>(Names::IsMotionEndpoint, m_is_motion_endpoint);
    node->addChildValue<float>(Names::HoldDuration, m_hold_duration.seconds());
    node->addChildValue<float>(Names::MotionDuration, m_motion_duration.seconds());
    node->addChildValue<bool>(Names::EaseInEnabled, m_ease_in_enabled);
    node->addChildValue<float>(Names::EaseIn, m_ease_in);
    node->addChildValue<bool>(Names::EaseOutEnabled, m_ease_out_enabled);
    node->addChildValue<float>(Names::EaseOut, m_ease_out);
    node->addChildValue<Rectangle>(Names::Frame, m_frame);
    node->addChildValue<bool>(Names::IsStraight, m_is_straight);
    node->addChildValue<Point>(Names::ControlIn, m_control_in);
    node->addChildValue<Point>(Names::ControlOut, m_control_out);
    node->addChildValue<bool>(Names::IsSmooth, m_is_smooth);
    node->addChildValue<float>(Names::TotalRotation, m_total_rotation);
}

float KeyFrame::rotation() const
{
    // fmod keeps the sign of its first argument, so negative turns need one more circle: 725 gives
    // 5, while -90 stays -90 and becomes 270 below.
    float angle = std::fmod(m_total_rotation, 360.0f);
    if (angle < 0)
        angle += 360.0f;
    // A tiny negative angle rounds up to 360 itself.
    return angle >= 360.0f ? 0.0f : angle;
}

// The order matters: the old value and old total are taken first, the container hears of the
// change once the member holds the new value, and the closing announcement comes last, when the
// path's total is already up to date.
template <typename T>
void KeyFrame::changeAttribute(T& member, const T& value, const wchar_t* key, bool isTiming)
{
    if (member == value)
        return;
    const boost::any oldValue = announced(member);
    beginNotifyChangeAttribute(key, oldValue);
    // The strong pointer keeps the path alive until the report is done. For non-timing attributes
    // the container is not looked up at all.
    const auto container = isTiming ? keyFrameContainer() : nullptr;
    // This must be read before the store below, since afterwards the old total can no longer be
    // worked out.
    const MediaTime oldTotal = container ? container->totalDuration() : MEDIA_TIME_ZERO;
    member = value;
    if (container)
        container->keyFrameTimingChanged(oldTotal);
    endNotifyChangeAttribute(key, oldValue, announced(member));
}

void KeyFrame::setIsMotionEndpoint(bool isMotionEndpoint)
{
    // Counts as timing because the flag decides whether this key frame's hold and motion enter the
    // path's total.
    changeAttribute(m_is_motion_endpoint, isMotionEndpoint, IsMotionEndpointKey, true);
}

void KeyFrame::setHoldDuration(MediaTime holdDuration)
{
    changeAttribute(m_hold_duration, holdDuration, HoldDurationKey, true);
}

void KeyFrame::setMotionDuration(MediaTime motionDuration)
{
    changeAttribute(m_motion_duration, motionDuration, MotionDurationKey, true);
}

void KeyFrame::setEaseInEnabled(bool easeInEnabled)
{
    // The eases only reshape progress within the motion and leave its length alone, so the
    // container gets no report.
    changeAttribute(m_ease_in_enabled, easeInEnabled, EaseInEnabledKey);
}

void KeyFrame::setEaseIn(float easeIn)
{
    changeAttribute(m_ease_in, easeIn, EaseInKey);
}

void KeyFrame::setEaseOutEnabled(bool easeOutEnabled)
{
    changeAttribute(m_ease_out_enabled, easeOutEnabled, EaseOutEnabledKey);
}

void KeyFrame::setEaseOut(float easeOut)
{
    changeAttribute(m_ease_out, easeOut, EaseOutKey);
}

void KeyFrame::setEaseInEnabled(bool easeInEnabled, float easeIn, bool easeOutEnabled, float easeOut, bool easeInWins)
{
    // The values are compared as passed, before the limits below are applied.
    if (easeInEnabled == m_ease_in_enabled && easeIn == m_ease_in && easeOutEnabled == m_ease_out_enabled
        && easeOut == m_ease_out)
        return;
    easeIn = std::max(easeIn, 0.0f);
    easeOut = std::min(easeOut, 1.0f);
    if (easeIn > easeOut) {
        // With an ease in of 0.7 and an ease out of 0.4, both become 0.7 if the ease in wins,
        // otherwise both become 0.4.
        if (easeInWins)
            easeOut = easeIn;
        else
            easeIn = easeOut;
    }
    // The four values are announced one by one, so an observer can see a mix of old and new ones
    // until the last call returns.
    setEaseInEnabled(easeInEnabled);
    setEaseIn(easeIn);
    setEaseOutEnabled(easeOutEnabled);
    setEaseOut(easeOut);
}

void KeyFrame::setFrameRectangle(const Rectangle& frame)
{
    // changeAttribute does not say whether it changed anything, so equality is tested here too;
    // otherwise setting the same frame would throw away a valid thumbnail.
    if (frame == m_frame)
        return;
    changeAttribute(m_frame, frame, FrameRectangleKey);
    releaseCachedThumbnail();
}

void KeyFrame::setTotalRotation(float totalRotation)
{
    // The unreduced angles are compared, so going from 0 to 360 degrees is a change although
    // rotation() returns 0 for both.
    if (totalRotation == m_total_rotation)
        return;
    changeAttribute(m_total_rotation, totalRotation, TotalRotationKey);
    releaseCachedThumbnail();
}

void KeyFrame::setIsStraight(bool isStraight)
{
    changeAttribute(m_is_straight, isStraight, IsStraightKey);
}

void KeyFrame::setControlIn(const Point& controlIn)
{
    // Moves this handle alone, even on a smooth key frame; the form with sameLength is the one
    // that keeps the two aligned.
    changeAttribute(m_control_in, controlIn, ControlInKey);
}

void KeyFrame::setControlOut(const Point& controlOut)
{
    changeAttribute(m_control_out, controlOut, ControlOutKey);
}

void KeyFrame::setControlIn(const Point& controlIn, bool sameLength)
{
    setControlIn(controlIn);
    // With an outgoing handle of length 10, setting (3, 4) gives about (-3, -4) when sameLength is
    // true and (-6, -8) when it is false. The one-argument setter is called so that the two
    // handles do not adjust each other in turn.
    if (m_is_smooth)
        setControlOut(opposite(controlIn, sameLength ? lengthOf(controlIn) : lengthOf(m_control_out)));
}

void KeyFrame::setControlOut(const Point& controlOut, bool sameLength)
{
    setControlOut(controlOut);
    if (m_is_smooth)
        setControlIn(opposite(controlOut, sameLength ? lengthOf(controlOut) : lengthOf(m_control_in)));
}

void KeyFrame::setControlInOrOut(bool isIn, const Point& point, bool sameLength)
{
    // Setting a handle to its present value leaves the opposite one untouched as well, even if the
    // two are not aligned.
    if (point == (isIn ? m_control_in : m_control_out))
        return;
    if (isIn)
        setControlIn(point, sameLength);
    else
        setControlOut(point, sameLength);
}

void KeyFrame::setIsSmoothAndModifyControlPointsIfDifferent(bool isSmooth)
{
    if (isSmooth == m_is_smooth)
        return;
    changeAttribute(m_is_smooth, isSmooth, IsSmoothKey);
    // The incoming handle stays and the outgoing one becomes its mirror image, length included:
    // (3, 4) gives (-3, -4). This happens whether the flag goes on or off.
    setControlOut(Point(-m_control_in.x(), -m_control_in.y()));
}

// Takes no notice of the enabled flags; it sees only the two numbers. Pass 0 and 1 for a linear
// motion.
float KeyFrame::accelForParam(float param, float easeIn, float easeOut)
{
    double a = easeIn;
    double b = easeOut;
    const double t = param;
    // Eases this close to the ends count as none. The snap also keeps the divisions below away
    // from tiny denominators.
    if (a < 0.0001)
        a = 0;
    if (b > 0.9999)
        b = 1;
    // The eased progress; named p because the failed check shows this name.
    double p = t;
    // Without any easing, or with ends that cross or leave 0 to 1, the progress stays linear.
    if (!((a == 0 && b == 1) || a > b || a < 0 || a > 1 || b < 0 || b > 1)) {
        // A trapezoid speed profile of area 1: accelerate until a, constant speed v, decelerate from b.
        // Only stretches that exist are used, so no branch divides by 0 just outside [0, 1].
        const double v = 2.0 / (1.0 + b - a);
        // With a = 0.2 and b = 0.8, v is 1.25: t = 0.1 gives 0.03125, t = 0.5 gives 0.5 and t =
        // 0.9 gives 0.96875. The pieces meet at a and b, for instance at 0.875 for t = 0.8.
        if (a > 0 && t < a)
            p = v * t * t / (2.0 * a);
        else if (b < 1 && t > b)
            p = 1.0 - v * (1.0 - t) * (1.0 - t) / (2.0 * (1.0 - b));
        else
            p = v * a / 2.0 + v * (t - a);
    }
    // The check's text is the expression as written: keep its spacing.
    // clang-format off
    DoThrowCheck(p >= 0-1E-4 && p <= 1+1E-4);
    // clang-format on
    return float(p);
}

std::shared_ptr<KeyFrameContainer> KeyFrame::keyFrameContainer() const
{
    return m_motion_path.lock();
}

void KeyFrame::setKeyFrameContainer(const std::shared_ptr<KeyFrameContainer>& container)
{
    // Even the same container is refused while it is alive, which keeps a key frame from being
    // listed twice in one path. To move a key frame, clear its container with null first.
    DoThrowOwnerCheck(!container || m_motion_path.expired(), motion_path);
    m_motion_path = container;
}

// Const because the picture is derived data and not an observed attribute; storing it sends no
// notification.
void KeyFrame::setCachedThumbnail(const boost::shared_ptr<Imaging::ImageModel>& thumbnail) const
{
    m_cached_thumbnail = thumbnail;
}

void KeyFrame::releaseCachedThumbnail() const
{
    m_cached_thumbnail.reset();
}

// Takes a snapshot of the seven timing and ease values only; frame, handles, smoothness and
// rotation are not part of it.
std::shared_ptr<TimelineState> KeyFrame::getTimelineState() const
{
    auto state = std::make_shared<KeyFrameTimelineState>();
    state->isMotionEndpoint = m_is_motion_endpoint;
    state->holdDuration = m_hold_duration;
    state->motionDuration = m_motion_duration;
    state->easeInEnabled = m_ease_in_enabled;
    state->easeIn = m_ease_in;
    state->easeOutEnabled = m_ease_out_enabled;
    state->easeOut = m_ease_out;
    return state;
}

void KeyFrame::setTimelineState(const std::shared_ptr<TimelineState>& state)
{
    const auto keyFrameState = std::dynamic_pointer_cast<KeyFrameTimelineState>(state);
    // A null state or one of another kind fails here, before any setter has run, so the key frame
    // is still unchanged.
    DoThrowCheck(keyFrameState != NULL);
    setIsMotionEndpoint(keyFrameState->isMotionEndpoint);
    setHoldDuration(keyFrameState->holdDuration);
    setMotionDuration(keyFrameState->motionDuration);
    setEaseInEnabled(keyFrameState->easeInEnabled);
    // The single ease setters do not clamp, so the saved values come back exactly.
    setEaseIn(keyFrameState->easeIn);
    setEaseOutEnabled(keyFrameState->easeOutEnabled);
    setEaseOut(keyFrameState->easeOut);
}

std::list<String> KeyFrame::allAttributeKeys() const
{
    std::list<String> keys = Observable::allAttributeKeys();
    // A key added here also needs its branch in valueForKey and setValueForKey; keys without one
    // go to Observable.
    for (const wchar_t* key :
         {IsMotionEndpointKey, HoldDurationKey, MotionDurationKey, EaseInEnabledKey, EaseInKey, EaseOutEnabledKey,
          EaseOutKey, FrameRectangleKey, IsStraightKey, ControlInKey, ControlOutKey, IsSmoothKey, TotalRotationKey})
        keys.push_back(key);
    return keys;
}

boost::any KeyFrame::valueForKey(const String& key)
{
    if (key == IsMotionEndpointKey)
        return m_is_motion_endpoint;
    // Durations leave as float seconds, the same form setValueForKey takes and the notifications
    // carry.
    if (key == HoldDurationKey)
        return announced(m_hold_duration);
    if (key == MotionDurationKey)
        return announced(m_motion_duration);
    if (key == EaseInEnabledKey)
        return m_ease_in_enabled;
    if (key == EaseInKey)
        return m_ease_in;
    if (key == EaseOutEnabledKey)
        return m_ease_out_enabled;
    if (key == EaseOutKey)
        return m_ease_out;
    if (key == FrameRectangleKey)
        return m_frame;
    if (key == IsStraightKey)
        return m_is_straight;
    if (key == ControlInKey)
        return m_control_in;
    if (key == ControlOutKey)
        return m_control_out;
    if (key == IsSmoothKey)
        return m_is_smooth;
    if (key == TotalRotationKey)
        return m_total_rotation;
    return Observable::valueForKey(key);
}

void KeyFrame::setValueForKey(const boost::any& value, const String& key)
{
    using Foundation::loose_real_cast;
    // Bools, points and rectangles must arrive with exactly that type, or any_cast throws. Handles
    // and smoothness are set one at a time, without adjusting each other, so that restoring one
    // stored value does not disturb the rest.
    if (key == IsMotionEndpointKey)
        setIsMotionEndpoint(boost::any_cast<bool>(value));
    else if (key == HoldDurationKey)
        setHoldDuration(MediaTime(loose_real_cast<float>(value)));
    else if (key == MotionDurationKey)
        setMotionDuration(MediaTime(loose_real_cast<float>(value)));
    else if (key == EaseInEnabledKey)
        setEaseInEnabled(boost::any_cast<bool>(value));
    else if (key == EaseInKey)
        setEaseIn(loose_real_cast<float>(value));
    else if (key == EaseOutEnabledKey)
        setEaseOutEnabled(boost::any_cast<bool>(value));
    else if (key == EaseOutKey)
        setEaseOut(loose_real_cast<float>(value));
    else if (key == FrameRectangleKey)
        setFrameRectangle(boost::any_cast<Rectangle>(value));
    else if (key == IsStraightKey)
        setIsStraight(boost::any_cast<bool>(value));
    else if (key == ControlInKey)
        setControlIn(boost::any_cast<Point>(value));
    else if (key == ControlOutKey)
        setControlOut(boost::any_cast<Point>(value));
    else if (key == IsSmoothKey)
        changeAttribute(m_is_smooth, boost::any_cast<bool>(value), IsSmoothKey);
    else if (key == TotalRotationKey)
        setTotalRotation(loose_real_cast<float>(value));
    else
        Observable::setValueForKey(value, key);
}

std::shared_ptr<Foundation::ObjectSpecifier> KeyFrame::objectSpecifier() const
{
    const auto container = keyFrameContainer();
    return container ? container->objectSpecifierForKeyFrame(*this) : nullptr;
}

} // namespace Orbel::MotionFramework
