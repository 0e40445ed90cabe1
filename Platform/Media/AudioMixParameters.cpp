/*
 * Works out how loud a track is at a moment: the mix finds a track's levels by a linear search,
 * and those levels weigh every ramp they hold against the time.
 */
#include "Platform/Media/AudioMixParameters.h"

#include <algorithm>
#include <limits>

namespace Kinemora::Platform {

void AudioTrackLevels::addRamp(double start, double length, float from, float to)
{
    // A ramp of no length is dropped, so volumeAt never divides by zero.
    if (length > 0)
        m_ramps.push_back({start, length, from, to});
}

float AudioTrackLevels::volumeAt(double seconds) const
{
    float inside = std::numeric_limits<float>::infinity();
    double lastEnd = -std::numeric_limits<double>::infinity();
    float held = m_volume;
    for (const Ramp& ramp : m_ramps) {
        const double end = ramp.start + ramp.length;
        if (seconds >= ramp.start && seconds < end) {
            const double progress = (seconds - ramp.start) / ramp.length;
            // A ramp from 1 to 0 that starts at 4 s and lasts 2 s gives 0.75 at 4.5 s.
            inside = std::min(inside, float(ramp.from + (ramp.to - ramp.from) * progress));
        } else if (seconds >= end && end > lastEnd) {
            // Ramps may be added in any order; of two that end together, the first added sets the
            // held volume.
            lastEnd = end;
            held = ramp.to;
        }
    }
    return inside != std::numeric_limits<float>::infinity() ? inside : held;
}

const AudioTrackLevels* AudioMixParameters::levelsOfTrack(int track) const
{
    for (const AudioTrackLevels& levels : m_levels)
        if (levels.track() == track)
            return &levels;
    return nullptr;
}

} // namespace Kinemora::Platform
