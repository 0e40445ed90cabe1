/*
 * Renders a block of the timeline in two passes: the tracks are gathered one after another in a
 * single float buffer, each with its gain worked out per frame from its levels, and the total is
 * then rounded to 16 bits.
 */
#include "Platform/Media/AudioMixRenderer.h"

#include <algorithm>
#include <cmath>

#include "Platform/Media/AudioComposition.h"
#include "Platform/Media/AudioMixParameters.h"

namespace Kinemora::Platform {

std::vector<std::int16_t> renderAudioMix(const AudioComposition& composition, const AudioMixParameters* parameters,
                                         std::int64_t firstFrame, std::size_t frameCount)
{
    constexpr int Channels = AudioComposition::Channels;
    std::vector<float> mix(frameCount * Channels, 0.0f);
    for (int track = 0; track < composition.trackCount(); ++track) {
        const AudioTrackLevels* levels = parameters ? parameters->levelsOfTrack(track) : nullptr;
        const auto gain = [levels](std::int64_t frame) {
            return levels ? levels->volumeAt(double(frame) / AudioComposition::FrameRate) : 1.0f;
        };
        composition.addTrackSound(track, firstFrame, frameCount, gain, mix);
    }
    std::vector<std::int16_t> pcm(mix.size());
    std::transform(mix.begin(), mix.end(), pcm.begin(), [](float value) {
        // Clamping comes before the cast: a sum of 40000 becomes 32767, where a bare cast would
        // wrap it to -25536.
        return static_cast<std::int16_t>(std::clamp(std::lround(value), -32768L, 32767L));
    });
    return pcm;
}

} // namespace Kinemora::Platform
