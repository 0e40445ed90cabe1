#pragma once
// The random choices of the inspector panes: a Mersenne Twister seeded with the whole seconds of a clock at
// each edit, one uniform index per edited item, so two edits within one second draw alike. The clock is
// the calendar time unless a test sets its own. Thread contract: main thread only.
#include <cstddef>
#include <ctime>
#include <functional>
#include <random>

using PaneClock = std::function<std::time_t()>;

// The current calendar time.
PaneClock calendarClock();

class PaneRandomDraws {
public:
    explicit PaneRandomDraws(const PaneClock& clock);

    // An index from 0 to count - 1; std::out_of_range when count is 0.
    std::size_t indexBelow(std::size_t count);

private:
    std::mt19937 m_generator;
};
