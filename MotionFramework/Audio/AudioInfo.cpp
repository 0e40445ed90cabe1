/*
 * Builds audio metadata records, either with default values or as a changeable copy of another
 * record.
 */
#include "MotionFramework/Audio/AudioInfo.h"

#include "Imaging/Images/Image.h"

namespace Orbel::MotionFramework {

AudioInfo::AudioInfo() = default;

AudioInfo::AudioInfo(const std::shared_ptr<const AudioInfo>& other)
{
    if (other)
        *this = *other;
}

AudioInfo::~AudioInfo() = default;

} // namespace Orbel::MotionFramework
