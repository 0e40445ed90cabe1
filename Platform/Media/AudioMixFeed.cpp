/*
 * Serves a mix as an endless read-only stream: each read renders the frames from m_next_frame on
 * and moves it forward, so consecutive reads join without a gap.
 */
#include "Platform/Media/AudioMixFeed.h"

#include <cstring>

#include "Platform/Media/AudioComposition.h"
#include "Platform/Media/AudioMixRenderer.h"

namespace Kinemora::Platform {

namespace {
constexpr qint64 BytesPerFrame = AudioComposition::Channels * sizeof(std::int16_t);
}

AudioMixFeed::AudioMixFeed(const AudioComposition& composition, std::shared_ptr<const AudioMixParameters> parameters,
                           std::int64_t firstFrame)
    : m_composition(composition)
    , m_parameters(std::move(parameters))
    , m_next_frame(firstFrame)
{
}

// Always a second ahead: the stream never ends.
qint64 AudioMixFeed::bytesAvailable() const
{
    // 44100 × 4 is 176400 bytes, plus what QIODevice itself has buffered.
    return AudioComposition::FrameRate * BytesPerFrame + QIODevice::bytesAvailable();
}

qint64 AudioMixFeed::readData(char* data, qint64 maxSize)
{
    // Only whole frames are given: a request for 4099 bytes yields 1024 frames, 4096 bytes, and
    // one for fewer than 4 yields 0.
    const qint64 frames = maxSize / BytesPerFrame;
    if (frames <= 0)
        return 0;
    const auto pcm = renderAudioMix(m_composition, m_parameters.get(), m_next_frame, static_cast<std::size_t>(frames));
    std::memcpy(data, pcm.data(), static_cast<std::size_t>(frames * BytesPerFrame));
    m_next_frame += frames;
    return frames * BytesPerFrame;
}

qint64 AudioMixFeed::writeData(const char*, qint64)
{
    return -1;
}

} // namespace Kinemora::Platform
