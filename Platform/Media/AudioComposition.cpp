/*
 * Keeps placed sounds on a timeline and mixes them on demand. insert only stores a source; the
 * first use of its samples, through decodeAll or addTrackSound, runs it and keeps the result in a
 * Sound that copies of the composition share. Calling decodeAll beforehand keeps decoding out of
 * the mixing.
 */
#include "Platform/Media/AudioComposition.h"

#include <algorithm>

namespace Kinemora::Platform {

int AudioComposition::addTrack()
{
    m_tracks.emplace_back();
    return trackCount() - 1;
}

bool AudioComposition::insert(int track, std::int64_t firstFrame, std::size_t frameCount, SampleSource source)
{
    if (track < 0 || track >= trackCount() || frameCount == 0 || !source || firstFrame < 0)
        return false;
    Track& target = m_tracks[static_cast<std::size_t>(track)];
    if (target.frameCount > 0)
        return false;
    target.firstFrame = firstFrame;
    target.frameCount = frameCount;
    target.sound = std::make_shared<Sound>();
    target.sound->source = std::move(source);
    return true;
}

std::int64_t AudioComposition::frameCount() const
{
    std::int64_t end = 0;
    for (const Track& track : m_tracks)
        if (track.frameCount > 0)
            end = std::max(end, track.firstFrame + static_cast<std::int64_t>(track.frameCount));
    return end;
}

const AudioComposition::Samples& AudioComposition::samplesOf(const Track& track) const
{
    Sound& sound = *track.sound;
    // Threads that arrive together wait here for one decode. The source is dropped afterwards,
    // which frees what it captured; if it throws, the flag stays unset and the next call tries
    // again.
    std::call_once(sound.decoded, [&sound] {
        sound.samples = sound.source();
        sound.source = nullptr;
    });
    return sound.samples;
}

void AudioComposition::decodeAll() const
{
    for (const Track& track : m_tracks)
        if (track.sound)
            samplesOf(track);
}

void AudioComposition::addTrackSound(int track, std::int64_t firstFrame, std::size_t frameCount,
                                     const std::function<float(std::int64_t)>& gain, std::vector<float>& mix) const
{
    if (track < 0 || track >= trackCount())
        return;
    const Track& placed = m_tracks[static_cast<std::size_t>(track)];
    const std::int64_t begin = std::max(firstFrame, placed.firstFrame);
    const std::int64_t end = std::min(firstFrame + static_cast<std::int64_t>(frameCount),
                                      placed.firstFrame + static_cast<std::int64_t>(placed.frameCount));
    // An empty track has frameCount 0 at frame 0, so it leaves here, before samplesOf would
    // dereference its null sound.
    if (begin >= end)
        return;
    const Samples& samples = samplesOf(placed);
    // A source shorter than its placement is silent for the rest.
    const std::int64_t available = static_cast<std::int64_t>(samples.size() / Channels);
    for (std::int64_t frame = begin; frame < end; ++frame) {
        const std::int64_t local = frame - placed.firstFrame;
        if (local >= available)
            break;
        const float level = gain(frame);
        if (level == 0.0f)
            continue;
        // mix starts at firstFrame and the samples at the placement: with a placement at 1000 and
        // firstFrame 1200, frame 1200 reads from sample 400 and writes from entry 0. mix must
        // already hold frameCount × 2 entries; the sums stay in 16-bit units and are not clamped.
        const std::size_t out = static_cast<std::size_t>(frame - firstFrame) * Channels;
        const std::size_t in = static_cast<std::size_t>(local) * Channels;
        for (int channel = 0; channel < Channels; ++channel)
            mix[out + channel] += level * float(samples[in + channel]);
    }
}

} // namespace Kinemora::Platform
