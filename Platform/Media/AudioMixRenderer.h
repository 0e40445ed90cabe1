#pragma once
// Mixes the tracks of a composition with their levels into 16-bit interleaved stereo PCM at 44100 Hz.
// The levels are applied in float and the sum saturates at the 16-bit limits.
// Thread contract: reads only; safe where the composition is (one thread at a time).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Kinemora::Platform {

class AudioComposition;
class AudioMixParameters;

// Frames [firstFrame, firstFrame + frameCount) of the timeline, silent past the end; without
// parameters (null) every track plays at full volume.
std::vector<std::int16_t> renderAudioMix(const AudioComposition& composition, const AudioMixParameters* parameters,
                                         std::int64_t firstFrame, std::size_t frameCount);

} // namespace Kinemora::Platform
