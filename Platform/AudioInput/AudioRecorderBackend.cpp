/*
 * Runs a take from an input source into a WAV file. open writes a header for zero frames, start
 * hands the source a callback into write, which appends frames and tracks their count and peak,
 * and stop writes the header again with the real count. m_source is set only while a take runs.
 */
#include "Platform/AudioInput/AudioRecorderBackend.h"

#include "Platform/AudioInput/QtAudioInputSource.h"
#include "Platform/AudioInput/WavFormat.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace Kinemora::Platform {

namespace {

AudioRecorderBackend::SourceMaker& audioRecorderSourceMaker()
{
    static AudioRecorderBackend::SourceMaker maker;
    return maker;
}

QString audioRecorderText(const char* text)
{
    return QCoreApplication::translate("AudioInput", text);
}

} // namespace

void AudioRecorderBackend::setSourceMaker(SourceMaker maker)
{
    audioRecorderSourceMaker() = std::move(maker);
}

AudioRecorderBackend::AudioRecorderBackend() = default;

AudioRecorderBackend::~AudioRecorderBackend()
{
    // The source's callback holds this object's address, so the source is ended first. The header
    // is not rewritten here and keeps its sizes for zero frames.
    if (m_source)
        m_source->stop();
}

bool AudioRecorderBackend::fail(const QString& error)
{
    m_error = error;
    return false;
}

bool AudioRecorderBackend::open(QFileDevice* file)
{
    // A take still running is finished into its own file while m_file points there; an error from
    // that is cleared below.
    if (m_source)
        stop();
    m_file = nullptr;
    m_frames = 0;
    m_peak = 0;
    m_write_failed = false;
    m_error.clear();
    const QByteArray header = wavHeader(0);
    if (!file || !file->isWritable() || file->write(header) != header.size())
        return fail(audioRecorderText("The recording file could not be written: %1")
                        .arg(file ? file->errorString() : QString()));
    m_file = file;
    return true;
}

bool AudioRecorderBackend::start()
{
    if (m_source)
        return true;
    if (!m_file)
        return fail(audioRecorderText("No recording file is open."));
    const SourceMaker& maker = audioRecorderSourceMaker();
    std::unique_ptr<AudioInputSource> source = maker ? maker() : std::make_unique<QtAudioInputSource>();
    QString error;
    // A source may deliver during its own start, before m_source is set, so write tests m_file and
    // not isRecording.
    if (!source || !source->start([this](const QByteArray& frames) { write(frames); }, error))
        return fail(error.isEmpty() ? audioRecorderText("No sound input device was found.") : error);
    m_source = std::move(source);
    return true;
}

void AudioRecorderBackend::write(const QByteArray& frames)
{
    if (m_write_failed || !m_file)
        return;
    const qint64 whole = frames.size() / RecordedBytesPerFrame;
    const char* data = frames.constData();
    // Widening to int before abs lets -32768 become 32768, which 16 bits cannot hold; takePeak
    // caps the level at 1.0 for that case.
    for (qint64 frame = 0; frame < whole; ++frame)
        m_peak = std::max(m_peak, std::abs(int(qFromLittleEndian<qint16>(data + frame * RecordedBytesPerFrame))));
    const qint64 size = whole * RecordedBytesPerFrame;
    if (m_file->write(data, size) != size) {
        // The first failed write is latched: later deliveries are dropped, and stop returns false
        // with this reason kept.
        m_write_failed = true;
        m_error = audioRecorderText("The recording file could not be written: %1").arg(m_file->errorString());
        return;
    }
    m_frames += whole;
}

bool AudioRecorderBackend::stop()
{
    if (!m_source)
        return fail(m_error.isEmpty() ? audioRecorderText("No recording was running.") : m_error);
    // The source hands on its last frames here, so the write failure and the count are examined
    // afterwards.
    m_source->stop();
    m_source.reset();
    if (m_write_failed)
        return false;
    if (m_frames == 0)
        return fail(audioRecorderText("No sound was recorded."));
    // The header's length does not depend on the count, so writing it at offset 0 replaces the old
    // one and leaves the sound behind it untouched.
    const QByteArray header = wavHeader(m_frames);
    if (!m_file->seek(0) || m_file->write(header) != header.size() || !m_file->flush())
        return fail(audioRecorderText("The recording file could not be written: %1").arg(m_file->errorString()));
    return true;
}

float AudioRecorderBackend::takePeak()
{
    const float level = std::min(1.0f, float(m_peak) / 32767.0f);
    m_peak = 0;
    return level;
}

} // namespace Kinemora::Platform
