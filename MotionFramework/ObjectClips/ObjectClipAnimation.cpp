// The in and out effects of an object clip at a clip time: the one place their animation is worked out.
#include "MotionFramework/ObjectClips/ObjectClip.h"

#include <algorithm>

#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/TextEffectBehavior.h"
#include "OrbelFoundation/Properties.h"

namespace Orbel::MotionFramework {

using Foundation::String;
using geometry::Point;
using geometry::Rectangle;

namespace {

float maxX(const Rectangle& r)
{
    return r.origin.x() + r.size.width;
}
float maxY(const Rectangle& r)
{
    return r.origin.y() + r.size.height;
}

// The displacement that carries the frame just outside the destination: on the side the object enters
// from for the in phase, through the opposite side for the out phase.
Point moveVector(int side, bool inPhase, const Rectangle& frame, const Rectangle& destination)
{
    // Y points up, so the top edge is origin plus height. For a destination spanning x 0 to 100
    // and a frame spanning 40 to 60, throughLeft is 0 - 60 = -60, which puts the frame's right
    // edge at 0, and throughRight is 100 - 40 = 60, which puts its left edge at 100.
    const Point throughLeft(destination.origin.x() - maxX(frame), 0);
    const Point throughRight(maxX(destination) - frame.origin.x(), 0);
    const Point throughTop(0, maxY(destination) - frame.origin.y());
    const Point throughBottom(0, destination.origin.y() - maxY(frame));
    switch (side) {
    case 1:
        return inPhase ? throughLeft : throughRight;
    case 2:
        return inPhase ? throughRight : throughLeft;
    case 4:
        return inPhase ? throughBottom : throughTop;
    default:
        return inPhase ? throughTop : throughBottom;
    }
}

// The Move side as stored; a value of another type (a damaged document) reads as the default.
int sideDirection(const ConfigurableEffect& effect)
{
    const boost::any value = effect.parameterForKey(TextTransitionSideDirectionKey);
    const std::type_info& type = value.type();
    // The type is tested first because the value may be stored as a real or as an integer. An
    // empty value matches none of the tests and reaches the default; a real loses its fraction, so
    // 2.7 selects side 2.
    if (type == typeid(float) || type == typeid(double))
        return int(Foundation::loose_real_cast<double>(value));
    if (type == typeid(char) || type == typeid(int) || type == typeid(unsigned int) || type == typeid(long)
        || type == typeid(unsigned long))
        return Foundation::loose_int_cast<int>(value);
    return DefaultTextTransitionSideDirection;
}

// Half of the lost width and height goes to each side, so the centre stays put: x 40 and width 20
// at factor 0.5 become x 45 and width 10. Factor 0 gives an empty rectangle at the centre.
Rectangle scaledAboutCentre(const Rectangle& frame, float factor)
{
    const float width = frame.size.width * factor;
    const float height = frame.size.height * factor;
    return Rectangle(frame.origin.x() + (frame.size.width - width) / 2,
                     frame.origin.y() + (frame.size.height - height) / 2, width, height);
}

} // namespace

ObjectClipAnimation NewObjectClip::animationForTime(const MediaTime& clipTime, const Rectangle& destination) const
{
    ObjectClipAnimation animation;
    animation.restingFrame = calculateFrameForDestinationRect(destination);
    animation.frame = animation.restingFrame;

    const float t = clipTime.seconds();
    // A duration below zero counts as zero, because std::clamp needs an upper bound that is not
    // below the lower one.
    const float d = std::max(m_duration.seconds(), 0.0f);
    // The fade-in takes its share of the duration first and the fade-out gets what is left, so the
    // phases cannot overlap. With a duration of 4, a fade-in of 3 and a fade-out of 2, the
    // fade-out runs for 1.
    const float fadeIn = std::clamp(m_fade_in_time.seconds(), 0.0f, d);
    const float fadeOut = std::clamp(m_fade_out_time.seconds(), 0.0f, d - fadeIn);
    std::shared_ptr<ConfigurableEffect> effect;
    bool inPhase = false;
    float q = 1.0f;
    // q is how far the object is shown: 0 is fully out, 1 is at rest. With a duration of 4, a
    // fade-in of 1 and a fade-out of 2, time 0.25 gives 0.25 / 1 = 0.25 and time 3 gives (4 - 3) /
    // 2 = 0.5. The tests for a positive fade also keep the divisions away from zero.
    if (fadeIn > 0 && t < fadeIn) {
        effect = m_in_effect;
        inPhase = true;
        q = t / fadeIn;
    } else if (fadeOut > 0 && t > d - fadeOut) {
        effect = m_out_effect;
        q = (d - t) / fadeOut;
    }
    if (!effect)
        return animation;
    // Times before the start or past the end give a q below 0 and are held at 0, the fully out
    // state.
    q = std::clamp(q, 0.0f, 1.0f);

    const String identifier = effect->identifier();
    if (identifier == TextTransitionFadeIdentifier) {
        animation.alpha = q;
    } else if (identifier == TextTransitionScaleIdentifier) {
        animation.scale = q;
        animation.frame = scaledAboutCentre(animation.restingFrame, q);
    } else if (identifier == TextTransitionMoveIdentifier) {
        const Point v = moveVector(sideDirection(*effect), inPhase, animation.restingFrame, destination);
        // The displacement shrinks to nothing as q reaches 1: a v.x of -60 at q 0.25 gives an
        // offset of -45.
        animation.offset = Point((1 - q) * v.x(), (1 - q) * v.y());
        animation.frame = Rectangle(Point(animation.restingFrame.origin.x() + animation.offset.x(),
                                          animation.restingFrame.origin.y() + animation.offset.y()),
                                    animation.restingFrame.size);
    } else if (identifier == TextTransitionTypewriterIdentifier) {
        animation.typewriterFraction = q;
    }
    // An effect with any other identifier changes nothing, so the object shows at rest.
    return animation;
}

} // namespace Orbel::MotionFramework
