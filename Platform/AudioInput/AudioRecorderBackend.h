#pragma once
// Records sound from an input into a WAV file of the recorded format (WavFormat.h): open writes the
// header of an empty file, start and stop bracket the take, stop fills in the header's sizes. Every
// failure (no input, a write error, a take without a frame) makes the call false and leaves its reason in
// lastError. The level is the peak of channel 0 since the last reading, 1.0 at full scale.
// Thread contract: main thread only.
#include "Platform/AudioInput/AudioInputSource.h"

#include <functional>
#include <memory>

class QFileDevice;

namespace Kinemora::Platform {

class AudioRecorderBackend {
public:
    using SourceMaker = std::function<std::unique_ptr<AudioInputSource>()>;

    // The inputs of every later start; an empty maker puts the desktop's default input back.
    static void setSourceMaker(SourceMaker maker);

    AudioRecorderBackend();
    ~AudioRecorderBackend();
    AudioRecorderBackend(const AudioRecorderBackend&) = delete;
    AudioRecorderBackend& operator=(const AudioRecorderBackend&) = delete;

    // `file`, open for writing and empty, receives the take; it must outlive the backend's use of it.
    bool open(QFileDevice* file);
    bool start();
    bool stop();
    bool isRecording() const { return m_source != nullptr; }
    float takePeak();
    qint64 frames() const { return m_frames; }
    QString lastError() const { return m_error; }

private:
    void write(const QByteArray& frames);
    bool fail(const QString& error);

    QFileDevice* m_file = nullptr;
    std::unique_ptr<AudioInputSource> m_source;
    qint64 m_frames = 0;
    int m_peak = 0;
    bool m_write_failed = false;
    QString m_error;
};

} // namespace Kinemora::Platform
