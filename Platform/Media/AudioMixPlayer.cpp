/*
 * Runs playback as a series of separate plays. Each start builds a fresh Source from the
 * composition, the levels and the position, and gives it to one sink that is made once and reused.
 * While playing, time is the start position plus the frames the sink reports; pausing, seeking or
 * playing again folds that into m_position or replaces it. Stopping always ends the sink's reads
 * before the Source is destroyed.
 */
#include "Platform/Media/AudioMixPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "Platform/Media/AudioComposition.h"
#include "Platform/Media/AudioMixParameters.h"
#include "Platform/Media/AudioMixRenderer.h"
#include "Platform/Media/AudioSink.h"
#include "Platform/Media/QtAudioSink.h"

namespace Kinemora::Platform {

namespace {

std::mutex sinkMakerLock;
AudioMixPlayer::SinkMaker sinkMaker;

std::unique_ptr<AudioSink> makeSink()
{
    const std::lock_guard<std::mutex> held(sinkMakerLock);
    // The maker runs with the lock held, so it must not call setSinkMaker.
    if (sinkMaker)
        return sinkMaker();
    return std::make_unique<QtAudioSink>();
}

} // namespace

// What one play hears: a copy of the composition (sharing its decoded sound) and the levels of that
// moment, read on the sink's thread from the frame where the play started.
class AudioMixPlayer::Source : public AudioSinkSource {
public:
    Source(const AudioComposition& composition, std::shared_ptr<const AudioMixParameters> parameters,
           std::int64_t firstFrame)
        : m_composition(composition)
        , m_parameters(std::move(parameters))
        , m_next_frame(firstFrame)
    {
    }

    void prepare() override { m_composition.decodeAll(); }

    void read(std::int16_t* samples, std::size_t frames) override
    {
        // Null levels are allowed here and mean full volume.
        const auto pcm = renderAudioMix(m_composition, m_parameters.get(), m_next_frame, frames);
        std::memcpy(samples, pcm.data(), pcm.size() * sizeof(std::int16_t));
        m_next_frame += static_cast<std::int64_t>(frames);
    }

private:
    const AudioComposition m_composition;
    const std::shared_ptr<const AudioMixParameters> m_parameters;
    std::int64_t m_next_frame;
};

void AudioMixPlayer::setSinkMaker(SinkMaker maker)
{
    const std::lock_guard<std::mutex> held(sinkMakerLock);
    sinkMaker = std::move(maker);
}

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
    // Kept in a local because stopOutput clears m_playing.
    const bool playing = m_playing;
    if (playing)
        stopOutput();
    m_position = std::clamp(seconds, 0.0, m_composition.duration());
    if (playing)
        startOutput();
}

double AudioMixPlayer::currentTime() const
{
    if (!m_playing)
        return m_position;
    const double duration = m_composition.duration();
    // A play started at 2 s reads 3 s once 44100 frames have been played.
    const double time = m_position + double(m_sink->framesPlayed()) / AudioComposition::FrameRate;
    return m_position < duration ? std::min(time, duration) : m_position;
}

void AudioMixPlayer::play()
{
    // Only a failed start stores this status and nothing clears it, so later plays do nothing. A
    // sink that fails while running shows up in status() alone.
    if (m_status == Status::Failed)
        return;
    // A play while playing goes on from the heard position with the levels just given.
    if (m_playing) {
        // The time must be taken before the stop, because afterwards currentTime gives back the
        // old m_position.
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
    if (m_sink && m_sink->failed())
        return Status::Failed;
    return m_status;
}

void AudioMixPlayer::startOutput()
{
    if (!m_sink)
        m_sink = makeSink();
    const auto firstFrame = static_cast<std::int64_t>(std::llround(m_position * AudioComposition::FrameRate));
    m_source = std::make_unique<Source>(m_composition, m_parameters, firstFrame);
    // After a failed start m_playing stays false, so currentTime keeps answering from m_position
    // without asking the sink.
    if (!m_sink->start(*m_source)) {
        m_status = Status::Failed;
        m_source.reset();
        return;
    }
    m_status = Status::ReadyToPlay;
    m_playing = true;
}

void AudioMixPlayer::stopOutput()
{
    // The sink reads from the source on its own thread, so it has to stop before the source is
    // freed.
    if (m_playing)
        m_sink->stop();
    m_source.reset();
    m_playing = false;
}

} // namespace Kinemora::Platform
