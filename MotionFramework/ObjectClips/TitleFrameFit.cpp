/*
 * Tests and corrects a title's place in a frame 240 units high, where only the aspect ratio
 * matters and not the output size. The box comes from the title itself at its current scale, and
 * the results are unit locations or a new scale. The first three public functions only compute;
 * the last two change the title.
 */
#include "MotionFramework/ObjectClips/TitleFrameFit.h"

#include "MotionFramework/ObjectClips/TitleClip.h"

#include <algorithm>

namespace Orbel::MotionFramework {

using geometry::Point;
using geometry::Rectangle;
using geometry::Size;

namespace {

// The frame in reference units.
Rectangle referenceFrame(float aspectRatio)
{
    return Rectangle(0, 0, NewTitleClip::ReferenceHeight * aspectRatio, NewTitleClip::ReferenceHeight);
}

// The unit location along one axis at which a box of the share `extent` of the frame lies inside it.
float insideAlong(float location, float extent)
{
    // An extent above 1 would give std::clamp a lower bound above its upper one, which is
    // undefined. Otherwise, an extent of 0.4 allows 0.2 to 0.8, so a location of 0.9 becomes 0.8.
    if (extent > 1)
        return 0.5f;
    return std::clamp(location, extent / 2, 1 - extent / 2);
}

} // namespace

bool titleLiesInsideFrame(const NewTitleClip& title, float aspectRatio)
{
    const Rectangle frame = referenceFrame(aspectRatio);
    const Rectangle box = title.calculateFrameForDestinationRect(frame);
    // A thousandth of a unit for the rounding of the location.
    const float slack = 1e-3f;
    return box.origin.x() >= -slack && box.origin.y() >= -slack
        && box.origin.x() + box.size.width <= frame.size.width + slack
        && box.origin.y() + box.size.height <= frame.size.height + slack;
}

Point titleLocationInsideFrame(const NewTitleClip& title, float aspectRatio)
{
    const Rectangle frame = referenceFrame(aspectRatio);
    const Size box = title.objectSizeForDestinationRect(frame);
    return Point(insideAlong(title.location().x(), box.width / frame.size.width),
                 insideAlong(title.location().y(), box.height / frame.size.height));
}

float titleScaleFittingFrame(const NewTitleClip& title, float aspectRatio)
{
    const Rectangle frame = referenceFrame(aspectRatio);
    const Size box = title.objectSizeForDestinationRect(frame);
    // The box already includes the title's scale, so shrink is a factor on that scale and never
    // exceeds 1. A 480 by 300 box in a 360 by 240 frame gives 0.75 and 0.8; the smaller wins, and
    // a scale of 2 becomes 1.5.
    float shrink = 1;
    if (box.width > frame.size.width)
        shrink = frame.size.width / box.width;
    if (box.height > frame.size.height)
        shrink = std::min(shrink, frame.size.height / box.height);
    return title.scale() * shrink;
}

void fitNewTitleInsideFrame(NewTitleClip& title, float aspectRatio)
{
    // Scale comes first, because the allowed locations depend on the box size at the new scale.
    title.setScale(titleScaleFittingFrame(title, aspectRatio));
    title.setLocation(titleLocationInsideFrame(title, aspectRatio));
}

void keepTitleInsideFrameThrough(NewTitleClip& title, float aspectRatio, const std::function<void()>& change)
{
    // Must be taken before the change runs. A title already outside stays where the change leaves
    // it, and one that grows larger than the frame is centred on that axis, not shrunk.
    const bool inside = titleLiesInsideFrame(title, aspectRatio);
    change();
    if (inside && !titleLiesInsideFrame(title, aspectRatio))
        title.setLocation(titleLocationInsideFrame(title, aspectRatio));
}

} // namespace Orbel::MotionFramework
