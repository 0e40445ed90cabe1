/*
 * Answers for an audio clip from a stored name and length, with no sound behind them: the audio
 * counts as invalid, and the other texts, the rates and the artwork come back empty or zero.
 */
#include "MotionFramework/Audio/PlaceholderAudioClip.h"

#include "Imaging/Images/Image.h"

namespace Orbel::MotionFramework {

using Foundation::String;

NewPlaceholderAudioClip::NewPlaceholderAudioClip(const String& name)
    : m_name(name)
{
}

NewPlaceholderAudioClip::NewPlaceholderAudioClip(const MediaTime& duration)
    : m_duration(duration)
{
    // The length is already stored at this point, so a duration() asked for while the out time is
    // being set gives the new value.
    setOutTime(duration);
}

bool NewPlaceholderAudioClip::isValidAudio() const
{
    return false;
}

String NewPlaceholderAudioClip::name() const
{
    return m_name;
}

String NewPlaceholderAudioClip::artist() const
{
    return String();
}

String NewPlaceholderAudioClip::album() const
{
    return String();
}

String NewPlaceholderAudioClip::kind() const
{
    return String();
}

int NewPlaceholderAudioClip::bitRate() const
{
    return 0;
}

int NewPlaceholderAudioClip::sampleRate() const
{
    return 0;
}

String NewPlaceholderAudioClip::where() const
{
    return String();
}

boost::shared_ptr<Imaging::Image> NewPlaceholderAudioClip::artwork() const
{
    return {};
}

MediaTime NewPlaceholderAudioClip::duration() const
{
    return m_duration;
}

std::shared_ptr<NewClip> NewPlaceholderAudioClip::copy(bool) const
{
    return std::make_shared<NewPlaceholderAudioClip>(m_name);
}

} // namespace Orbel::MotionFramework
