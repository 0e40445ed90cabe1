#pragma once
// Where recorded sound comes from: frames of the recorded format (WavFormat.h), interleaved, handed on as
// they arrive. The desktop's is the default input device (QtAudioInputSource.h); tests give their own.
// Thread contract: main thread only; `deliver` runs on the main thread.
#include <QByteArray>
#include <QString>

#include <functional>

namespace Kinemora::Platform {

class AudioInputSource {
public:
    using Delivery = std::function<void(const QByteArray& frames)>;

    virtual ~AudioInputSource() = default;

    // Starts handing frames to `deliver`; false with the reason in `error` when there is no input.
    virtual bool start(Delivery deliver, QString& error) = 0;
    // Hands on what has arrived, then stops; nothing is delivered afterwards.
    virtual void stop() = 0;
};

} // namespace Kinemora::Platform
