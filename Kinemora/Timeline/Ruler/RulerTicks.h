#pragma once
// Where the time ruler puts its ticks: whole seconds at least 8 pixels apart, and, when a second is wide
// enough, frame subdivisions that divide the second by a divisor of the frame rate.
// Thread contract: any thread (pure functions).
#include <vector>

struct RulerTick {
    int x = 0;
    // 8 for a second mark, 4 for a subdivision.
    int height = 0;

    friend bool operator==(const RulerTick& a, const RulerTick& b) { return a.x == b.x && a.height == b.height; }
};

// Halves away from zero: 29.97 gives 30.
int roundedFrameRate(float frameRate);
// The smallest whole number of seconds more than 8 pixels wide at the scale (pixels per second > 0).
int majorTickSeconds(float scale);
// The parts a second is divided into: the largest divisor of the frame rate below min(scale / 8, 30)
// and at least 2; 0 when there is none.
int frameSubdivisions(float scale, int framesPerSecond);

// The ticks of a ruler `width` pixels wide on which time t lies at x = t * scale + origin, for a frame
// rate of fps (rounded first). The ruler ends at the time of its right edge.
std::vector<RulerTick> rulerTicks(float scale, float origin, float width, float frameRate);
