/*
 * Keeps one view per supported track, stacks the views in a widget sized to hold them, and maps
 * time to x for them and for the rulers. A change of zoom, duration or scroll area size first
 * gives a new m_scale and then a new layout, because the content width depends on the scale.
 * m_layout_suspended keeps the widget's own resize from being taken for a resize from outside, and
 * m_in_tracking holds scale and zoom still in documentChanged during a drag. Track frames have y
 * upwards, while scroll positions use Qt's y downwards.
 */
#include "Kinemora/Timeline/TimelineView.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Shell/ActionManager.h"
#include "Kinemora/Shell/MacPasteboardMimeExtras.h"
#include "Kinemora/Timeline/Tracks/AudioClipTrackView.h"
#include "Kinemora/Timeline/Tracks/ObjectClipTrackView.h"
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/DocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/ClipContainer.h"
#include "MotionFramework/Core/TimelineState.h"
#include "MotionFramework/Playback/MediaTimeValue.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/FloatNumberValue.h"

#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>

#include <boost/signals2/shared_connection_block.hpp>

#include <algorithm>
#include <cmath>

using Orbel::Foundation::FloatNumberValue;
using Orbel::MotionFramework::MediaTimeValue;

namespace {

constexpr float PhotoTrackHeight = 72;
constexpr float AudioTrackHeight = 21;
constexpr float ObjectTrackHeight = 14;

// The distance a dragged time must come strictly within to snap, in pixels.
constexpr float SnapDistance = 6;

} // namespace

TimelineView::TimelineView(DocumentWindowServices* window, QWidget* parent)
    : MouseTrackerWidget(parent)
    , m_document_window(window)
    , m_pasteboard_mime(std::make_shared<MacPasteboardMimeExtras>())
{
    setAcceptDrops(true);
    // A value of its own lets playTime() work before setPlayTimeValue hands over a shared one.
    m_play_time_value = std::make_shared<MediaTimeValue>();
    m_play_time_connection = m_play_time_value->valueChanged.connect(
        [this](const std::shared_ptr<MediaTimeValue>&) { playTimeValueChanged(); });
    if (ActionManager* manager = window ? window->actionManager() : nullptr) {
        const std::pair<const char*, void (TimelineView::*)()> moves[] = {{"moveRight", &TimelineView::moveRight},
                                                                          {"moveLeft", &TimelineView::moveLeft}};
        for (const auto& [name, slot] : moves) {
            QAction* action = manager->action(QLatin1String(name));
            if (!action)
                continue;
            auto* shortcut = new QShortcut(action->shortcut(), this);
            // Restricts the keys to the time when this widget itself has the focus, so they stay
            // free for other widgets in the window.
            shortcut->setContext(Qt::WidgetShortcut);
            connect(shortcut, &QShortcut::activated, this, slot);
        }
    }
}

TimelineView::~TimelineView()
{
    // The connected lambdas hold a bare this, and the values are shared and may outlive the view,
    // so both connections are cut here.
    m_play_time_connection.disconnect();
    m_zoom_connection.disconnect();
}

// The check comes before the disconnect, so a null value leaves the old connection in place. The
// handler is not run for the new value: scrolling and the zoom anchor follow at its next change.
void TimelineView::setPlayTimeValue(const std::shared_ptr<MediaTimeValue>& play_time_value)
{
    DoThrowCheck(play_time_value != NULL);
    m_play_time_connection.disconnect();
    m_play_time_value = play_time_value;
    m_play_time_connection = m_play_time_value->valueChanged.connect(
        [this](const std::shared_ptr<MediaTimeValue>&) { playTimeValueChanged(); });
}

void TimelineView::setTimelineZoomValue(const std::shared_ptr<FloatNumberValue>& timeline_zoom_value)
{
    DoThrowCheck(timeline_zoom_value != NULL);
    m_zoom_connection.disconnect();
    m_zoom_value = timeline_zoom_value;
    m_zoom_connection = m_zoom_value->valueChangedSignal().connect(
        [this](const std::shared_ptr<FloatNumberValue>&) { timelineZoomValueChanged(); });
}

void TimelineView::windowDidLoad()
{
    m_layout_suspended = false;
    buildTrackViews();
    tellTrackViewsDocumentChanged();
}

void TimelineView::tracksChanged()
{
    buildTrackViews();
    resizeToLayout();
    tellTrackViewsDocumentChanged();
    update();
}

void TimelineView::documentChanged()
{
    const auto document = m_document_window->documentModel();
    const auto state = document->getTimelineState();
    // An equal state means there is nothing to lay out or repaint. The state is remembered at the
    // end of the method, so a call that throws on the way is not taken as done.
    if (m_last_timeline_state && state && state->isEqual(m_last_timeline_state))
        return;
    const float duration = totalDuration().seconds();
    if (!m_in_tracking) {
        // The same zoom stands for another scale once the duration differs, so the scale is worked
        // out again before resizeToLayout uses it. During a drag both steps are left out, which
        // keeps the content from shifting under the pointer.
        if (duration != m_last_duration)
            updateScale();
        resizeToLayout();
    }
    update();
    if (!m_in_tracking && m_zoom_value) {
        // Stays 0 when the movie or the visible width is empty, since the conversion then leaves
        // its argument alone.
        float zoom = 0;
        convertScaleToZoomWithViewWidth(documentVisibleRect().size.width - TIMELINE_MARGIN_LEFT - TIMELINE_MARGIN_RIGHT,
                                        duration, m_scale, zoom);
        m_zoom_value->setValue(zoom);
    }
    tellTrackViewsDocumentChanged();
    m_last_timeline_state = state;
    m_last_duration = duration;
}

void TimelineView::selectionChanged()
{
    tellTrackViewsDocumentChanged();
    update();
}

void TimelineView::imageSourceChangedForSequenceClip(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip, bool)
{
    if (m_in_tracking)
        resizeToLayout();
    else if (totalDuration().seconds() != m_last_duration && m_zoom_value)
        m_zoom_value->setValue(m_last_zoom);
    if (const auto view = trackViewForClip(clip))
        view->documentChanged();
    update();
}

void TimelineView::scrollAreaResized(QScrollArea*)
{
    updateScale();
    resizeToLayout();
}

Orbel::MotionFramework::MediaTime TimelineView::totalDuration() const
{
    return m_document_window->documentModel()->motionModel()->totalDuration();
}

Orbel::MotionFramework::MediaTime TimelineView::startTimeForTrack(const boost::shared_ptr<DocumentTrack>& track) const
{
    return m_document_window->documentModel()->startTimeForTrack(track);
}

Orbel::MotionFramework::MediaTime TimelineView::playTime() const
{
    return m_play_time_value->value();
}

float TimelineView::mapTimeToX(const MediaTime& time) const
{
    return time.seconds() * m_scale + TIMELINE_MARGIN_LEFT;
}

Orbel::MotionFramework::MediaTime TimelineView::mapXToTime(float x) const
{
    // timelineScaleForZoom gives 0 for an empty movie or a view without width; time 0 stands in
    // for the division.
    if (m_scale == 0)
        return MediaTime(0);
    return MediaTime((x - TIMELINE_MARGIN_LEFT) / m_scale);
}

float TimelineView::mapDurationToWidth(const MediaTime& duration) const
{
    return duration.seconds() * m_scale;
}

TimelineView::Rectangle TimelineView::contentRect() const
{
    return Rectangle(TIMELINE_MARGIN_LEFT, 3, float(width()) - TIMELINE_MARGIN_LEFT - TIMELINE_MARGIN_RIGHT,
                     float(height()) - 2);
}

QScrollArea* TimelineView::scrollArea() const
{
    return m_document_window ? m_document_window->timelineScrollArea() : nullptr;
}

TimelineView::Rectangle TimelineView::documentVisibleRect() const
{
    const QScrollArea* area = scrollArea();
    if (!area)
        return Rectangle(0, 0, float(width()), float(height()));
    const QSize viewport = area->viewport()->size();
    return Rectangle(float(area->horizontalScrollBar()->value()), float(area->verticalScrollBar()->value()),
                     float(viewport.width()), float(viewport.height()));
}

TimelineView::Point TimelineView::viewOffset() const
{
    return documentVisibleRect().origin;
}

// Qt reports the viewport here as if no scroll bars were needed. Laying out against this size
// keeps the result from depending on whether a bar is showing at the moment.
TimelineView::Size TimelineView::maximumVisibleSize() const
{
    const QScrollArea* area = scrollArea();
    if (!area)
        return Size(float(width()), float(height()));
    const QSize size = area->maximumViewportSize();
    return Size(float(size.width()), float(size.height()));
}

// dx is both input and output: the drag distance so far, replaced by the distance that lands
// exactly on the snap time. With snapX = 100, timeX = 90 and dx = 7 the dragged time is 3 pixels
// away, so dx becomes 10. Without a snap dx keeps its value, so a caller can try one time after
// another.
bool TimelineView::checkSnapTime(const MediaTime& snapTime, const MediaTime& time, float& dx) const
{
    const float snapX = mapTimeToX(snapTime);
    const float timeX = mapTimeToX(time);
    if (std::fabs(dx + timeX - snapX) < SnapDistance) {
        dx = snapX - timeX;
        return true;
    }
    return false;
}

// The track views fill two lists. The second is appended after the loop, so its times follow the
// first-list times of every track.
void TimelineView::buildSnapTimes(std::vector<MediaTime>& times, bool flag) const
{
    std::vector<MediaTime> more;
    const auto& selection = m_document_window->selection();
    for (const auto& view : m_track_views)
        view->buildSnapTimes(times, more, flag, selection);
    times.insert(times.end(), more.begin(), more.end());
}

void TimelineView::beginTracking()
{
    m_in_tracking = true;
    m_document_window->beginTimelineTracking();
}

void TimelineView::continueTracking()
{
    m_document_window->documentModelChanged();
    m_document_window->continueTimelineTracking();
}

// The flag is cleared last, so a documentChanged that arrives while the window ends the tracking
// still leaves scale and size alone.
void TimelineView::endTracking()
{
    m_document_window->endTimelineTracking();
    update();
    m_in_tracking = false;
}

void TimelineView::toggleInTracking()
{
    m_in_tracking = !m_in_tracking;
}

// Views of tracks that are still there are reused, so they keep their height and other state; new
// tracks get a view by type, and a track of another type gets none. The y values are provisional,
// since reused views do not advance them, and layoutTracks sets the real frames. The new lists are
// swapped in at the end, so a failed check leaves the old ones whole.
void TimelineView::buildTrackViews()
{
    const auto tracks = m_document_window->documentModel()->allTracks();
    TrackViewList views;
    boost::unordered_map<boost::shared_ptr<DocumentTrack>, std::shared_ptr<TrackView>> viewForTrack;
    float y = 0;
    const float w = float(width());
    for (const auto& track : tracks) {
        std::shared_ptr<TrackView> view;
        if (const auto found = m_track_view_for_track.find(track); found != m_track_view_for_track.end()) {
            view = found->second;
        } else if (track->clipType() == DocumentTrack::ObjectTrackType) {
            const auto object_track = track->objectTrack();
            DoThrowCheck(object_track != NULL);
            view = std::make_shared<ObjectClipTrackView>(Rectangle(0, y, w, ObjectTrackHeight), this, object_track);
            y += ObjectTrackHeight + 1;
        } else if (track->clipType() == DocumentTrack::AudioTrackType) {
            const auto audio_track = track->audioTrack();
            DoThrowCheck(audio_track != NULL);
            view = std::make_shared<AudioClipTrackView>(Rectangle(0, y, w, AudioTrackHeight), this, audio_track);
            y += AudioTrackHeight + 1;
        } else if (track->clipType() == DocumentTrack::PhotoTrackType) {
            const auto photo_track = track->photoTrack();
            DoThrowCheck(photo_track != NULL);
            view = std::make_shared<PhotoTrackView>(Rectangle(0, y, w, PhotoTrackHeight), this, photo_track);
            y += PhotoTrackHeight + 1;
        }
        if (!view)
            continue;
        views.push_back(view);
        viewForTrack.emplace(track, view);
    }
    m_track_views.swap(views);
    m_track_view_for_track.swap(viewForTrack);
}

void TimelineView::tellTrackViewsDocumentChanged()
{
    for (const auto& view : m_track_views)
        view->documentChanged();
}

// Stacks the tracks from the top down in coordinates with y upwards, one pixel apart. With heights
// of 72 and 21 in a visible height of 200, the frames start at y = 128 and y = 106. When the
// tracks need more room than is visible, the content height is their sum with the gaps, and the
// last one ends at y = 0. Without tracks the visible height is used.
TimelineView::Size TimelineView::layoutTracks()
{
    const Size visible = maximumVisibleSize();
    // Capped so that the widget stays a valid Qt size whatever the scale.
    const float contentWidth = std::min(
        std::max(visible.width, totalDuration().seconds() * m_scale + TIMELINE_MARGIN_LEFT + TIMELINE_MARGIN_RIGHT),
        float(QWIDGETSIZE_MAX - 1));
    float tracksHeight = 0;
    for (const auto& view : m_track_views)
        tracksHeight += view->trackHeight() + 1;
    const float contentHeight = std::min(std::max(visible.height, tracksHeight - 1), float(QWIDGETSIZE_MAX - 1));
    float y = contentHeight;
    for (const auto& view : m_track_views) {
        const float h = view->trackHeight();
        y -= h;
        view->setFrame(Rectangle(0, y, contentWidth, h));
        y -= 1;
    }
    return Size(contentWidth, contentHeight);
}

// resize() can call resizeEvent before it returns, which would take the new width for a resize
// from outside and change the zoom. The earlier flag is put back rather than cleared, so a
// suspension that was already in force goes on.
void TimelineView::resizeToLayout()
{
    const Size size = layoutTracks();
    const bool suspended = m_layout_suspended;
    m_layout_suspended = true;
    resize(int(std::lround(size.width)), int(std::lround(size.height)));
    m_layout_suspended = suspended;
}

void TimelineView::setScale(float scale)
{
    m_scale = std::min(scale, maximumTimelineScale(totalDuration().seconds()));
    resizeToLayout();
}

// Sets the scale from the zoom and the visible width without the margins. It moves nothing itself,
// so callers lay out the tracks afterwards.
void TimelineView::updateScale()
{
    if (m_layout_suspended)
        return;
    const double viewWidth = double(documentVisibleRect().size.width) - TIMELINE_MARGIN_LEFT - TIMELINE_MARGIN_RIGHT;
    m_scale = timelineScaleForZoom(viewWidth, totalDuration().seconds(), timelineZoom());
}

// Zooms about m_zoom_anchor_time, keeping it at the same place in the viewport. The old scale and
// scroll are read first, because the resize may move the scroll bar. With an anchor of 10 s, a
// scale of 20 and a scroll of 100 the anchor shows at 200 + 12 - 100 = 112; at a scale of 40 the
// scroll becomes 412 - 112 = 300, which shows it at 112 again.
void TimelineView::timelineZoomValueChanged()
{
    const float oldScale = m_scale;
    const float anchor = m_zoom_anchor_time.seconds();
    QScrollArea* area = scrollArea();
    const float oldScroll = area ? float(area->horizontalScrollBar()->value()) : 0;
    updateScale();
    {
        // While this block lives, a zoom value set during the layout does not call this method
        // again.
        const boost::signals2::shared_connection_block block(m_zoom_connection);
        resizeToLayout();
    }
    const float offset = oldScale * anchor + TIMELINE_MARGIN_LEFT - oldScroll;
    scrollTimeToVisible(m_zoom_anchor_time);
    const float vertical = area ? float(area->verticalScrollBar()->value()) : 0;
    scrollPoint(Point(anchor * m_scale + TIMELINE_MARGIN_LEFT - offset, vertical));
    tellTrackViewsDocumentChanged();
    update();
    if (QWidget* ruler = m_document_window->timelineRuler())
        ruler->update();
    // Remembered for timelineZoom when there is no zoom value, and for
    // imageSourceChangedForSequenceClip.
    m_last_zoom = timelineZoom();
}

void TimelineView::playTimeValueChanged()
{
    // Later zooming keeps the play time in place, except where resizeEvent sets another anchor for
    // a moment.
    m_zoom_anchor_time = playTime();
    scrollScrubberToVisible();
    update();
}

void TimelineView::resizeEvent(QResizeEvent* event)
{
    MouseTrackerWidget::resizeEvent(event);
    if (m_layout_suspended)
        return;
    const float viewWidth = documentVisibleRect().size.width - TIMELINE_MARGIN_LEFT - TIMELINE_MARGIN_RIGHT;
    const float shown = m_visible_end_time - m_visible_start_time;
    const float scale = shown == 0 ? 1 : viewWidth / shown;
    float zoom = 0;
    convertScaleToZoomWithViewWidth(viewWidth, totalDuration().seconds(), scale, zoom);
    // Setting the zoom value below can run timelineZoomValueChanged at once, which reads the
    // anchor. So the anchor is the visible start for that call and goes back to the play time
    // after it.
    m_zoom_anchor_time = MediaTime(m_visible_start_time);
    if (m_zoom_value)
        m_zoom_value->setValue(zoom);
    m_zoom_anchor_time = playTime();
    updateScale();
    // The widget has its new size already, so the tracks are placed without another resize.
    layoutTracks();
}

// localPoint is written on a hit and left alone when no frame holds the point.
std::shared_ptr<TrackView> TimelineView::findTrackViewForDragging(Point& localPoint, const Point& point) const
{
    for (const auto& view : m_track_views) {
        const Rectangle& frame = view->frame();
        if (frame.contains(point)) {
            localPoint = Point(point.x() - frame.origin.x(), point.y() - frame.origin.y());
            return view;
        }
    }
    return nullptr;
}

std::shared_ptr<TrackView>
TimelineView::trackViewForClip(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip) const
{
    for (const auto& view : m_track_views)
        if (view->track()->containsClip(clip))
            return view;
    return nullptr;
}

std::shared_ptr<PhotoTrackView> TimelineView::photoTrackView() const
{
    for (const auto& view : m_track_views)
        if (auto photo = std::dynamic_pointer_cast<PhotoTrackView>(view))
            return photo;
    return nullptr;
}

void TimelineView::scrollTimeToVisible(const MediaTime& time)
{
    QScrollArea* area = scrollArea();
    if (!area)
        return;
    // Passing the vertical bar's own value with a margin of 0 keeps the vertical position; the
    // time gets 24 pixels of room at the sides.
    area->ensureVisible(int(time.seconds() * m_scale + TIMELINE_MARGIN_LEFT), area->verticalScrollBar()->value(), 24,
                        0);
}

void TimelineView::scrollTracksToVisible(const std::vector<boost::shared_ptr<DocumentTrack>>& tracks)
{
    QScrollArea* area = scrollArea();
    if (!area)
        return;
    // The rows' span in Qt's y downwards; the horizontal scroll stays.
    float top = float(height());
    // Top starts at the full height and bottom at 0, so when no given track has a view the span
    // stays empty and the method returns without scrolling.
    float bottom = 0;
    for (const auto& track : tracks) {
        const auto found = track ? m_track_view_for_track.find(track) : m_track_view_for_track.end();
        if (found == m_track_view_for_track.end())
            continue;
        const Rectangle& frame = found->second->frame();
        top = std::min(top, float(height()) - (frame.origin.y() + frame.size.height));
        bottom = std::max(bottom, float(height()) - frame.origin.y());
    }
    if (bottom <= top)
        return;
    // The span is passed as its middle with half its height as the margin: rows from 40 to 100
    // become y = 70 with a margin of 30. The half is rounded up so that a fraction of a pixel is
    // not cut off.
    const int middle = int(std::lround((top + bottom) / 2));
    const int halfHeight = int(std::ceil((bottom - top) / 2));
    area->ensureVisible(area->horizontalScrollBar()->value(), middle, 0, halfHeight);
}

void TimelineView::scrollScrubberToVisible()
{
    // During a drag that shows its own time the view follows that time, otherwise the play time.
    scrollTimeToVisible(m_show_tracking_time ? m_tracking_time : playTime());
}

void TimelineView::scrollPoint(const Point& point)
{
    QScrollArea* area = scrollArea();
    if (!area)
        return;
    // Qt clamps both values to the bars' ranges, so a target past an end stops at that end.
    area->horizontalScrollBar()->setValue(int(point.x()));
    area->verticalScrollBar()->setValue(int(point.y()));
}

// Falls back to the zoom applied last while no zoom value is set.
float TimelineView::timelineZoom() const
{
    return m_zoom_value ? m_zoom_value->value() : m_last_zoom;
}

void TimelineView::setZoom(float zoom)
{
    if (m_zoom_value)
        m_zoom_value->setValue(zoom);
}

float TimelineView::scrollPosition() const
{
    const QScrollArea* area = scrollArea();
    if (!area)
        return 0;
    const QScrollBar* bar = area->horizontalScrollBar();
    return float(bar->value() - bar->minimum()) / float(bar->maximum() - bar->minimum());
}

template <typename View>
TimelineView::Rectangle TimelineView::bandOfTrackView(unsigned int index) const
{
    // Counts views of the wanted type and skips the rest: index 1 is the second such track,
    // whatever lies between. An index past the last one gives an empty rectangle.
    unsigned int seen = 0;
    for (const auto& view : m_track_views) {
        if (!std::dynamic_pointer_cast<View>(view))
            continue;
        if (seen++ == index)
            return Rectangle(TIMELINE_MARGIN_LEFT, view->frame().origin.y(),
                             float(width()) - TIMELINE_MARGIN_LEFT - TIMELINE_MARGIN_RIGHT, view->frame().size.height);
    }
    return Rectangle(0, 0, 0, 0);
}

TimelineView::Rectangle TimelineView::audioRectForTestByIndex(unsigned int index) const
{
    return bandOfTrackView<AudioClipTrackView>(index);
}

TimelineView::Rectangle TimelineView::titleRectForTestByIndex(unsigned int index) const
{
    return bandOfTrackView<ObjectClipTrackView>(index);
}

// Finds the track by the clip's container. A clip without a container, or whose container is on no
// track here, gives an empty rectangle; a match on a track view that is not an ObjectClipTrackView
// fails the check.
TimelineView::Rectangle TimelineView::rectForClip(const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip) const
{
    const auto container = clip->clipContainer();
    for (const auto& view : m_track_views) {
        if (!container || view->track()->clipContainer() != container)
            continue;
        const auto object_track_view = std::dynamic_pointer_cast<ObjectClipTrackView>(view);
        DoThrowCheck(object_track_view != NULL);
        const float start = container->startTimeForClip(clip).seconds();
        const float end = container->endTimeForClip(clip).seconds();
        return Rectangle(start * m_scale + 2 * TIMELINE_MARGIN_LEFT, view->frame().origin.y(), (end - start) * m_scale,
                         view->frame().size.height);
    }
    return Rectangle(0, 0, 0, 0);
}

void TimelineView::moveToBeginningOfDocument() {}

void TimelineView::moveToEndOfDocument() {}

void TimelineView::moveToEndOfLine() {}

void TimelineView::moveToBeginningOfLine() {}

void TimelineView::moveUp() {}

void TimelineView::moveDown() {}

// Steps the selection back rather than the play time; moveRight is its counterpart. The
// constructor ties both to the shortcuts of the actions with the same names.
void TimelineView::moveLeft()
{
    m_document_window->selection()->moveBackward();
}

void TimelineView::moveRight()
{
    m_document_window->selection()->moveForward();
}
