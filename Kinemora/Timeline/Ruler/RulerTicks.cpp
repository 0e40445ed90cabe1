#include "Kinemora/Timeline/Ruler/RulerTicks.h"

#include "OrbelFoundation/Exception.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const Source = "Kinemora/TimelineRulerView";

// The tick at the time, when it falls on the ruler (half a pixel of slack at both ends).
void addTick(std::vector<RulerTick>& ticks, double time, float scale, float origin, float width, int height)
{
    const int x = int(std::lround(time * scale + origin));
    if (x >= -0.5f && x <= width + 0.5f)
        ticks.push_back({x, height});
}

} // namespace

int roundedFrameRate(float frameRate)
{
    return int(std::lround(frameRate));
}

int majorTickSeconds(float scale)
{
    // Capped so a vanishing scale cannot overflow the count.
    return int(std::min(8.0f / scale, 1e9f)) + 1;
}

int frameSubdivisions(float scale, int framesPerSecond)
{
    const int most = std::min(int(scale * 0.125f), 30);
    for (int parts = most - 1; parts >= 2; --parts) {
        const float perPart = float(framesPerSecond) / float(parts);
        if (perPart == std::floor(perPart))
            return parts;
    }
    return 0;
}

std::vector<RulerTick> rulerTicks(float scale, float origin, float width, float frameRate)
{
    std::vector<RulerTick> ticks;
    if (scale <= 0.0f)
        return ticks;
    const float seconds_spacing = scale;
    DoThrowIn(Source, seconds_spacing > 0.0);
    const int fps = roundedFrameRate(frameRate);
    const double end = (width - origin) / scale;
    const int step = majorTickSeconds(scale);
    // Half a frame of slack, so a second that ends the ruler gets its tick.
    const double last = end + (fps > 0 ? 0.5 / fps : 0.0);
    for (double time = 0; last > time; time += step)
        addTick(ticks, time, scale, origin, width, 8);

    const int parts = frameSubdivisions(scale, fps);
    if (parts == 0 || end <= 0)
        return ticks;
    for (double second = 0; end > second; second += step) {
        for (int part = 1; part < parts; ++part)
            addTick(ticks, second + double(part) / parts, scale, origin, width, 4);
    }
    return ticks;
}
