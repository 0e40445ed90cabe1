/*
 * Each overridden handler passes its arguments through one private function, which logs the call
 * and returns the answer set by a public flag; a release is accepted without a flag. A test sets
 * the flags, sends events to a widget holding the tracker, then compares the kinds in order or
 * looks into single calls. The log grows until the test clears it.
 */
#pragma once
// A mouse tracker that records every call it gets, with the deltas as they were at the call, and
// accepts what the test asks it to.
#include "UILibrary/MouseTracking/MouseTracker.h"

#include <QCursor>
#include <QPointF>

#include <string>
#include <vector>

class RecordingTracker : public MouseTracker {
public:
    struct Call {
        std::string kind; // "press", "move", "release", "doubleClick", "cursor"
        QPointF point;
        KeyState keys = 0;
        QPointF delta;
        QPointF constrainedDelta;
    };

    bool acceptPress = true;
    bool acceptMove = true;
    // Refused by default, so a double click goes on to be offered as a press.
    bool acceptDoubleClick = false;
    bool answerCursor = false;
    std::vector<Call> calls;

    bool mousePress(const QPointF& point, KeyState keys) override { return record("press", point, keys, acceptPress); }
    bool mouseMove(const QPointF& point, KeyState keys) override { return record("move", point, keys, acceptMove); }
    bool mouseRelease(const QPointF& point, KeyState keys) override { return record("release", point, keys, true); }
    bool mouseDoubleClick(const QPointF& point, KeyState keys) override
    {
        return record("doubleClick", point, keys, acceptDoubleClick);
    }
    bool mouseCursor(const QPointF& point, KeyState keys, QCursor& cursor) override
    {
        // The caller's cursor is left untouched when the tracker does not answer.
        if (answerCursor)
            cursor = QCursor(Qt::CrossCursor);
        return record("cursor", point, keys, answerCursor);
    }

    std::vector<std::string> kinds() const
    {
        std::vector<std::string> result;
        for (const Call& call : calls)
            result.push_back(call.kind);
        return result;
    }

private:
    // The call is logged whatever the result, so refused calls show up too.
    bool record(const char* kind, const QPointF& point, KeyState keys, bool result)
    {
        calls.push_back({kind, point, keys, m_mouse_delta, m_mouse_constrained_delta});
        return result;
    }
};
