#pragma once
// The desktop's microphone: Qt Multimedia's input on the default device, in push mode. The device's
// nearest format to the recorded one is converted to it (channels, sample type, rate).
// Thread contract: main thread only.
#include "Platform/AudioInput/AudioInputSource.h"

#include <QAudioFormat>

#include <memory>

class QAudioInput;
class QIODevice;

namespace Kinemora::Platform {

class QtAudioInputSource : public AudioInputSource {
public:
    QtAudioInputSource();
    ~QtAudioInputSource() override;

    bool start(Delivery deliver, QString& error) override;
    void stop() override;

private:
    void readAvailable();

    std::unique_ptr<QAudioInput> m_input;
    QIODevice* m_device = nullptr;
    QAudioFormat m_format;
    Delivery m_deliver;
    QByteArray m_pending;
    // Where the next output frame falls between input frames, when the rates differ.
    double m_resample_position = 0;
};

// Input bytes of `format` as frames of the recorded format; `position` carries the resampling between calls.
QByteArray convertToRecordedFormat(const QByteArray& input, const QAudioFormat& format, double& position);

} // namespace Kinemora::Platform
