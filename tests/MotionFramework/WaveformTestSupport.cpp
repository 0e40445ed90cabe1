/*
 * Builds interleaved stereo samples level by level and writes them as a WAV file into the given
 * folder; without levels it has no frames.
 */
#include "WaveformTestSupport.h"

#include <cstdint>

#include "Platform/Media/AudioFile.h"

namespace WaveformTest {

QString writeEnvelopeFile(const Kinemora::Testing::TemporaryFolder& folder, const QString& name,
                          const std::vector<int>& levels)
{
    const int rate = 8000;
    std::vector<std::int16_t> samples;
    for (const int level : levels) {
        for (int frame = 0; frame < rate; ++frame) {
            // Two frames up, two down: every second frame still sees both signs.
            const int sign = (frame / 2) % 2 == 0 ? 1 : -1;
            samples.push_back(0);
            // Level 127 peaks at 127 * 256 = 32512; 128 would give 32768, one more than 16 bits
            // hold.
            samples.push_back(static_cast<std::int16_t>(sign * level * 256));
        }
    }
    const std::vector<std::uint8_t> bytes = Kinemora::Platform::wavFileBytes(samples, rate, 2);
    return folder.writeFile(name, QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())));
}

} // namespace WaveformTest
