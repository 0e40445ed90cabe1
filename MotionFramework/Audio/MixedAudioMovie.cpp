/*
 * Supplies the defaults of the mix interface: the three platform accessors return null, so a
 * platform mix overrides only what it can really hand out.
 */
#include "MotionFramework/Audio/MixedAudioMovie.h"

#include "MotionFramework/Audio/AVAudioInterface.h"

namespace Orbel::MotionFramework {

MixedAudioMovie::MixedAudioMovie() = default;

MixedAudioMovie::~MixedAudioMovie() = default;

std::shared_ptr<void> MixedAudioMovie::quickTimeAudioInterface()
{
    return {};
}

std::shared_ptr<void> MixedAudioMovie::directShowAudioInterface()
{
    return {};
}

std::shared_ptr<AVAudioInterface> MixedAudioMovie::avAudioInterface()
{
    return {};
}

} // namespace Orbel::MotionFramework
