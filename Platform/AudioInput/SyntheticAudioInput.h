#pragma once
// A sound input without a device, for checks on machines without a microphone: a sine of 440 Hz at a
// chosen peak (1.0 = full scale) on both channels, or given frames. A clocked input delivers the frames
// the time since its start asks for, every 10 ms and at stop; a counted one delivers a fixed number of
// frames at once when it starts. One that is told to fail reports its text at start.
// Thread contract: main thread only.
#include "Platform/AudioInput/AudioInputSource.h"

#include <QElapsedTimer>

#include <memory>

class QTimer;

namespace Kinemora::Platform {

class SyntheticAudioInput : public AudioInputSource {
public:
    static std::unique_ptr<SyntheticAudioInput> clockedSine(double peak);
    static std::unique_ptr<SyntheticAudioInput> countedSine(double peak, qint64 frames);
    static std::unique_ptr<SyntheticAudioInput> givenFrames(const QByteArray& frames);
    static std::unique_ptr<SyntheticAudioInput> failing(const QString& error);

    ~SyntheticAudioInput() override;

    bool start(Delivery deliver, QString& error) override;
    void stop() override;

    // The interleaved 16-bit frames of a 440 Hz sine at `peak`, both channels alike.
    static QByteArray sineFrames(double peak, qint64 first_frame, qint64 frames);

private:
    SyntheticAudioInput() = default;
    void deliverDue();

    double m_peak = 0;
    qint64 m_counted_frames = -1;
    QByteArray m_given;
    QString m_error;
    bool m_clocked = false;
    Delivery m_deliver;
    QElapsedTimer m_clock;
    qint64 m_delivered = 0;
    std::unique_ptr<QTimer> m_timer;
};

} // namespace Kinemora::Platform
