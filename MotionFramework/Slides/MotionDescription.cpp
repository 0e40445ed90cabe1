/*
 * Converts between a camera move given as zooms and fractions and the actual start and end frames
 * on a picture, in both directions, and makes the values observable, copyable and archivable.
 * largestFrame gives the frame that a zoom of 1 stands for, so both directions share one measure.
 * The setters and key-value access store through change, which announces, while unarchive writes
 * the members directly. realForKey maps keys to the reals for key-value access and the archive.
 */
#include "MotionFramework/Slides/MotionDescription.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "MotionFramework/Slides/SlideEntry.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/ObjectSpecifier.h"
#include "OrbelFoundation/Properties.h"

namespace Orbel::MotionFramework {

using Foundation::String;
using geometry::Rectangle;

namespace {

// The eight reals of a state, in the order of the values.
std::array<float, 8> reals(const MotionDescriptionState& state)
{
    return {state.startZoom, state.startX, state.startY, state.startRotationRadians,
            state.endZoom,   state.endX,   state.endY,   state.endRotationRadians};
}

// The largest frame of the aspect ratio that fits the master frame.
geometry::Size largestFrame(const Rectangle& masterFrame, float aspectRatio)
{
    const float w = masterFrame.size.width;
    const float h = masterFrame.size.height;
    // A frame wider in shape than the master is bound by its width, any other by its height. In a
    // master of 1600 by 1200, a ratio of 16/9 gives 1600 by 900, and a ratio of 1 gives 1200 by
    // 1200.
    if (aspectRatio > w / h)
        return geometry::Size(w, w / aspectRatio);
    return geometry::Size(aspectRatio * h, h);
}

// The place of a frame of the given length inside the master frame's extent, as a fraction in 0..1;
// 0 when the frame is as long as the master frame or longer.
float placeFraction(float offset, float masterLength, float frameLength)
{
    // A frame of length 1120 at offset 240 in a master of 1600 has 480 of room, hence 0.5. The
    // test on room avoids a division by zero, and the clamp pulls a frame that sticks out back to
    // the nearer edge.
    const float room = masterLength - frameLength;
    const float fraction = room > 0 ? offset / room : 0.0f;
    return std::clamp(fraction, 0.0f, 1.0f);
}

} // namespace

bool MotionDescriptionState::isEqual(const MotionDescriptionState& other) const
{
    if (motionType != other.motionType || sameZoom != other.sameZoom)
        return false;
    const auto mine = reals(*this);
    const auto theirs = reals(other);
    // The negated test makes a NaN count as a difference, since every ordering comparison with NaN
    // is false.
    for (std::size_t i = 0; i < mine.size(); ++i)
        if (!(std::fabs(mine[i] - theirs[i]) < 0.0001f))
            return false;
    return true;
}

// The draw also happens for a description about to be read from an archive, so an archive without
// zoom children keeps the direction drawn here.
MotionDescription::MotionDescription()
{
    // rand() scaled by 2^-31, so about half of the new descriptions zoom out.
    if (std::rand() * 4.656613e-10 > 0.5)
        std::swap(m_start_zoom, m_end_zoom);
}

// The bases are built afresh and the owner pointer keeps its null default, so the copy belongs to
// no entry until one adopts it.
MotionDescription::MotionDescription(const std::shared_ptr<const MotionDescription>& other)
    : Observable()
    , Unarchivable()
    , Archivable()
    , m_motion_type(other->m_motion_type)
    , m_start_zoom(other->m_start_zoom)
    , m_start_x(other->m_start_x)
    , m_start_y(other->m_start_y)
    , m_start_rotation(other->m_start_rotation)
    , m_end_zoom(other->m_end_zoom)
    , m_end_x(other->m_end_x)
    , m_end_y(other->m_end_y)
    , m_end_rotation(other->m_end_rotation)
    , m_same_zoom(other->m_same_zoom)
{
}

MotionDescription::~MotionDescription() = default;

// The old value is copied first because both notifications need it and member is overwritten
// between them.
template <typename T>
void MotionDescription::change(T& member, T value, const String& key)
{
    const T old_value = member;
    beginNotifyChangeAttribute(key, old_value);
    member = value;
    endNotifyChangeAttribute(key, old_value, value);
}

void MotionDescription::setMotionType(unsigned int motionType)
{
    change(m_motion_type, motionType, MotionTypeKey);
}

void MotionDescription::setStartZoom(float zoom)
{
    change(m_start_zoom, zoom, StartZoomKey);
}

void MotionDescription::setStartX(float x)
{
    change(m_start_x, x, StartXKey);
}

void MotionDescription::setStartY(float y)
{
    change(m_start_y, y, StartYKey);
}

void MotionDescription::setStartRotationInRadians(float radians)
{
    change(m_start_rotation, radians, StartRotationKey);
}

void MotionDescription::setEndZoom(float zoom)
{
    change(m_end_zoom, zoom, EndZoomKey);
}

void MotionDescription::setEndX(float x)
{
    change(m_end_x, x, EndXKey);
}

void MotionDescription::setEndY(float y)
{
    change(m_end_y, y, EndYKey);
}

void MotionDescription::setEndRotationInRadians(float radians)
{
    change(m_end_rotation, radians, EndRotationKey);
}

void MotionDescription::setSameZoom(bool sameZoom)
{
    // The flag is stored and announced alone; it neither aligns the two zooms nor enters the frame
    // calculation.
    change(m_same_zoom, sameZoom, SameZoomKey);
}

void MotionDescription::calculateFramesWithMasterFrame(const Rectangle& masterFrame, float aspectRatio,
                                                       Rectangle& startFrame, Rectangle& endFrame) const
{
    const geometry::Size largest = largestFrame(masterFrame, aspectRatio);
    // A fraction applies to the room left over, so 0 puts the frame at the master's origin and 1
    // against the opposite edge. In a 1600 by 1200 master at (0, 0) with ratio 16/9, zoom 0.7 and
    // fractions 0.5 give a frame of 1120 by 630 at (480 * 0.5, 570 * 0.5) = (240, 285).
    const auto frame = [&](float zoom, float x, float y) {
        const float width = largest.width * zoom;
        const float height = largest.height * zoom;
        return Rectangle((masterFrame.size.width - width) * x + masterFrame.origin.x(),
                         (masterFrame.size.height - height) * y + masterFrame.origin.y(), width, height);
    };
    startFrame = frame(m_start_zoom, m_start_x, m_start_y);
    endFrame = frame(m_end_zoom, m_end_x, m_end_y);
}

void MotionDescription::setEndFrom(const Rectangle& masterFrame, float aspectRatio, const Rectangle& frame, bool start)
{
    const geometry::Size largest = largestFrame(masterFrame, aspectRatio);
    const float x = placeFraction(frame.origin.x() - masterFrame.origin.x(), masterFrame.size.width, frame.size.width);
    const float y =
        placeFraction(frame.origin.y() - masterFrame.origin.y(), masterFrame.size.height, frame.size.height);
    // The zoom comes from the width alone, such as 1120 / 1600 = 0.7. The frame's height enters y
    // only, so a frame of another shape than aspectRatio is not given back exactly by
    // calculateFramesWithMasterFrame.
    const float zoom = frame.size.width / largest.width;
    if (start) {
        setStartX(x);
        setStartY(y);
        setStartZoom(zoom);
    } else {
        setEndX(x);
        setEndY(y);
        setEndZoom(zoom);
    }
}

void MotionDescription::setStartFrame(const Rectangle& masterFrame, float aspectRatio, const Rectangle& frame)
{
    setEndFrom(masterFrame, aspectRatio, frame, true);
}

void MotionDescription::setEndFrame(const Rectangle& masterFrame, float aspectRatio, const Rectangle& frame)
{
    setEndFrom(masterFrame, aspectRatio, frame, false);
}

std::shared_ptr<MotionDescriptionState> MotionDescription::getState() const
{
    auto state = std::make_shared<MotionDescriptionState>();
    state->motionType = m_motion_type;
    state->startZoom = m_start_zoom;
    state->startX = m_start_x;
    state->startY = m_start_y;
    state->startRotationRadians = m_start_rotation;
    state->endZoom = m_end_zoom;
    state->endX = m_end_x;
    state->endY = m_end_y;
    state->endRotationRadians = m_end_rotation;
    state->sameZoom = m_same_zoom;
    return state;
}

void MotionDescription::setState(const std::shared_ptr<const MotionDescriptionState>& state)
{
    // Checked before the first setter, so a null state changes nothing. After that each value is
    // announced as its own change, and until the last one the description can hold a mix of old
    // and new values.
    DoThrowCheck(state != NULL);
    setMotionType(state->motionType);
    setStartZoom(state->startZoom);
    setStartX(state->startX);
    setStartY(state->startY);
    setStartRotationInRadians(state->startRotationRadians);
    setEndZoom(state->endZoom);
    setEndX(state->endX);
    setEndY(state->endY);
    setEndRotationInRadians(state->endRotationRadians);
    setSameZoom(state->sameZoom);
}

std::list<String> MotionDescription::allAttributeKeys() const
{
    auto keys = Observable::allAttributeKeys();
    keys.insert(keys.end(),
                {MotionTypeKey, StartZoomKey, StartXKey, StartYKey, StartRotationKey, EndZoomKey, EndXKey, EndYKey,
                 EndRotationKey, SameZoomKey});
    return keys;
}

// Writing through the pointer announces nothing, so setValueForKey passes it to change. A new real
// needs a place here and also in reals, the copy constructor, getState, setState, allAttributeKeys
// and both archive lists.
float* MotionDescription::realForKey(const String& key)
{
    if (key == StartZoomKey)
        return &m_start_zoom;
    if (key == StartXKey)
        return &m_start_x;
    if (key == StartYKey)
        return &m_start_y;
    if (key == StartRotationKey)
        return &m_start_rotation;
    if (key == EndZoomKey)
        return &m_end_zoom;
    if (key == EndXKey)
        return &m_end_x;
    if (key == EndYKey)
        return &m_end_y;
    if (key == EndRotationKey)
        return &m_end_rotation;
    return nullptr;
}

boost::any MotionDescription::valueForKey(const String& key)
{
    if (key == MotionTypeKey)
        return m_motion_type;
    if (key == SameZoomKey)
        return m_same_zoom;
    if (const float* real = realForKey(key))
        return *real;
    return Observable::valueForKey(key);
}

void MotionDescription::setValueForKey(const boost::any& value, const String& key)
{
    // The motion type must be held as exactly unsigned int and the flag as exactly bool: any_cast
    // does not convert, so a plain int throws and nothing changes. The reals go through
    // loose_real_cast instead.
    if (key == MotionTypeKey)
        setMotionType(boost::any_cast<unsigned int>(value));
    else if (key == SameZoomKey)
        setSameZoom(boost::any_cast<bool>(value));
    else if (float* real = realForKey(key))
        change(*real, Foundation::loose_real_cast<float>(value), key);
    else
        Observable::setValueForKey(value, key);
}

std::shared_ptr<Foundation::ObjectSpecifier> MotionDescription::objectSpecifier() const
{
    // A copy not yet adopted, or a description whose entry has gone, has no entry here and gives
    // null.
    const auto owner = m_slide_entry ? m_slide_entry->objectSpecifier() : nullptr;
    if (!owner)
        return nullptr;
    return std::make_shared<Foundation::PropertySpecifier>(owner, SlideEntry::MotionDescriptionKey);
}

void MotionDescription::archive(const boost::shared_ptr<Foundation::ArchiverNode>& node, String& typeName)
{
    node->addChildValue<unsigned int>(MotionTypeKey, m_motion_type);
    // Each key listed must be known to realForKey, as its result is dereferenced without a test.
    for (const wchar_t* key :
         {StartZoomKey, StartXKey, StartYKey, StartRotationKey, EndZoomKey, EndXKey, EndYKey, EndRotationKey})
        node->addChildValue<float>(key, *realForKey(key));
    node->addChildValue<bool>(SameZoomKey, m_same_zoom);
    typeName = ArchiveNames::Slides::MotionDescriptionType;
}

void MotionDescription::unarchive(const boost::shared_ptr<Foundation::UnarchiverNode>& node)
{
    node->readChildValue(MotionTypeKey, m_motion_type);
    for (const wchar_t* key :
         {StartZoomKey, StartXKey, StartYKey, StartRotationKey, EndZoomKey, EndXKey, EndYKey, EndRotationKey})
        node->readChildValue(key, *realForKey(key));
    node->readChildValue(SameZoomKey, m_same_zoom);
}

} // namespace Orbel::MotionFramework
