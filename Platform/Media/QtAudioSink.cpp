/*
 * Plays a pulled PCM source through Qt on a dedicated thread. start queues the set-up of a
 * QAudioOutput and its SinkFeed there; each read by the output goes to the source and then updates
 * the count of frames heard, which other threads read as an atomic. stop waits until that thread
 * has dropped both.
 */
#include "Platform/Media/QtAudioSink.h"

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QIODevice>
#include <QThread>

#include <algorithm>
#include <functional>

namespace Kinemora::Platform {

namespace {

constexpr int FrameRate = 44100;
constexpr qint64 BytesPerFrame = 2 * sizeof(std::int16_t);
// How often the output reports what it has played.
constexpr int NotifyMilliseconds = 10;

QAudioFormat pcmFormat()
{
    QAudioFormat format;
    format.setSampleRate(FrameRate);
    format.setChannelCount(2);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec("audio/pcm");
    return format;
}

// The source as the endless stream the output pulls from.
class SinkFeed : public QIODevice {
public:
    SinkFeed(AudioSinkSource& source, std::function<void()> afterRead)
        : m_source(source)
        , m_after_read(std::move(afterRead))
    {
    }

    bool isSequential() const override { return true; }
    // Claims one more second (176400 bytes) at every call, so the stream never looks drained.
    qint64 bytesAvailable() const override { return FrameRate * BytesPerFrame + QIODevice::bytesAvailable(); }
    qint64 framesRead() const { return m_frames_read; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Whole frames only: a request for 1023 bytes yields 255 frames, 1020 bytes.
        const qint64 frames = maxSize / BytesPerFrame;
        if (frames <= 0)
            return 0;
        m_source.read(reinterpret_cast<std::int16_t*>(data), static_cast<std::size_t>(frames));
        // Counted before the callback, which works out the frames heard from this total.
        m_frames_read += frames;
        m_after_read();
        return frames * BytesPerFrame;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    AudioSinkSource& m_source;
    std::function<void()> m_after_read;
    qint64 m_frames_read = 0;
};

} // namespace

// The output is declared last and so destroyed first, while its feed still exists.
struct QtAudioSink::Output {
    std::unique_ptr<SinkFeed> feed;
    std::unique_ptr<QAudioOutput> output;
};

QtAudioSink::QtAudioSink() = default;

QtAudioSink::~QtAudioSink()
{
    // Needs the thread's event loop, so it comes before quit; the context is deleted once the
    // thread has ended.
    stop();
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
        delete m_context;
    }
}

bool QtAudioSink::start(AudioSinkSource& source)
{
    // Waits for the old output to go, so it cannot write to the counters after they are reset
    // below.
    stop();
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
    if (device.isNull() || !device.isFormatSupported(pcmFormat()))
        return false;
    m_frames_played = 0;
    m_failed = false;
    if (!m_thread) {
        m_thread = std::make_unique<QThread>();
        m_thread->start();
        m_context = new QObject;
        m_context->moveToThread(m_thread.get());
    }
    // Everything of the output is made, fed and dropped on its thread.
    QMetaObject::invokeMethod(
        m_context,
        [this, device, &source] {
            source.prepare();
            auto made = std::make_unique<Output>();
            // Stays valid when made is moved into m_output, as the object itself does not move.
            Output* output = made.get();
            // Heard: what was read, less what still waits in the output's buffer.
            const auto publish = [this, output] {
                // With 4410 frames read and 7056 of 17640 bytes free, 2646 frames still wait and
                // 1764 were heard.
                const qint64 buffered =
                    std::max(0, output->output->bufferSize() - output->output->bytesFree()) / BytesPerFrame;
                const std::int64_t heard = std::max<std::int64_t>(0, output->feed->framesRead() - buffered);
                // Keeps the position from stepping back when the estimate dips.
                m_frames_played = std::max(m_frames_played.load(), heard);
            };
            made->output = std::make_unique<QAudioOutput>(device, pcmFormat());
            made->feed = std::make_unique<SinkFeed>(source, publish);
            made->feed->open(QIODevice::ReadOnly);
            made->output->setNotifyInterval(NotifyMilliseconds);
            QObject::connect(made->output.get(), &QAudioOutput::notify, made->output.get(), publish);
            QObject::connect(made->output.get(), &QAudioOutput::stateChanged, made->output.get(), [this, output] {
                // Open errors reach the caller only through failed(), as start has returned true
                // by then; an underrun does not count.
                const QAudio::Error error = output->output->error();
                if (error == QAudio::OpenError || error == QAudio::FatalError)
                    m_failed = true;
            });
            made->output->start(made->feed.get());
            m_output = std::move(made);
        },
        Qt::QueuedConnection);
    return true;
}

// Blocks until the output is gone, after which the source is no longer read. A start still queued
// runs first, so its output is dropped too. Calling this on the sink's own thread would deadlock.
void QtAudioSink::stop()
{
    if (!m_thread)
        return;
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            if (m_output) {
                m_output->output->stop();
                m_output.reset();
            }
        },
        Qt::BlockingQueuedConnection);
}

} // namespace Kinemora::Platform
