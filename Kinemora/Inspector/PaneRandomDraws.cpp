// Seeded draws of uniform indexes.
#include "Kinemora/Inspector/PaneRandomDraws.h"

#include <stdexcept>

PaneClock calendarClock()
{
    return [] { return std::time(nullptr); };
}

PaneRandomDraws::PaneRandomDraws(const PaneClock& clock)
    : m_generator(static_cast<std::mt19937::result_type>(clock()))
{
}

std::size_t PaneRandomDraws::indexBelow(std::size_t count)
{
    // With a count of 0 the unsigned count - 1 would wrap to the largest std::size_t, and the draw
    // would return an index into nothing.
    if (count == 0)
        throw std::out_of_range("nothing to draw from");
    std::uniform_int_distribution<std::size_t> draw(0, count - 1);
    return draw(m_generator);
}
