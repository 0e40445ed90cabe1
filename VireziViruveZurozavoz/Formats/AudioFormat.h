#pragma once
// The audio part of a movie format: channels, rate, data rate, depth, passes and variable bit rate,
// with the one-line description the codec options and the audio blurb show.
// Thread contract: a value shared through shared_ptr; main thread only.
#include <QString>

#include <cstdint>
#include <memory>

namespace Orbel::Rendering {

class AudioFormat {
public:
    AudioFormat(std::uint32_t channelCount, std::uint32_t sampleRate, std::uint32_t bytesPerSecond,
                std::uint32_t sampleBits, std::uint32_t passes, bool variableBitRate,
                const QString& description = QString());
    virtual ~AudioFormat();

    // Stereo, 48000 Hz, 32768 bytes per second, 16 bits, one pass, variable bit rate.
    static std::shared_ptr<AudioFormat> defaultAudioFormat();

    const QString& intrinsicDescription() const { return m_intrinsic_description; }
    // The intrinsic description when there is one, else for example "AAC Stereo - 48 kHz - 256 kbps
    // (16 bit) VBR"; passes and VBR are named only with detail 1.
    QString description(const QString& codecName, unsigned int detail) const;

    std::uint32_t channels;
    std::uint32_t samplesPerSecond;
    std::uint32_t averageBytesPerSecond;
    std::uint32_t bitsPerSample;
    std::uint32_t numberOfPasses;
    bool isVariableBitRate;

private:
    QString m_intrinsic_description;
};

} // namespace Orbel::Rendering
