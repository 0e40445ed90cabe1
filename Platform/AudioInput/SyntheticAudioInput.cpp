/*
 * Stands in for an input device with computed or given frames. Each factory sets the fields of one
 * mode and start acts on them: an error text makes it fail, a frame count or given bytes are
 * delivered before it returns, and a clocked input starts a timer whose ticks run deliverDue. For
 * the clocked sine, m_delivered marks how far it has got, so successive deliveries join.
 */
#include "Platform/AudioInput/SyntheticAudioInput.h"

#include "Platform/AudioInput/WavFormat.h"

#include <QTimer>
#include <QtEndian>

#include <cmath>

namespace Kinemora::Platform {

namespace {

constexpr double SyntheticSineHertz = 440.0;
constexpr int SyntheticDeliveryMilliseconds = 10;

} // namespace

std::unique_ptr<SyntheticAudioInput> SyntheticAudioInput::clockedSine(double peak)
{
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<SyntheticAudioInput> input(new SyntheticAudioInput);
    input->m_peak = peak;
    input->m_clocked = true;
    return input;
}

std::unique_ptr<SyntheticAudioInput> SyntheticAudioInput::countedSine(double peak, qint64 frames)
{
    std::unique_ptr<SyntheticAudioInput> input(new SyntheticAudioInput);
    input->m_peak = peak;
    input->m_counted_frames = frames;
    return input;
}

std::unique_ptr<SyntheticAudioInput> SyntheticAudioInput::givenFrames(const QByteArray& frames)
{
    // With empty bytes start still succeeds but delivers nothing, which makes a take without a
    // frame.
    std::unique_ptr<SyntheticAudioInput> input(new SyntheticAudioInput);
    input->m_given = frames;
    return input;
}

std::unique_ptr<SyntheticAudioInput> SyntheticAudioInput::failing(const QString& error)
{
    std::unique_ptr<SyntheticAudioInput> input(new SyntheticAudioInput);
    input->m_error = error;
    return input;
}

SyntheticAudioInput::~SyntheticAudioInput() = default;

QByteArray SyntheticAudioInput::sineFrames(double peak, qint64 first_frame, qint64 frames)
{
    QByteArray bytes(int(frames * RecordedBytesPerFrame), Qt::Uninitialized);
    char* out = bytes.data();
    for (qint64 frame = 0; frame < frames; ++frame) {
        // The phase comes from the frame's index since the start, so a block that begins at frame
        // 441 continues the wave where the block before it ended.
        const double phase = 2 * M_PI * SyntheticSineHertz * double(first_frame + frame) / RecordedSampleRate;
        const auto sample = static_cast<qint16>(std::lround(peak * 32767.0 * std::sin(phase)));
        qToLittleEndian(sample, out);
        qToLittleEndian(sample, out + 2);
        out += RecordedBytesPerFrame;
    }
    return bytes;
}

bool SyntheticAudioInput::start(Delivery deliver, QString& error)
{
    if (!m_error.isEmpty()) {
        error = m_error;
        return false;
    }
    m_deliver = std::move(deliver);
    m_delivered = 0;
    // -1 means that no count was chosen; a count of 0 delivers an empty block.
    if (m_counted_frames >= 0) {
        m_deliver(sineFrames(m_peak, 0, m_counted_frames));
        m_delivered = m_counted_frames;
    } else if (!m_given.isEmpty()) {
        m_deliver(m_given);
    } else if (m_clocked) {
        m_clock.start();
        m_timer = std::make_unique<QTimer>();
        QObject::connect(m_timer.get(), &QTimer::timeout, [this] { deliverDue(); });
        m_timer->start(SyntheticDeliveryMilliseconds);
    }
    return true;
}

void SyntheticAudioInput::deliverDue()
{
    // Counts from the start and not from the last tick, so late ticks lose nothing: at 10 ms 441
    // frames are due, and a next tick at 25 ms makes 1102 due and delivers 661.
    const qint64 due = m_clock.elapsed() * RecordedSampleRate / 1000;
    if (due > m_delivered && m_deliver) {
        m_deliver(sineFrames(m_peak, m_delivered, due - m_delivered));
        m_delivered = due;
    }
}

void SyntheticAudioInput::stop()
{
    if (m_timer) {
        // Delivers the frames due since the last tick, while m_deliver is still set.
        deliverDue();
        m_timer.reset();
    }
    m_deliver = nullptr;
}

} // namespace Kinemora::Platform
