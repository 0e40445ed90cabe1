/*
 * Records from the default input device and converts its sound to the recorded WAV format. start
 * takes the device's nearest format and connects readyRead to readAvailable, which joins new bytes
 * to the leftover of the last read, converts the whole frames and passes them on. m_pending and
 * m_resample_position carry the state from one read to the next, and start resets both.
 */
#include "Platform/AudioInput/QtAudioInputSource.h"

#include "Platform/AudioInput/WavFormat.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QCoreApplication>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Kinemora::Platform {

namespace {

QAudioFormat qtAudioInputRecordedFormat()
{
    QAudioFormat format;
    format.setSampleRate(RecordedSampleRate);
    format.setChannelCount(RecordedChannelCount);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    return format;
}

// One sample of `format` at `data` as a value from -1 to 1.
double qtAudioInputSample(const char* data, const QAudioFormat& format)
{
    const bool little = format.byteOrder() == QAudioFormat::LittleEndian;
    switch (format.sampleSize()) {
    case 8:
        // Unsigned samples have silence in the middle of their range, so the midpoint is taken off
        // first: 192 gives (192 - 128) / 128 = 0.5.
        if (format.sampleType() == QAudioFormat::UnSignedInt)
            return (static_cast<unsigned char>(*data) - 128) / 128.0;
        return static_cast<signed char>(*data) / 128.0;
    case 16: {
        const auto raw = little ? qFromLittleEndian<quint16>(data) : qFromBigEndian<quint16>(data);
        if (format.sampleType() == QAudioFormat::UnSignedInt)
            return (raw - 32768) / 32768.0;
        return static_cast<qint16>(raw) / 32768.0;
    }
    case 32: {
        const auto raw = little ? qFromLittleEndian<quint32>(data) : qFromBigEndian<quint32>(data);
        if (format.sampleType() == QAudioFormat::Float) {
            // The bits were brought into host byte order as an integer above; copying them keeps
            // the pattern, where a cast would convert the number.
            float value;
            std::memcpy(&value, &raw, sizeof value);
            return value;
        }
        if (format.sampleType() == QAudioFormat::UnSignedInt)
            return (static_cast<double>(raw) - 2147483648.0) / 2147483648.0;
        return static_cast<qint32>(raw) / 2147483648.0;
    }
    default:
        return 0;
    }
}

// Clamping keeps a float sample beyond full scale from wrapping round in 16 bits. 0.5 gives
// 16383.5, rounded to 16384; -1 gives -32767.
qint16 qtAudioInputToSample16(double value)
{
    return static_cast<qint16>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
}

} // namespace

// Takes for each output frame the input frame at the whole part of `position`, without
// interpolating. step is the number of input frames per output frame. At 88200 Hz it is 2: three
// input frames yield frames 0 and 2, position ends at 4 and is carried on as 1, so the next call
// begins with its second frame. At 22050 Hz it is 0.5 and each input frame is used twice. Bytes
// after the last whole input frame are ignored.
QByteArray convertToRecordedFormat(const QByteArray& input, const QAudioFormat& format, double& position)
{
    const int bytes_per_sample = format.sampleSize() / 8;
    const int channels = format.channelCount();
    if (bytes_per_sample <= 0 || channels <= 0 || format.sampleRate() <= 0)
        return {};
    const int input_frame_bytes = bytes_per_sample * channels;
    const qint64 input_frames = input.size() / input_frame_bytes;
    const double step = double(format.sampleRate()) / RecordedSampleRate;
    QByteArray output;
    output.reserve(int(input_frames / step + 1) * RecordedBytesPerFrame);
    for (; position < input_frames; position += step) {
        const char* frame = input.constData() + qint64(position) * input_frame_bytes;
        const double left = qtAudioInputSample(frame, format);
        // Mono goes to both sides; channels past the second are dropped.
        const double right = channels > 1 ? qtAudioInputSample(frame + bytes_per_sample, format) : left;
        char little[4];
        qToLittleEndian(qtAudioInputToSample16(left), little);
        qToLittleEndian(qtAudioInputToSample16(right), little + 2);
        output.append(little, 4);
    }
    position -= input_frames;
    return output;
}

QtAudioInputSource::QtAudioInputSource() = default;

QtAudioInputSource::~QtAudioInputSource()
{
    stop();
}

bool QtAudioInputSource::start(Delivery deliver, QString& error)
{
    stop();
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
    if (device.isNull()) {
        error = QCoreApplication::translate("AudioInput", "No sound input device was found.");
        return false;
    }
    m_format = device.nearestFormat(qtAudioInputRecordedFormat());
    if (m_format.codec() != QLatin1String("audio/pcm") || m_format.sampleSize() % 8 != 0) {
        error = QCoreApplication::translate("AudioInput", "The sound input device \"%1\" records no usable format.")
                    .arg(device.deviceName());
        return false;
    }
    m_input = std::make_unique<QAudioInput>(device, m_format);
    // The returned device belongs to m_input, so m_device must be cleared whenever m_input is
    // reset.
    m_device = m_input->start();
    if (!m_device || m_input->error() != QAudio::NoError) {
        error = QCoreApplication::translate("AudioInput", "The sound input device \"%1\" could not be opened.")
                    .arg(device.deviceName());
        m_input.reset();
        m_device = nullptr;
        return false;
    }
    m_deliver = std::move(deliver);
    m_resample_position = 0;
    m_pending.clear();
    // With m_input as its context, the connection ends when stop destroys that object, so the
    // lambda cannot run afterwards.
    QObject::connect(m_device, &QIODevice::readyRead, m_input.get(), [this] { readAvailable(); });
    return true;
}

void QtAudioInputSource::readAvailable()
{
    if (!m_device || !m_deliver)
        return;
    // A read may end inside a frame; the rest of it comes with the next read.
    m_pending += m_device->readAll();
    const int frame_bytes = m_format.bytesPerFrame();
    if (frame_bytes <= 0)
        return;
    // With 4-byte frames, 10 pending bytes give 8 to convert and 2 to keep.
    const int whole = m_pending.size() - m_pending.size() % frame_bytes;
    const QByteArray frames = convertToRecordedFormat(m_pending.left(whole), m_format, m_resample_position);
    m_pending.remove(0, whole);
    if (!frames.isEmpty())
        m_deliver(frames);
}

void QtAudioInputSource::stop()
{
    if (!m_input)
        return;
    // Fetches what the device still holds; this needs m_device and m_deliver, so it comes before
    // they are cleared.
    readAvailable();
    m_input->stop();
    m_input.reset();
    m_device = nullptr;
    m_deliver = nullptr;
}

} // namespace Kinemora::Platform
