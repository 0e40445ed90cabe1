/*
 * Moves the start and end together so that a change to one keeps the length or the gap. Typed
 * values are bounded first, then the other edge gives way: a start of 0.8 with an end of 0.6 and a
 * gap of 0.02 pushes the end to 0.82.
 */
#include "Kinemora/Inspector/Effects/TimingController.h"

#include <algorithm>

void TimingController::setDuration(float length)
{
    if (end == 1.0f && start != 0.0f) {
        start = std::max(end - length, 0.0f);
    } else if (start + length > 1.0f) {
        // A start of 0.2 with a length of 0.9 would end at 1.1, so it becomes 0.1 to 1.
        start = std::max(1.0f - length, 0.0f);
        end = 1.0f;
    } else {
        end = start + length;
    }
}

void TimingController::applyStyle(int newStyle)
{
    // Taken first, because the cases overwrite both edges.
    const float length = end - start;
    switch (newStyle) {
    case EntireClip:
        start = 0.0f;
        end = 1.0f;
        break;
    case EndOfClip:
        end = 1.0f;
        start = 1.0f - length;
        break;
    case BeginningOfClip:
        start = 0.0f;
        end = length;
        break;
    default:
        break;
    }
    style = newStyle;
}

void TimingController::enterStart(float fraction, float gap)
{
    start = std::max(0.0f, std::min(1.0f - gap, fraction));
    end = std::min(1.0f, std::max(end, start + gap));
}

void TimingController::enterEnd(float fraction, float gap)
{
    end = std::max(gap, std::min(1.0f, fraction));
    start = std::max(0.0f, std::min(start, end - gap));
}

void TimingController::enterDuration(float fraction, float gap)
{
    setDuration(std::max(gap, fraction));
}
