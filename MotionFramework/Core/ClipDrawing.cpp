// A clip's picture with its clip effects and marker effects applied.
#include "MotionFramework/Core/Clip.h"

#include <algorithm>

#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

ImageModelPtr NewClip::imageModelForTimeWithEffects(const MediaTime& t, const geometry::Rectangle& frame,
                                                    const TimeInterval& interval, const MotionSessionPtr& session)
{
    ImageModelPtr model = imageModelForTime(t, frame.size, session);
    const MediaTime clipDuration = duration();
    // Groups run from last to first, each working on the model the previous one returned, so the
    // first group in the list is applied on top of the others.
    for (auto group = m_clip_effect_groups.rbegin(); group != m_clip_effect_groups.rend(); ++group)
        model = (*group)->imageModelForTimeWithEffects(model, t, clipDuration, frame, session);

    // Work on a copy, so that neither the session's call nor the sort can disturb the clip's own
    // marker order, on which its timeline states rely.
    std::vector<std::shared_ptr<NewMarker>> markers = m_markers;
    if (session)
        session->getMarkersForInterval(markers, interval);
    // Markers with equal times keep their relative order, so their effects stack the same way on
    // each call.
    std::stable_sort(markers.begin(), markers.end(), MarkerLess);
    for (const auto& marker : markers) {
        const auto source = marker->clipEffectGroup();
        // The range below is set on a copy, leaving the marker's own group unchanged.
        const auto group = std::make_shared<ClipEffectGroup>(std::const_pointer_cast<const ClipEffectGroup>(source));
        const float time = marker->markerTime().seconds();
        // Start and end are fractions of the clip: a marker at 2 s with a 3 s effect in a 10 s
        // clip gives 0.2 and 0.5.
        group->setStart(time / clipDuration.seconds());
        group->setEnd((time + source->durationSeconds()) / clipDuration.seconds());
        model = group->imageModelForTimeWithEffects(model, t, clipDuration, frame, session);
    }
    return model;
}

} // namespace Orbel::MotionFramework
