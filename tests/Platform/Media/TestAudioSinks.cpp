/*
 * Stands in for a real audio output: start() prepares the source, then frames are pulled from it
 * either when the test calls play() or by a thread that runs through a fixed number of frames.
 * Each read is followed by an advance of the played count, so framesPlayed() covers finished
 * reads. TestSinks installs the maker that hands such sinks to players.
 */
#include "TestAudioSinks.h"

#include <algorithm>

#include "Platform/Media/AudioMixPlayer.h"

namespace Kinemora::Testing {

namespace {
constexpr std::size_t Piece = 441;
}

bool ManualAudioSink::start(Platform::AudioSinkSource& source)
{
    m_source = &source;
    m_source->prepare();
    m_played = 0;
    ++starts;
    return true;
}

std::vector<std::int16_t> ManualAudioSink::play(std::size_t frames)
{
    std::vector<std::int16_t> samples(frames * 2, 0);
    if (m_source) {
        m_source->read(samples.data(), frames);
        m_played += static_cast<std::int64_t>(frames);
    }
    return samples;
}

bool ThreadedAudioSink::start(Platform::AudioSinkSource& source)
{
    // Joins an earlier run first, since assigning to a joinable std::thread ends the program.
    stop();
    m_played = 0;
    std::promise<std::vector<std::int16_t>> promise;
    played = promise.get_future();
    m_thread = std::thread([this, &source, promise = std::move(promise)]() mutable {
        source.prepare();
        std::vector<std::int16_t> samples(m_frames * 2, 0);
        for (std::size_t done = 0; done < m_frames; done += Piece) {
            // The last piece may be shorter: 1000 frames are read as 441, 441 and 118.
            const std::size_t frames = std::min(Piece, m_frames - done);
            source.read(samples.data() + done * 2, frames);
            m_played += static_cast<std::int64_t>(frames);
        }
        promise.set_value(std::move(samples));
    });
    return true;
}

void ThreadedAudioSink::stop()
{
    if (m_thread.joinable())
        m_thread.join();
}

TestSinks::TestSinks(std::function<std::unique_ptr<Platform::AudioSink>()> maker)
{
    Platform::AudioMixPlayer::setSinkMaker([this, maker = std::move(maker)] {
        auto sink = maker();
        last = sink.get();
        return sink;
    });
}

TestSinks::~TestSinks()
{
    // The maker holds this object's address, so it must not outlive it.
    Platform::AudioMixPlayer::setSinkMaker({});
}

} // namespace Kinemora::Testing
