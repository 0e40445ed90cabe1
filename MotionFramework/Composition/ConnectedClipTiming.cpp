// The connected clip's timing: connector start times, the total, the active connector of a lane, and
// the reports that carry a change of one duration to the later connectors and up the clip tree.
#include "MotionFramework/Composition/ConnectedClip.h"

#include <algorithm>
#include <cmath>

#include "MotionFramework/Composition/ClipConnector.h"
#include "MotionFramework/Composition/ConnectedClipTimelineState.h"
#include "MotionFramework/Effects/Transition.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

namespace {
// The last connector stays active one 600th of a second past its end.
constexpr float EndTolerance = 1.0f / 600.0f;
} // namespace

std::size_t NewConnectedClip::firstStartMovedBy(const std::shared_ptr<ClipConnector>& connector) const
{
    // Compared by pointer, reading no connector.
    const auto found = std::find(m_clip_connectors.begin(), m_clip_connectors.end(), connector);
    return found == m_clip_connectors.end() ? 0 : std::size_t(found - m_clip_connectors.begin()) + 1;
}

void NewConnectedClip::connectorLengthChanged(const std::shared_ptr<ClipConnector>& connector)
{
    const std::size_t moved = firstStartMovedBy(connector);
    if (moved == 0) {
        forgetLengths();
        return;
    }
    m_timing[moved - 1].step = UnknownLength;
    invalidateTimingFrom(moved);
}

void NewConnectedClip::forgetLengths()
{
    for (auto& timing : m_timing)
        timing.step = UnknownLength;
    invalidateTimingFrom(0);
}

MediaTime NewConnectedClip::readStep(std::size_t index) const
{
    return m_timing[index].step = m_clip_connectors[index]->durationToNextClipConnector();
}

void NewConnectedClip::refreshTiming() const
{
    if (m_cached_total_end_time_valid)
        return;
    // Timed again from the first start that no longer holds, on from the last one that does.
    const std::size_t count = m_clip_connectors.size();
    std::size_t k = std::min(m_timed_connectors, count);
    MediaTime total = MEDIA_TIME_ZERO;
    if (k > 0)
        total = m_timing[k - 1].start + stepAfter(k - 1);
    for (; k < count; ++k) {
        m_timing[k].start = total;
        total = total + stepAfter(k);
    }
    if (!m_clip_connectors.empty())
        total = total + m_clip_connectors.back()->transitionDuration();
    ORBEL_FAILED_CHECK(FailureSource, __LINE__, !std::isnan(total.seconds()),
                       "!CHECK_ISNAN(m_cached_total_end_time.seconds())");
    m_cached_total_end_time = total;
    m_cached_total_end_time_valid = true;
    m_timed_connectors = m_clip_connectors.size();
}

void NewConnectedClip::calculateEndTime(MediaTime& first, MediaTime& second) const
{
    refreshTiming();
    first = second = m_cached_total_end_time;
}

MediaTime NewConnectedClip::duration() const
{
    MediaTime first, second;
    calculateEndTime(first, second);
    return first;
}

MediaTime NewConnectedClip::startTimeForClipConnector(const std::shared_ptr<ClipConnector>& connector) const
{
    DoThrowIn(FailureSource, connector != NULL);
    const unsigned int index = indexOfClipConnector(connector);
    DoThrowIn(FailureSource, index != NOT_FOUND);
    return startTimeAtIndex(index);
}

MediaTime NewConnectedClip::startTimeAtIndex(std::size_t index) const
{
    DoThrowIn(FailureSource, index < m_clip_connectors.size());
    refreshTiming();
    return m_timing[index].start;
}

MediaTime NewConnectedClip::startTimeForClip(const std::shared_ptr<NewClip>& clip) const
{
    const auto clip_connector = clipConnectorForClip(clip);
    DoThrowIn(FailureSource, clip_connector != NULL);
    return startTimeForClipConnector(clip_connector);
}

MediaTime NewConnectedClip::endTimeForClip(const std::shared_ptr<NewClip>& clip) const
{
    return startTimeForClip(clip) + clip->duration();
}

MediaTime NewConnectedClip::relativeTimeForClipConnector(const MediaTime& t,
                                                         const std::shared_ptr<ClipConnector>& connector) const
{
    const MediaTime local = t - startTimeForClipConnector(connector);
    const MediaTime length = connector->clipDuration();
    if (local < MEDIA_TIME_ZERO)
        return MEDIA_TIME_ZERO;
    return local > length ? length : local;
}

std::shared_ptr<Transition> NewConnectedClip::transitionAndIndexesForTime(const MediaTime& t, unsigned int laneIndex,
                                                                          unsigned int laneCount, unsigned int& index,
                                                                          unsigned int& nextIndex) const
{
    index = NOT_FOUND;
    nextIndex = NOT_FOUND;
    std::shared_ptr<Transition> result;
    DoThrowIn(FailureSource, laneCount > 0);
    refreshTiming();
    const std::size_t count = m_clip_connectors.size();
    unsigned int r = laneIndex;
    for (std::size_t k = 0; k < count; ++k) {
        const auto& connector = m_clip_connectors[k];
        if (r == 0)
            index = static_cast<unsigned int>(k);
        const MediaTime end = m_timing[k].start + connector->clipDuration();
        const bool last = k + 1 == count;
        if (end > t || (last && t < end + MediaTime(EndTolerance))) {
            result = connector->transition();
            if ((laneCount - 1 + r) % laneCount == 0 && result && result->duration() > end - t)
                nextIndex = static_cast<unsigned int>(k + 1);
            break;
        }
        r = (r + laneCount - 1) % laneCount;
    }
    if (index == NOT_FOUND && nextIndex == NOT_FOUND)
        nextIndex = laneIndex;
    if (index >= count)
        index = NOT_FOUND;
    if (nextIndex >= count)
        nextIndex = NOT_FOUND;
    return result;
}

void NewConnectedClip::transitionDurationChanged(const std::shared_ptr<Transition>& transition,
                                                 const MediaTime& oldDuration, const MediaTime& newDuration)
{
    if (const auto connector = clipConnectorForTransition(transition))
        clipConnectorTransitionDurationChanged(connector, oldDuration, newDuration);
}

void NewConnectedClip::clipConnectorTransitionDurationChanged(const std::shared_ptr<ClipConnector>& connector,
                                                              const MediaTime& oldDuration,
                                                              const MediaTime& newDuration)
{
    const auto& clip_connector = connector;
    DoThrowIn(FailureSource, clip_connector != NULL);
    // The connector's own start holds; those after it move.
    connectorLengthChanged(clip_connector);
    const MediaTime delta = oldDuration - newDuration;
    const auto next = clipConnectorAfter(connector);
    slipClipConnector(next, delta);
    // The transition of the last connector overlaps nothing, so the total stays.
    const MediaTime new_total = duration();
    const MediaTime old_total = next ? new_total - delta : new_total;
    if (clipContainer())
        reportChangeToContainer(old_total, new_total, indexOfClipConnector(connector) + 1);
}

void NewConnectedClip::containedClipDurationChanged(const std::shared_ptr<NewClip>& clip, const MediaTime& oldDuration,
                                                    const MediaTime& newDuration)
{
    const auto clip_connector = clipConnectorForClip(clip);
    DoThrowIn(FailureSource, clip_connector != NULL);
    connectorLengthChanged(clip_connector);
    const MediaTime delta = newDuration - oldDuration;
    if (m_slip_announced_by == clip.get())
        m_slip_announced_by = nullptr;
    else
        slipClipConnector(clipConnectorAfter(clip_connector), delta);
    const MediaTime new_total = duration();
    const MediaTime old_total = new_total - newDuration + oldDuration;
    if (clipContainer())
        reportChangeToContainer(old_total, new_total, indexOfClipConnector(clip_connector));
}

void NewConnectedClip::slipClipConnector(const std::shared_ptr<ClipConnector>& connector, const MediaTime& delta)
{
    if (!connector || delta == MEDIA_TIME_ZERO)
        return;
    // Every caller moves the connectors after the changed one, and so the end, by delta: the media that
    // moves is what started over the connector or after it, up to this clip's former end. What starts
    // past that end lies over nothing of this clip and keeps its time.
    const MediaTime start = startTimeForClipConnector(connector);
    const MediaTime former_end = duration() - delta;
    // The connector's start is known: no search for its clip.
    slipMediaOfClipAt(start, delta, MEDIA_TIME_ZERO - delta, former_end - start);
}

void NewConnectedClip::containedClipSlipMedia(const std::shared_ptr<NewClip>& clip, const MediaTime& amount,
                                              const MediaTime& time, const MediaTime&)
{
    // A contained connected clip whose duration changes by the amount announces the shift of its own
    // later clips; every connector after it moves by the same amount, so the shift here reaches on to
    // this clip's former end, and the report of the contained clip's new duration announces none.
    const auto connector = clipConnectorForClip(clip);
    DoThrowIn(FailureSource, connector != NULL);
    connectorLengthChanged(connector);
    const MediaTime start = startTimeForClipConnector(connector);
    const MediaTime former_end = duration() - amount;
    m_slip_announced_by = clip.get();
    slipMediaOfClipAt(start, amount, time, former_end - start);
}

std::shared_ptr<TimelineState> NewConnectedClip::getTimelineState() const
{
    const auto clip_state = NewClip::getTimelineState();
    refreshTiming();
    std::vector<std::shared_ptr<TimelineState>> connector_states;
    for (const auto& connector : m_clip_connectors)
        connector_states.push_back(connector->getTimelineState());
    return std::make_shared<ConnectedClipTimelineState>(clip_state, std::move(connector_states));
}

void NewConnectedClip::setTimelineState(const std::shared_ptr<TimelineState>& state)
{
    const auto connected_state = std::dynamic_pointer_cast<ConnectedClipTimelineState>(state);
    DoThrowIn(FailureSource, connected_state != NULL);
    refreshTiming();
    const auto& states = connected_state->connectorStates();
    for (std::size_t i = 0; i < std::min(states.size(), m_clip_connectors.size()); ++i)
        m_clip_connectors[i]->setTimelineState(states[i]);
    NewClip::setTimelineState(connected_state->clipState());
}

} // namespace Orbel::MotionFramework
