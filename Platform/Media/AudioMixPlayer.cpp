#include "Platform/Media/AudioMixPlayer.h"

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioOutput>

#include <algorithm>
#include <cmath>

#include "Platform/Media/AudioComposition.h"
#include "Platform/Media/AudioMixFeed.h"
#include "Platform/Media/AudioMixParameters.h"

namespace Kinemora::Platform {

namespace {

QAudioFormat pcmFormat()
{
    QAudioFormat format;
    format.setSampleRate(AudioComposition::FrameRate);
    format.setChannelCount(AudioComposition::Channels);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec("audio/pcm");
    return format;
}

} // namespace

AudioMixPlayer::AudioMixPlayer(const AudioComposition& composition)
    : m_composition(composition)
{
}

AudioMixPlayer::~AudioMixPlayer()
{
    stopOutput();
}

void AudioMixPlayer::setAudioMix(std::shared_ptr<const AudioMixParameters> parameters)
{
    m_parameters = std::move(parameters);
}

void AudioMixPlayer::seek(double seconds)
{
    const bool playing = m_playing;
    if (playing)
        stopOutput();
    m_position = std::clamp(seconds, 0.0, m_composition.duration());
    if (playing)
        startOutput();
}

double AudioMixPlayer::currentTime() const
{
    if (!m_playing || !m_output)
        return m_position;
    // Sound handed to the output but still in its buffer has not been heard yet.
    const qint64 buffered = std::max(0, m_output->bufferSize() - m_output->bytesFree());
    const double bytesPerSecond = AudioComposition::FrameRate * AudioComposition::Channels * 2.0;
    const double heard = std::max(0.0, double(m_output->processedUSecs()) / 1e6 - double(buffered) / bytesPerSecond);
    const double duration = m_composition.duration();
    const double time = m_position + heard;
    return m_position < duration ? std::min(time, duration) : m_position;
}

void AudioMixPlayer::play()
{
    if (m_status == Status::Unknown) {
        const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
        if (device.isNull() || !device.isFormatSupported(pcmFormat())) {
            m_status = Status::Failed;
        } else {
            m_output = std::make_unique<QAudioOutput>(device, pcmFormat());
            m_status = Status::ReadyToPlay;
        }
    }
    if (m_status != Status::ReadyToPlay)
        return;
    // A play while playing goes on from the heard position with the levels just given.
    if (m_playing) {
        m_position = currentTime();
        stopOutput();
    }
    startOutput();
}

void AudioMixPlayer::pause()
{
    if (!m_playing)
        return;
    m_position = currentTime();
    stopOutput();
}

AudioMixPlayer::Status AudioMixPlayer::status() const
{
    if (m_output && (m_output->error() == QAudio::OpenError || m_output->error() == QAudio::FatalError))
        return Status::Failed;
    return m_status;
}

void AudioMixPlayer::startOutput()
{
    if (!m_output)
        return;
    const auto firstFrame = static_cast<std::int64_t>(std::llround(m_position * AudioComposition::FrameRate));
    m_feed = std::make_unique<AudioMixFeed>(m_composition, m_parameters, firstFrame);
    m_feed->open(QIODevice::ReadOnly);
    m_output->start(m_feed.get());
    m_playing = true;
}

void AudioMixPlayer::stopOutput()
{
    if (m_output)
        m_output->stop();
    m_feed.reset();
    m_playing = false;
}

} // namespace Kinemora::Platform
