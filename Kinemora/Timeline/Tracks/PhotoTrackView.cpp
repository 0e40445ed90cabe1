// The photo track's layout: the boxes of its clips and segments, the spans of its transitions, the bars
// of its layout groups, its markers, hit points and snap times, all recomputed from the model.
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"

#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"

#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/Exception.h"

#include <algorithm>

PhotoTrackView::PhotoTrackView(const Rectangle& frame, TimelineView* timeline,
                               const boost::shared_ptr<PhotoDocumentTrack>& photoTrack)
    : TrackView(frame, timeline, photoTrack, 16, 100)
    , m_photo_track(photoTrack)
{
}

PhotoTrackView::~PhotoTrackView() = default;

void PhotoTrackView::documentChanged()
{
    // A null image is what makes the next drawContent draw the strip again. No repaint is
    // requested here, unlike in imageSourceImageDidChange.
    m_cached_image = QImage();
}

void PhotoTrackView::imageSourceImageDidChange()
{
    m_cached_image = QImage();
    setNeedsDisplay();
}

bool PhotoTrackView::showLayout() const
{
    return m_photo_track->layoutCount() > 1;
}

TrackView::Rectangle PhotoTrackView::sequenceClipArea() const
{
    Rectangle area = contentBounds();
    // The origin stays, so with y upwards the band is cut from the top and the clips keep their
    // bottom edge. layoutBarRect places its bars in that band.
    if (showLayout())
        area.size.height -= LayoutBandHeight;
    return area;
}

PhotoTrackView::SequenceClipInfoList PhotoTrackView::sequenceClipInfos() const
{
    const Rectangle area = sequenceClipArea();
    const float scale = timelineScale();
    const float trackStart = trackStartTime().seconds();
    // A content height of 50 with layout bars leaves 40, so there are two rows of 20. A height of
    // exactly 32 is still one row.
    const bool twoRows = area.size.height > OneRowHeight;
    const float rowHeight = area.size.height * (twoRows ? 0.5f : 1.0f);
    SequenceClipInfoList infos;
    // The first clip is an upper one. The flag also alternates when there is only one row, because
    // segmentInfosForSequenceClip chooses the height of the clip's line by it.
    bool upperRow = true;
    for (const auto& element : m_photo_track->sequenceClipSeries()) {
        const float start = element.startTime.seconds();
        const float x = (trackStart + start) * scale + area.origin.x();
        const float w = element.clip->duration().seconds() * scale;
        const float y = upperRow && twoRows ? area.origin.y() + area.size.height * 0.5f : area.origin.y();
        infos.push_back(SequenceClipInfo::create(element.clip, element.transition, Rectangle(x, y, w, rowHeight), start,
                                                 twoRows, upperRow));
        upperRow = !upperRow;
    }
    return infos;
}

PhotoTrackView::SegmentInfoList PhotoTrackView::segmentInfosForSequenceClip(const SequenceClipInfo& info) const
{
    const auto& sequence_clip = info.clip;
    DoThrowCheck(sequence_clip != NULL);
    float low = 0.25f;
    float high = 0.75f;
    // With one row the hold line and the ease line coincide. In a box 30 high they lie at 20 for
    // an upper clip and at 10 for the next, so neighbouring clips' timelines stay at different
    // heights.
    if (!info.twoRows)
        low = high = info.upperRow ? 2.0f / 3.0f : 1.0f / 3.0f;
    const float scale = timelineScale();
    const Rectangle& box = info.rect;
    SegmentInfoList infos;
    float elapsed = 0;
    for (const auto& segment : sequence_clip->segments()) {
        const float duration = segment->duration().seconds();
        infos.push_back(SegmentInfo::create(
            segment, Rectangle(box.origin.x() + scale * elapsed, box.origin.y(), scale * duration, box.size.height),
            low, high));
        // Consecutive paths share the hold of the key frame between them.
        const auto path = std::dynamic_pointer_cast<Orbel::MotionFramework::Path>(segment);
        // A path of 5 s with a pause of 1 s at its end advances by 4 s, so the next path's box
        // overlaps the last second of this one. Adding the full duration would count the shared
        // hold twice and push all later boxes to the right.
        elapsed += path ? duration - path->pauseAfterDuration().seconds() : duration;
    }
    return infos;
}

PhotoTrackView::SegmentInfoList PhotoTrackView::segmentInfos() const
{
    SegmentInfoList infos;
    for (const auto& clip : sequenceClipInfos()) {
        auto ofClip = segmentInfosForSequenceClip(*clip);
        infos.insert(infos.end(), ofClip.begin(), ofClip.end());
    }
    return infos;
}

TrackView::MarkerInfoList PhotoTrackView::markerInfos()
{
    MarkerInfoList infos;
    // Marker times count from the clip's start: a marker at 2 s in a clip that starts at 10 s
    // gives 12 s. The track's own start is not added.
    for (const auto& info : sequenceClipInfos())
        for (const auto& marker : info->clip->markers())
            infos.push_back(std::make_shared<MarkerInfo>(marker, MediaTime(info->startTime) + marker->markerTime(),
                                                         info->rect.origin.y()));
    return infos;
}

TrackView::Rectangle PhotoTrackView::timeRectForSequenceClip(const ClipPtr& clip) const
{
    for (const auto& info : sequenceClipInfos())
        if (info->clip == clip)
            return info->rect;
    return Rectangle(0, 0, 0, 0);
}

TrackView::Point
PhotoTrackView::hitPointForKeyFrame(const std::shared_ptr<Orbel::MotionFramework::KeyFrame>& keyFrame) const
{
    const float scale = timelineScale();
    for (const auto& info : segmentInfos()) {
        const auto path = info->path();
        if (!path)
            continue;
        const float x = info->rect.origin.x();
        const float y = info->rect.origin.y() + 2 + 5;
        // A key frame between two paths ends the first and starts the second. The earlier path is
        // met first, so the answer is the point where its motion arrives, at the beginning of the
        // shared hold.
        if (path->startKeyFrame == keyFrame)
            return Point(x, y);
        if (path->endKeyFrame() == keyFrame) {
            const PathTiming timing(*path);
            return Point(x + scale * (timing.pauseBefore + timing.motion), y);
        }
    }
    return Point(0, 0);
}

std::pair<TrackView::Point, TrackView::Point> PhotoTrackView::transitionSpan(const SequenceClipInfo& info,
                                                                             bool forHitting) const
{
    const auto& transition = info.transition;
    DoThrowCheck(transition != NULL);
    const Rectangle area = sequenceClipArea();
    float y = area.origin.y() + area.size.height / 2;
    if (!info.twoRows)
        y = forHitting ? area.origin.y() : area.origin.y() + 3;
    const float x1 = info.rect.origin.x() + info.rect.size.width;
    // The span lies inside the clip's own box: with a right edge at 500 and 20 pixels per second,
    // a transition of 2 s runs from 460 to 500.
    const float x0 = x1 - transition->duration().seconds() * timelineScale();
    return {Point(x0, y), Point(x1, y)};
}

TrackView::Rectangle PhotoTrackView::layoutBarRect(const PhotoLayout& layout) const
{
    const Rectangle area = sequenceClipArea();
    const float scale = timelineScale();
    const float trackStart = trackStartTime().seconds();
    const float x0 = (trackStart + layout.startTime) * scale + area.origin.x();
    const float x1 = (trackStart + layout.endTime) * scale + area.origin.x();
    // The bar starts 3 pixels above the clips and is 6 high, which uses 9 of the 10 pixels of
    // LayoutBandHeight. Changing one of these numbers means checking the others.
    return Rectangle(x0, area.origin.y() + area.size.height + 3, x1 - x0, 6);
}

void PhotoTrackView::buildSnapTimes(std::vector<MediaTime>& times, std::vector<MediaTime>& more, bool flag,
                                    const std::shared_ptr<Selection>&)
{
    if (!flag)
        return;
    times.push_back(MediaTime(0.0f));
    float last = 0;
    for (const auto& element : m_photo_track->sequenceClipSeries()) {
        const float start = element.startTime.seconds();
        const float end = start + element.clip->duration().seconds();
        more.push_back(MediaTime(start));
        more.push_back(MediaTime(end));
        // The latest end is kept, not the last clip's, so a long clip that outlasts its successors
        // still sets the track's end. Without clips it stays 0, and `times` receives 0 twice.
        last = std::max(last, end);
    }
    times.push_back(MediaTime(last));
}
