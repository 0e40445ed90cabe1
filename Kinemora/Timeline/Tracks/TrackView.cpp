/*
 * Gives track views their shared behaviour over one timeline: hooks that a kind of track can
 * override do nothing or decline here, and questions of scale, time and position are passed to the
 * timeline. paint() converts the visible area to the upward y axis and hands it to the subclass's
 * drawContent(). The height in use lives on the track clip, not in the view: setTrackHeight()
 * writes it there and trackHeight() reads it back.
 */
#include "Kinemora/Timeline/Tracks/TrackView.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Tracks/DocumentTrack.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "MotionFramework/Core/ClipContainer.h"
#include "OrbelFoundation/Properties.h"
#include "OrbelFoundation/String.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

const wchar_t TrackView::TrackHeightKey[] = L"track-height";

// The frame's height is copied into m_initial_height, so a later setFrame() cannot change what
// trackHeight() falls back on. The timeline pointer is not owned and has to stay valid as long as
// the view uses it.
TrackView::TrackView(const Rectangle& frame, TimelineView* timeline, const boost::shared_ptr<DocumentTrack>& track,
                     float minimumHeight, float maximumHeight)
    : m_timeline_view(timeline)
    , m_track(track)
    , m_frame(frame)
    , m_initial_height(frame.size.height)
    , m_minimum_height(minimumHeight)
    , m_maximum_height(maximumHeight)
{
}

TrackView::~TrackView() = default;

void TrackView::documentChanged() {}

void TrackView::addMouseTrackers(MouseTrackerWidget*) {}

void TrackView::paint(QPainter& painter)
{
    const Rectangle visible = m_timeline_view->documentVisibleRect();
    // In a timeline 300 high, a visible area that starts 40 below the top and is 100 high begins
    // 300 - (40 + 100) = 160 above the bottom.
    const float height = float(m_timeline_view->height());
    drawContent(painter,
                Rectangle(visible.origin.x(), height - (visible.origin.y() + visible.size.height), visible.size.width,
                          visible.size.height));
}

void TrackView::buildSnapTimes(std::vector<MediaTime>&, std::vector<MediaTime>&, bool,
                               const std::shared_ptr<Selection>&)
{
}

bool TrackView::checkSnapTime(const MediaTime&, float&, const std::shared_ptr<Orbel::MotionFramework::NewClip>&)
{
    return false;
}

void TrackView::draggingUpdated(const Point&, const MediaTime&) {}

bool TrackView::processMimeData(QDropEvent*, const MediaTime&)
{
    return false;
}

void TrackView::buildContextMenu(const Point&, QMenu*) {}

TrackView::MarkerInfoList TrackView::markerInfos()
{
    return {};
}

TrackView::Rectangle TrackView::contentBounds() const
{
    const Rectangle content = m_timeline_view->contentRect();
    return Rectangle(content.origin.x(), m_frame.origin.y(), content.size.width, m_frame.size.height);
}

TrackView::MediaTime TrackView::trackStartTime() const
{
    return m_timeline_view->startTimeForTrack(m_track);
}

float TrackView::trackHeight() const
{
    const auto clip = m_track->clipContainer();
    // Not the frame's height, which follows the attribute and would keep an undone height.
    if (!clip || !clip->containsValueForClipAttribute(TrackHeightKey))
        return m_initial_height;
    return Orbel::Foundation::loose_real_cast<float>(clip->valueForClipAttribute(TrackHeightKey, boost::any()));
}

void TrackView::setTrackHeight(float height)
{
    // With limits of 40 and 200, 10 becomes 40 and 500 becomes 200. The value is stored before
    // resizeToLayout(), so a layout that asks trackHeight() gets the new one.
    const float value = std::min(m_maximum_height, std::max(m_minimum_height, height));
    if (const auto clip = m_track->clipContainer())
        clip->setValueForClipAttribute(value, TrackHeightKey);
    m_timeline_view->resizeToLayout();
    m_timeline_view->update();
}

void TrackView::setNeedsDisplay()
{
    m_timeline_view->update();
}

DocumentWindowServices* TrackView::documentWindow() const
{
    return m_timeline_view->documentWindow();
}

bool TrackView::hasFocus() const
{
    DocumentWindowServices* window = documentWindow();
    // A track view is no widget, so the focus is looked for on the timeline, and views of one
    // timeline get the same answer. A null window ends the test before windowWidget() is called.
    return window && window->windowWidget()->isActiveWindow() && QApplication::focusWidget() == m_timeline_view;
}

float TrackView::timelineScale() const
{
    return m_timeline_view->scale();
}

float TrackView::mapTimeToX(const MediaTime& time) const
{
    return m_timeline_view->mapTimeToX(time);
}

TrackView::MediaTime TrackView::mapXToTime(float x) const
{
    return m_timeline_view->mapXToTime(x);
}
