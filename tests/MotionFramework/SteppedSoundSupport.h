#pragma once
// A generated WAV file whose level tells the second of the source it comes from: the left channel holds
// 1000 × (second + 1) all through that second and the right channel its negative, so a mix sample
// shows both the source time and the gain applied to it.
#include <cstdint>
#include <memory>

#include <QByteArray>

#include "Support/TemporaryFolder.h"

#include "MotionFramework/Audio/AVAudioMovie.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

namespace MixTest {

constexpr int FrameRate = 44100;

inline std::int16_t steppedLevel(int sourceSecond)
{
    return static_cast<std::int16_t>(1000 * (sourceSecond + 1));
}

inline QByteArray steppedWav(int seconds)
{
    const std::uint32_t frames = static_cast<std::uint32_t>(seconds) * FrameRate;
    QByteArray bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.append(char(value >> (8 * i)));
    };
    bytes.append("RIFF");
    put(36 + frames * 4, 4);
    bytes.append("WAVEfmt ");
    put(16, 4);
    put(1, 2);
    put(2, 2);
    put(FrameRate, 4);
    put(FrameRate * 4, 4);
    put(4, 2);
    put(16, 2);
    bytes.append("data");
    put(frames * 4, 4);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const std::int16_t level = steppedLevel(int(frame / FrameRate));
        put(static_cast<std::uint16_t>(level), 2);
        put(static_cast<std::uint16_t>(-level), 2);
    }
    return bytes;
}

inline std::shared_ptr<Orbel::MotionFramework::AVAudioMovie>
steppedMovie(const Kinemora::Testing::TemporaryFolder& folder, int seconds)
{
    const QString path = folder.writeFile(QString("stepped-%1.wav").arg(seconds), steppedWav(seconds));
    return std::make_shared<Orbel::MotionFramework::AVAudioMovie>(
        Orbel::Foundation::URL::fromLocalFile(Orbel::Foundation::makeString(path)));
}

} // namespace MixTest
