/*
 * Draws the group as a vertical strip seen through the frame. For each requested time, stripOffset
 * turns the clips' start, end and transition times into one displacement, and imageModelForTime
 * shifts every clip's cell by it and composites the cells. Nothing is remembered between calls, so
 * times may be asked for in any order.
 */
#include "Transitions/Layouts/ScrollingLayout.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/PlugIns/AspectRatioSpecifier.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/GeometryUtilities.h"
#include "Transitions/Layouts/LayoutDrawing.h"
#include "Transitions/Resources/TransitionsStrings.h"

namespace Orbel::Layouts {

using Foundation::Properties;
using MotionFramework::ImageModelPtr;
using MotionFramework::MediaTime;
using MotionFramework::NewConnectedClip;

ScrollingLayoutPlugIn::ScrollingLayoutPlugIn()
    : LayoutPlugIn(ScrollingLayoutIdentifier, Transitions::lookupTransitionsString(L"Scrolling"))
{
}

float ScrollingLayoutPlugIn::stripOffset(const NewConnectedClip& group, const MediaTime& t, float H)
{
    // Clip i's cell lies i frame heights below the frame, so bringing it into the frame moves the strip
    // by i x H. Both tests are half-open at the start: at a cut the incoming clip already fills the frame.
    float offset = 0.0f;
    // The loop has no early exit: where the time ranges of two clips overlap, both match and the
    // later clip's offset wins, which is what makes the strip scroll during a transition.
    for (unsigned int i = 0; i < group.clipCount(); ++i) {
        const auto clip = group.clipAtIndex(i);
        const MediaTime d = incomingTransitionDuration(group, i);
        const MediaTime s = group.startTimeForClip(clip);
        const MediaTime e = group.endTimeForClip(clip);
        const float settled = static_cast<float>(i) * H;
        // With H = 1080, i = 2, d = 2 s and t 0.5 s after s, progress is 0.25 and the offset is
        // 2160 - 0.75 x 1080 = 1350. A zero d can't satisfy this test, so the division is never by
        // zero and a cut falls through to the settled case.
        if (s <= t && t < s + d)
            offset = static_cast<float>(settled - (1.0 - (t - s).seconds() / d.seconds()) * H);
        else if (s <= t && t < e)
            offset = settled;
    }
    // Still 0 for an empty group or a time within no clip, which is the place of clip 0.
    return offset;
}

std::list<Properties> ScrollingLayoutPlugIn::parameterDescriptions() const
{
    return {};
}

void ScrollingLayoutPlugIn::calculateAspectRatios(const std::shared_ptr<MotionFramework::ConfigurableEffect>&,
                                                  float aspectRatio,
                                                  std::vector<MotionFramework::AspectRatioSpecifier>& specifiers) const
{
    for (auto& specifier : specifiers) {
        specifier.aspectRatioBehavior = 2;
        specifier.aspectRatio = aspectRatio;
    }
}

ImageModelPtr ScrollingLayoutPlugIn::imageModelForTime(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                                       const MediaTime& t, const geometry::Rectangle& frame,
                                                       const MotionFramework::MotionSessionPtr& session) const
{
    auto* factory = Imaging::ImageModelFactory::instance();
    // This empty picture is both the result for a decorator that is not a group and the base the
    // photos are laid on.
    ImageModelPtr strip = factory->nullImageModelWithSize(frame.size);
    const auto group = std::dynamic_pointer_cast<NewConnectedClip>(decorator);
    if (!group)
        return strip;
    const float H = frame.size.height;
    const float offset = stripOffset(*group, t, H);
    const geometry::Rectangle whole = geometry::Rectangle::fromSize(frame.size);
    for (unsigned int i = 0; i < group->clipCount(); ++i) {
        // At offset 1350 with H = 1080 and the frame's origin at 0, cell 1 starts at y = 270 and
        // cell 2 at -810: clip 1 is leaving at the top while clip 2 fills the lowest 270 units.
        const geometry::Rectangle destination(frame.origin.x(), frame.origin.y() - static_cast<float>(i) * H + offset,
                                              frame.size.width, H);
        ImageModelPtr photo = soloClipImage(group, t, frame.size, session, i);
        photo = factory->imageModelTransformedBy(photo, geometry::TransformFromRectToRect(whole, destination, true));
        strip = factory->imageModelCompositedOver(photo, strip, Imaging::CompositionModeSourceOver);
    }
    return strip;
}

MotionFramework::LayoutPlugIn::ImageSourceSet
ScrollingLayoutPlugIn::imageSourcesInTimeInterval(const std::shared_ptr<MotionFramework::DecoratorClip>& decorator,
                                                  const MotionFramework::TimeInterval& interval) const
{
    // imageModelForTime draws every clip at any time, even those whose cells lie outside the
    // frame, so the sources of all are needed.
    return everyClipSources(decorator, interval);
}

} // namespace Orbel::Layouts
