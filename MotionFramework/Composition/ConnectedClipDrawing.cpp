// The connected clip's picture of a time, lane by lane, and the image sources an interval needs.
#include "MotionFramework/Composition/ConnectedClip.h"

#include <algorithm>
#include <cmath>

#include <QString>

#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/RenderSessionKeys.h"
#include "Imaging/Painter/CompositionMode.h"
#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Effects/Transition.h"
#include "OrbelFoundation/AffineTransform.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/ExceptionManager.h"
#include "OrbelFoundation/GeometryUtilities.h"

namespace Orbel::MotionFramework {

namespace {

namespace SessionKeys = Imaging::RenderSessionKeys;

// In seconds: the width of the sliver that ProcessCycle asks of a clip held on its first or last
// picture.
constexpr float FirstInstant = 1.0f / 600.0f;

// What one connector contributes: its clip's picture in place and the background behind it.
struct ConnectorPicture {
    // Null when the clip draws nothing; the lane form then falls back to the other picture or to
    // an empty one.
    ImageModelPtr image;
    ImageModelPtr background;
};

// A reversed pair becomes the empty interval, while two equal times still give an interval of no
// length.
TimeInterval intervalOrEmpty(const MediaTime& lower, const MediaTime& upper)
{
    return upper < lower ? TimeInterval::empty() : TimeInterval(lower, upper);
}

} // namespace

ImageModelPtr NewConnectedClip::imageModelForTime(const MediaTime& t, const geometry::Size& size,
                                                  const MotionSessionPtr& session)
{
    return DecoratorClip::imageModelForTime(t, size, session);
}

ImageModelPtr NewConnectedClip::backgroundImageModelForTimeAndClip(const std::shared_ptr<NewClip>& clip,
                                                                   const MediaTime& t, const geometry::Size& size,
                                                                   const MotionSessionPtr& session)
{
    if (const auto group = std::dynamic_pointer_cast<NewConnectedClip>(clip))
        return group->backgroundImageModelForTime(t, size, session);
    // An empty picture rather than null, so that in a transition between a group and a plain clip
    // the group's background still dissolves, against nothing, instead of staying at full
    // strength.
    return Imaging::ImageModelFactory::instance()->nullImageModelWithSize(size);
}

// Finds the connectors the lane shows at t, renders one or two of them through the local lambda,
// blends pictures and backgrounds separately with the same progress, and lays the result over the
// background.
ImageModelPtr NewConnectedClip::imageModelForTime(const MediaTime& t, const geometry::Size& size,
                                                  const MotionSessionPtr& session, unsigned int laneIndex,
                                                  unsigned int laneCount)
{
    auto* factory = Imaging::ImageModelFactory::instance();
    const auto& motion_session = session;
    DoThrowIn(FailureSource, motion_session != NULL);
    // Drawn only inside the clip tree: a track of the master clip, or a group of a track.
    const auto owner = clipContainer();
    DoThrowIn(FailureSource, owner != NULL);
    const std::shared_ptr<NewClip> self = NewClip::shared_from_this();
    const auto owner_group = std::dynamic_pointer_cast<NewConnectedClip>(owner);
    // Shifts times local to this clip by the group's start in its owner plus the track start kept
    // in the session. With a track start of 2 and a group start of 5 the offset is 7, so a clip
    // lasting from 1 to 4 in the group gets the span 8 to 11.
    MediaTime group_offset = MEDIA_TIME_ZERO;
    if (owner_group) {
        group_offset = owner_group->startTimeForClip(self)
            + MediaTime(session->floatValueForKey(SessionKeys::TrackStartTime, 0.0f));
    } else {
        // A track stores its own start before any of its clips are rendered, because a group among
        // them reads it back from the session during that rendering.
        session->setFloatValue(owner->startTimeForClip(self).seconds(), SessionKeys::TrackStartTime);
    }

    unsigned int index = NOT_FOUND;
    unsigned int next_index = NOT_FOUND;
    const auto transition = transitionAndIndexesForTime(t, laneIndex, laneCount, index, next_index);
    const auto from_connector = index == NOT_FOUND ? nullptr : m_clip_connectors[index];
    const auto to_connector = next_index == NOT_FOUND ? nullptr : m_clip_connectors[next_index];

    // Asked again with a single lane, which takes in every connector: this gives the clip active
    // in the whole sequence, whichever lane is being drawn. While a transition runs, the incoming
    // clip counts as the active one.
    unsigned int all_index = NOT_FOUND;
    unsigned int all_next_index = NOT_FOUND;
    transitionAndIndexesForTime(t, 0, 1, all_index, all_next_index);
    const unsigned int background_index = all_next_index != NOT_FOUND ? all_next_index : all_index;
    const auto background_clip = background_index == NOT_FOUND ? nullptr : m_clip_connectors[background_index]->clip();

    const geometry::Point offset = session->pointValueForKey(SessionKeys::LayoutOffset, geometry::Point());

    const auto render = [&](const std::shared_ptr<ClipConnector>& connector) {
        const auto& clip = connector->clip();
        // Clamped to the clip's own range, so a lane clip that has ended holds its last moment
        // until it is replaced: with a start of 4 and a duration of 3, t = 9 gives u = 3.
        const MediaTime u = relativeTimeForClipConnector(t, connector);
        const geometry::Rectangle frame = geometry::Rectangle::fromSize(size).fitToAspectRatio(clip->aspectRatio());
        TimeInterval span(MEDIA_TIME_ZERO, MEDIA_TIME_ZERO);
        // Every lane compares against the same clip, so in a group just the active clip receives
        // its real span; the others, and all clips of a track, keep the zero-length one.
        if (owner_group && clip == background_clip)
            span = intervalOrEmpty(startTimeForClip(clip) + group_offset, endTimeForClip(clip) + group_offset);
        // The layout offset goes into the rectangle handed to the clip, but the finished picture
        // is moved by the frame's origin alone, since the result is composed within size.
        const geometry::Rectangle placed(geometry::Point(frame.origin.x() + offset.x(), frame.origin.y() + offset.y()),
                                         frame.size);
        ConnectorPicture picture;
        picture.image = clip->imageModelForTimeWithEffects(u, placed, span, session);
        if (picture.image)
            picture.image =
                factory->imageModelTransformedBy(picture.image, geometry::TransformTranslationToPoint(frame.origin));
        picture.background = backgroundImageModelForTimeAndClip(clip, u, size, session);
        return picture;
    };

    ImageModelPtr result;
    ImageModelPtr background;
    if (from_connector && to_connector) {
        const ConnectorPicture from = render(from_connector);
        const ConnectorPicture to = render(to_connector);
        DoThrowIn(FailureSource, transition != NULL);
        // The incoming clip starts when the transition does, so the time since its start measures
        // the progress: a start of 10, a duration of 2 and t = 10.5 give 0.25.
        float progress = (t - startTimeForClipConnector(to_connector)).seconds() / transition->duration().seconds();
        // A cut has a duration of 0. At its very start 0 / 0 is NaN, which clamp would let
        // through, so it is turned into 0 first; any later time divides to infinity and is clamped
        // to 1.
        progress = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
        // The transition needs two pictures; when one is missing the other is shown unblended.
        if (from.image && to.image)
            result = transition->imageModelFromImageModel(from.image, to.image, size, progress, session);
        else
            result = from.image ? from.image : to.image;
        // Backgrounds always cross-dissolve, whatever the clip transition draws.
        if (from.background && to.background)
            background = Transition::dissolveImageModel(from.background, to.background, size, progress, session);
        else
            background = from.background ? from.background : to.background;
    } else if (from_connector || to_connector) {
        const ConnectorPicture only = render(from_connector ? from_connector : to_connector);
        result = only.image;
        background = only.background;
    }
    // A clip that draws nothing (a frame of no size) leaves its part of the picture empty.
    if (!result)
        result = factory->nullImageModelWithSize(size);
    if (!background)
        background = factory->nullImageModelWithSize(size);
    return factory->imageModelCompositedOver(result, background, Imaging::CompositionModeSourceOver);
}

NewConnectedClip::ImageSourceSet NewConnectedClip::imageSourcesInTimeInterval(const TimeInterval& interval)
{
    ImageSourceSet sources;
    const auto connectors = clipConnectors();
    for (std::size_t k = 0; k < connectors.size(); ++k) {
        const auto& connector = connectors[k];
        const MediaTime start = startTimeAtIndex(k);
        // The interval is moved into the clip's local time but not cut to its duration: 5 to 8
        // with a clip start of 6 becomes -1 to 2. A clip can therefore be asked for times outside
        // its range.
        const auto clip_sources = connector->clip()->imageSourcesInTimeInterval(
            TimeInterval(interval.lower() - start, interval.upper() - start));
        sources.insert(clip_sources.begin(), clip_sources.end());
    }
    return sources;
}

// Walks all connectors once, since those of other lanes decide how long a lane clip stays up. With
// two lanes and connectors at 0 to 4, 3 to 7 and 6 to 10, the first clip of lane 0 has the cycle 0
// to 7.
NewConnectedClip::ImageSourceSet NewConnectedClip::imageSourcesInTimeInterval(const TimeInterval& interval,
                                                                              unsigned int laneIndex,
                                                                              unsigned int laneCount)
{
    DoThrowIn(FailureSource, laneCount > 0);
    ImageSourceSet sources;
    MediaTime cycle_start, cycle_end, current_start, current_end;
    std::shared_ptr<ClipConnector> current;
    // Counts down to the lane's next connector, which is reached at 0. For lane 1 of 3 it runs 1,
    // 0, 2, 1, 0, picking connectors 1 and 4.
    unsigned int r = laneIndex;
    const auto connectors = clipConnectors();
    for (std::size_t k = 0; k < connectors.size(); ++k) {
        const auto& connector = connectors[k];
        // The previous lane clip's cycle is complete only now, and must be handled before the
        // variables below are overwritten for the new one.
        if (r == 0 && current)
            ProcessCycle(cycle_start, cycle_end, interval, sources, current_start, current_end, current);
        const MediaTime start = startTimeAtIndex(k);
        const MediaTime end = start + connector->clipDuration();
        if (r != 0) {
            // A connector of another lane extends the cycle of the lane clip still on screen.
            cycle_end = end;
        } else {
            // The lane's first clip leaves cycle_start at its initial value; each later cycle
            // opens at its own clip's start.
            if (current)
                cycle_start = start;
            cycle_end = current_end = end;
            current_start = start;
            current = connector;
        }
        // Adding laneCount before subtracting keeps the unsigned value from wrapping below 0.
        r = (r + laneCount - 1) % laneCount;
    }
    // No later lane connector closes the last cycle, so it is handled here and lasts until the end
    // of the final connector. A lane without connectors yields an empty set.
    if (current)
        ProcessCycle(cycle_start, cycle_end, interval, sources, current_start, current_end, current);
    return sources;
}

void ProcessCycle(const MediaTime& cycleStart, const MediaTime& cycleEnd, const TimeInterval& interval,
                  NewConnectedClip::ImageSourceSet& sources, const MediaTime& currentStart, const MediaTime& currentEnd,
                  const std::shared_ptr<ClipConnector>& connector)
{
    const auto source = NewConnectedClip::FailureSource;
    if (!(cycleStart <= cycleEnd)) {
        const QString text = QString("cycle_start_time (%1) <= cycle_end_time (%2), current_start_time (%3), "
                                     "float current_end_time (%4)")
                                 .arg(cycleStart.seconds())
                                 .arg(cycleEnd.seconds())
                                 .arg(currentStart.seconds())
                                 .arg(currentEnd.seconds());
        // The times are logged first because the text of the check that follows does not include
        // them.
        Foundation::ExceptionManager::instance().logException("ProcessCycle", text.toStdString());
        ORBEL_FAILED_CHECK(source, __LINE__, false, "cycle_start_time <= cycle_end_time");
    }
    const MediaTime lower = interval.lower();
    const MediaTime upper = interval.upper();
    // Both ranges are closed, so touching is enough: a cycle of 0 to 7 meets an interval of 7 to
    // 9.
    const bool meets = (cycleStart >= lower && cycleStart <= upper) || (lower >= cycleStart && lower <= cycleEnd);
    if (!meets)
        return;
    TimeInterval local(MEDIA_TIME_ZERO, MediaTime(FirstInstant));
    if (upper < currentStart) {
        // Before the clip begins while its cycle is on screen: its first instant.
    } else if (lower > currentEnd) {
        const MediaTime clip_connector_duration = connector->clipDuration();
        ORBEL_FAILED_CHECK(source, __LINE__, !std::isnan(clip_connector_duration.seconds()),
                           "!CHECK_ISNAN(clip_connector_duration.seconds())");
        // The clip has ended but is still held on screen, so its last sliver is requested: for a
        // duration of 4, about 3.998 to 4.
        local = TimeInterval(clip_connector_duration - MediaTime(FirstInstant), clip_connector_duration);
    } else {
        ORBEL_FAILED_CHECK(source, __LINE__, !std::isnan(currentStart.seconds()),
                           "!CHECK_ISNAN(current_start_time.seconds())");
        // The interval overlaps or touches the clip itself and is passed on in local time,
        // unclamped, so its ends may lie before 0 or past the duration.
        local = TimeInterval(lower - currentStart, upper - currentStart);
    }
    const auto clip_sources = connector->clip()->imageSourcesInTimeInterval(local);
    sources.insert(clip_sources.begin(), clip_sources.end());
}

} // namespace Orbel::MotionFramework
