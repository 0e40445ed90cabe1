/*
 * Keeps the metadata record of an audio source, which the concrete movie fills in when it is first
 * asked for.
 */
#include "MotionFramework/Audio/AudioMovie.h"

#include "MotionFramework/Audio/AudioInfo.h"

namespace Orbel::MotionFramework {

AudioMovie::AudioMovie() = default;

AudioMovie::~AudioMovie() = default;

std::shared_ptr<AudioInfo> AudioMovie::audioInfo() const
{
    if (!m_audio_info) {
        const auto info = std::make_shared<AudioInfo>();
        populateAudioInfo(info);
        // Stored only once filled, so an exception while filling leaves nothing cached and the
        // next call tries again.
        m_audio_info = info;
    }
    return m_audio_info;
}

} // namespace Orbel::MotionFramework
