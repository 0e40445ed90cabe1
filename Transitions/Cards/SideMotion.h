#pragma once
// How a side direction moves a card by an offset along one axis and turns it about the perpendicular one:
// 1 left to right (s, 0) about (0, 1, 0); 2 right to left (-s, 0) about (0, -1, 0); 3 top to bottom
// (0, -s) about (1, 0, 0); 4 bottom to top (0, s) about (-1, 0, 0). Any other direction moves as 1.
// Pure function: thread-safe.

namespace Orbel::Transitions {

struct SideMotion {
    float x, y;
    double axisX, axisY;
};

inline SideMotion sideMotion(unsigned int sideDirection, float offset)
{
    switch (sideDirection) {
    case 2:
        return {-offset, 0, 0, -1};
    case 3:
        return {0, -offset, 1, 0};
    case 4:
        return {0, offset, -1, 0};
    default:
        return {offset, 0, 0, 1};
    }
}

} // namespace Orbel::Transitions
