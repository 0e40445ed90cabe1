/*
 * Builds a mix by giving each added movie a track in the composition and a set of volume ramps in
 * m_input_parameters. Sound is supplied through a callback that cuts the source, takes the cut as
 * WAV bytes and extracts the samples. The ramps reach the player or the movie writer only as a
 * copy made by renewAudioMix, so play and avAudioInterface each make a new one first. The player
 * works on the same composition that addAudio extends.
 */
#include "MotionFramework/Audio/AVMixedAudioMovie.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "MotionFramework/Audio/AVAudioInterfaceImpl.h"
#include "MotionFramework/Audio/AVAudioMovie.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/String.h"
#include "Platform/Media/AudioComposition.h"
#include "Platform/Media/AudioMixParameters.h"
#include "Platform/Media/AudioMixPlayer.h"

namespace Orbel::MotionFramework {

using Kinemora::Platform::AudioComposition;
using Kinemora::Platform::AudioMixParameters;
using Kinemora::Platform::AudioMixPlayer;
using Kinemora::Platform::AudioTrackLevels;

namespace {

// Times reach the platform layer in whole microseconds.
double platformSeconds(float seconds)
{
    // Rounding removes the noise of float times: 0.1f is about 0.1000000015 as a double and
    // becomes 0.1.
    return double(std::llround(double(seconds) * 1e6)) / 1e6;
}

std::int64_t frameAt(double seconds)
{
    return std::llround(seconds * AudioComposition::FrameRate);
}

// The samples of the "data" chunk of WAV bytes of 16-bit PCM.
AudioComposition::Samples wavSamples(const Foundation::Data& wav)
{
    const unsigned char* bytes = wav.bytes();
    const std::size_t size = wav.length();
    // The first 12 bytes are the RIFF header; after it come chunks, each with a 4-byte name and a
    // 4-byte little-endian size.
    std::size_t offset = 12;
    while (offset + 8 <= size) {
        const std::uint32_t chunkSize = std::uint32_t(bytes[offset + 4]) | std::uint32_t(bytes[offset + 5]) << 8
            | std::uint32_t(bytes[offset + 6]) << 16 | std::uint32_t(bytes[offset + 7]) << 24;
        if (std::memcmp(bytes + offset, "data", 4) == 0) {
            // A chunk that claims more bytes than are left is cut to what is there, and an odd
            // last byte is dropped by the division below.
            const std::size_t available = std::min<std::size_t>(chunkSize, size - offset - 8);
            AudioComposition::Samples samples(available / sizeof(std::int16_t));
            if (!samples.empty()) // an empty vector's data() may be null
                std::memcpy(samples.data(), bytes + offset + 8, samples.size() * sizeof(std::int16_t));
            return samples;
        }
        // Chunks are padded to an even length, so one of 5 bytes is stepped over by 8 + 5 + 1 =
        // 14.
        offset += 8 + chunkSize + (chunkSize & 1);
    }
    return {};
}

} // namespace

AVMixedAudioMovie::AVMixedAudioMovie()
    : m_composition(std::make_unique<AudioComposition>())
    , m_input_parameters(std::make_unique<AudioMixParameters>())
{
    m_composition->addTrack();
    m_player = std::make_unique<AudioMixPlayer>(*m_composition);
}

AVMixedAudioMovie::~AVMixedAudioMovie()
{
    // The player was built on a reference to the composition, so it must go before it.
    m_player.reset();
    m_audio_mix.reset();
    m_input_parameters.reset();
    m_composition.reset();
}

void AVMixedAudioMovie::addAudio(const std::shared_ptr<AudioMovie>& movie, const MediaTime& start, const MediaTime& in,
                                 const MediaTime& length, const MediaTime& fadeIn, const MediaTime& fadeOut,
                                 float volume)
{
    // Any other kind of audio movie, a null one or one without sound is left out silently.
    const auto source = std::dynamic_pointer_cast<AVAudioMovie>(movie);
    if (!source || !source->isValidAudio())
        return;
    const int track = m_composition->addTrack();

    double placeAt = platformSeconds(start.seconds());
    double from = platformSeconds(in.seconds());
    double span = platformSeconds(length.seconds());
    double rise = platformSeconds(fadeIn.seconds());
    const double fall = platformSeconds(fadeOut.seconds());
    // The part before time 0 is cut off; the fade-in still ends where it would have.
    if (placeAt < 0) {
        // With start -2, in 1, length 10 and fade-in 3, this gives from 3, span 8 and rise 1: the
        // fade still ends at time 1. placeAt is cleared last because the other three are derived
        // from it.
        from -= placeAt;
        span += placeAt;
        rise = std::max(0.0, rise + placeAt);
        placeAt = 0;
    }

    // Only what the source holds can be placed; nothing at all is a failed insertion.
    const double heard = std::min(span, double(source->duration().seconds()) - from);
    // A 10 s source entered at 7 for a length of 5 has heard = 3; entered at 10 or later it has
    // nothing to place.
    if (from < 0 || heard <= 0)
        return;
    const auto frames = static_cast<std::size_t>(frameAt(heard));
    const MediaTime cutStart(static_cast<float>(from));
    const MediaTime cutLength(static_cast<float>(heard));
    // The callback shares ownership of the source and holds its own copies of the times, so it
    // does not depend on this call still running.
    const bool inserted = m_composition->insert(track, frameAt(placeAt), frames, [source, cutStart, cutLength] {
        const auto cut = source->segment(cutStart, cutLength);
        Foundation::String mimeType;
        return cut ? wavSamples(cut->data(mimeType)) : AudioComposition::Samples();
    });
    if (!inserted)
        return;

    AudioTrackLevels levels(track);
    if (rise > 0) {
        levels.setVolume(0.0f);
        levels.addRamp(placeAt, rise, 0.0f, volume);
    } else {
        levels.setVolume(volume);
    }
    // The fade-out is placed by the requested span, not by heard: at 4 with span 10 and fall 2 it
    // runs from 12 to 14, even if the source ends sooner.
    if (fall > 0)
        levels.addRamp(placeAt + span - fall, fall, volume, 0.0f);
    m_input_parameters->add(levels);
}

void AVMixedAudioMovie::setMuted(bool) {}

void AVMixedAudioMovie::setCurrentTime(const MediaTime& time)
{
    m_player->seek(platformSeconds(time.seconds()));
}

MediaTime AVMixedAudioMovie::currentTime() const
{
    return MediaTime(static_cast<float>(m_player->currentTime()));
}

void AVMixedAudioMovie::stop()
{
    m_player->pause();
}

void AVMixedAudioMovie::play()
{
    // The levels are copied and handed over before playback starts, so this play includes
    // everything added so far.
    renewAudioMix();
    m_player->setAudioMix(m_audio_mix);
    m_player->play();
}

void AVMixedAudioMovie::tickle() {}

bool AVMixedAudioMovie::isDone() const
{
    // A failed output counts as the end, so a caller waiting for the movie to finish is not left
    // waiting.
    if (m_player->status() == AudioMixPlayer::Status::Failed)
        return true;
    return m_player->currentTime() >= double(duration().seconds()) - 0.01;
}

bool AVMixedAudioMovie::isStarted() const
{
    return m_player->status() != AudioMixPlayer::Status::Unknown;
}

MediaTime AVMixedAudioMovie::duration() const
{
    return MediaTime(static_cast<float>(m_composition->duration()));
}

std::shared_ptr<AVAudioInterface> AVMixedAudioMovie::avAudioInterface()
{
    renewAudioMix();
    return std::make_shared<AVAudioInterfaceImpl>(m_composition.get(), m_audio_mix.get());
}

void AVMixedAudioMovie::renewAudioMix()
{
    // Copying keeps a later addAudio, which adds to m_input_parameters, from changing levels
    // already handed out.
    m_audio_mix = std::make_shared<const AudioMixParameters>(*m_input_parameters);
}

} // namespace Orbel::MotionFramework
