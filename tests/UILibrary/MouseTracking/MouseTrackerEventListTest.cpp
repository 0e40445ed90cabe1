// Recorded events replayed into a widget: clicks become double clicks as a mouse would make them.
#include "RecordingTracker.h"

#include "UILibrary/MouseTracking/MouseTrackerEvent.h"
#include "UILibrary/MouseTracking/MouseTrackerWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using EventCalls = std::vector<std::string>;

// Each event gets 0 as its third field, so the lists differ just in their event types, points and
// order.
MouseTrackerEventList eventList(const std::vector<std::pair<QEvent::Type, QPointF>>& events)
{
    MouseTrackerEventList list;
    for (const auto& [type, point] : events)
        list.append({type, point, 0});
    return list;
}

// The second press becomes a double click if it hits the point of the press and release before it
// with no move in between. In the second case a move to (13, 40.5) breaks the pair although the
// press returns to (12.25, 40.5); in the third the press itself lands elsewhere. The key press in
// the last case adds no call.
TEST(MouseTrackerEventList, APressReleaseAndPressAtOnePointMakeADoubleClick)
{
    const QPointF point(12.25, 40.5);
    const QPointF away(13, 40.5);
    const struct {
        std::vector<std::pair<QEvent::Type, QPointF>> events;
        EventCalls calls;
    } cases[] = {
        {{{QEvent::MouseButtonPress, point}, {QEvent::MouseButtonRelease, point}, {QEvent::MouseButtonPress, point}},
         {"press", "move", "release", "doubleClick"}},
        {{{QEvent::MouseButtonPress, point},
          {QEvent::MouseButtonRelease, point},
          {QEvent::MouseMove, away},
          {QEvent::MouseButtonPress, point}},
         {"press", "move", "release", "press", "move"}},
        {{{QEvent::MouseButtonPress, point}, {QEvent::MouseButtonRelease, point}, {QEvent::MouseButtonPress, away}},
         {"press", "move", "release", "press", "move"}},
        {{{QEvent::MouseButtonPress, point}, {QEvent::KeyPress, point}, {QEvent::MouseButtonRelease, point}},
         {"press", "move", "release"}},
    };
    for (const auto& c : cases) {
        MouseTrackerWidget widget;
        auto tracker = std::make_shared<RecordingTracker>();
        // The claimed double click stands alone in the expected calls, with no press and move
        // after it.
        tracker->acceptDoubleClick = true;
        widget.addMouseTracker(tracker);
        eventList(c.events).simulate(widget);
        EXPECT_EQ(tracker->kinds(), c.calls);
        // Points are used as recorded.
        EXPECT_EQ(tracker->calls.front().point, point);
    }
}

TEST(MouseTrackerEventList, EverySimulationStartsWithAFreshClickState)
{
    MouseTrackerWidget widget;
    auto tracker = std::make_shared<RecordingTracker>();
    tracker->acceptDoubleClick = true;
    widget.addMouseTracker(tracker);
    const QPointF point(5, 5);
    // This list ends on a release, so click state kept from it would turn the next list's press at
    // (5, 5) into a double click.
    eventList({{QEvent::MouseButtonPress, point}, {QEvent::MouseButtonRelease, point}}).simulate(widget);
    eventList({{QEvent::MouseButtonPress, point}}).simulate(widget);
    EXPECT_EQ(tracker->kinds(), (EventCalls{"press", "move", "release", "press", "move"}));
}

} // namespace
