// The audio clip's times: the announced setters, the editing rules of setAudioTiming, trimming, and
// the clip's part of the movie's mix.
#include "MotionFramework/Audio/AudioClip.h"

#include <algorithm>

#include "MotionFramework/Audio/AudioMovie.h"
#include "MotionFramework/Audio/MixedAudioMovie.h"
#include "OrbelFoundation/Exception.h"

namespace Orbel::MotionFramework {

namespace {

// Failed checks name the unit of the audio clip.
constexpr std::string_view TimingSourceUnit = "MotionFramework/AudioClip";

// The upper limit is applied last, so it wins if low is ever greater than high.
MediaTime clamp(const MediaTime& value, const MediaTime& low, const MediaTime& high)
{
    return std::min(high, std::max(low, value));
}

} // namespace

// Common path of the time setters. The old value is announced before the write and the new one
// after it, both as float seconds. The member is changed between the two calls, so observers can
// tell before from after. An unchanged value is announced as well.
void NewAudioClip::changeTime(const wchar_t* key, MediaTime& member, const MediaTime& value)
{
    const float old = member.seconds();
    beginNotifyChangeAttribute(key, old);
    member = value;
    endNotifyChangeAttribute(key, old, member.seconds());
    audioChanged();
}

void NewAudioClip::setInTime(const MediaTime& time)
{
    changeTime(InTimeKey, m_in_time, time);
}

void NewAudioClip::setOutTime(const MediaTime& time)
{
    changeTime(OutTimeKey, m_out_time, time);
}

void NewAudioClip::setFadeInTime(const MediaTime& time)
{
    changeTime(FadeInTimeKey, m_fade_in_time, time);
}

void NewAudioClip::setFadeOutTime(const MediaTime& time)
{
    changeTime(FadeOutTimeKey, m_fade_out_time, time);
}

void NewAudioClip::setVolume(float volume)
{
    const float old = m_volume;
    beginNotifyChangeAttribute(VolumeKey, old);
    // Limits the volume to 0 through 4, so -1 becomes 0 and 5 becomes 4. The end notification
    // reports the limited value, not the one passed in.
    m_volume = std::min(4.0f, std::max(0.0f, volume));
    endNotifyChangeAttribute(VolumeKey, old, m_volume);
    audioChanged();
}

// Stores the four times as given, without checking them against each other; the overload with a
// kind works out a consistent set first.
void NewAudioClip::setAudioTiming(const MediaTime& inTime, const MediaTime& outTime, const MediaTime& fadeInTime,
                                  const MediaTime& fadeOutTime)
{
    setInTime(inTime);
    setOutTime(outTime);
    setFadeInTime(fadeInTime);
    setFadeOutTime(fadeOutTime);
}

// Moves one of the four handles to value, which is a position on the clip's own time scale even
// for the fades. The moved handle is limited first, then the fades shrink until in + fade in no
// longer passes out - fade out. All work is done on local copies, so observers see only final
// values.
void NewAudioClip::setAudioTiming(int kind, const MediaTime& value)
{
    MediaTime in = m_in_time;
    MediaTime out = m_out_time;
    MediaTime fadeIn = m_fade_in_time;
    MediaTime fadeOut = m_fade_out_time;
    switch (kind) {
    case AUDIO_TIMING_IN:
        in = clamp(value, MEDIA_TIME_ZERO, out);
        // The fade out gives way first. With out 10, fade in 3 and fade out 2, moving in to 8 cuts
        // the fade in to 2 and then the fade out to 0.
        if (in + fadeIn > out)
            fadeIn = out - in;
        if (in + fadeIn > out - fadeOut)
            fadeOut = out - in - fadeIn;
        break;
    case AUDIO_TIMING_OUT:
        out = clamp(value, in, duration());
        // Here the fade in gives way first. With in 2, fade in 3 and fade out 4, moving out to 5
        // cuts the fade out to 3 and then the fade in to 0.
        if (in > out - fadeOut)
            fadeOut = out - in;
        if (in + fadeIn > out - fadeOut)
            fadeIn = out - fadeOut - in;
        break;
    case AUDIO_TIMING_FADE_IN:
        // Position 5 with in at 2 means a fade in of 3. If out is 10 and the fade out was 6, it
        // shrinks to 5.
        fadeIn = clamp(value, in, out) - in;
        if (in + fadeIn > out - fadeOut)
            fadeOut = out - in - fadeIn;
        break;
    case AUDIO_TIMING_FADE_OUT:
        fadeOut = out - clamp(value, in, out);
        if (in + fadeIn > out - fadeOut)
            fadeIn = out - fadeOut - in;
        break;
    default:
        break;
    }
    setAudioTiming(in, out, fadeIn, fadeOut);
}

// The length follows from the audio, so the check fails on every call.
void NewAudioClip::setDuration(const MediaTime&)
{
    DoThrowIn(TimingSourceUnit, false);
}

// Makes the part between in and out the whole clip and returns the former in time, by which the
// start moved. The times are assigned without notifications.
MediaTime NewAudioClip::trim()
{
    const MediaTime oldIn = m_in_time;
    if (URL().isEmpty()) {
        const auto movie = rawAudioMovie();
        const auto cut = movie ? movie->segment(m_in_time, m_out_time - m_in_time) : nullptr;
        // Nothing has been changed yet, so a failed cut leaves the clip as it was.
        if (!cut)
            return MEDIA_TIME_ZERO;
        // The cut may come in another format, so its bytes and MIME type are replaced together.
        m_audio_data = cut->data(m_mime_type);
        m_out_time = m_out_time - m_in_time;
        m_in_time = MEDIA_TIME_ZERO;
    } else {
        // The file stays untouched; only the window into it moves. Trim in 5, in 2 and out 9 give
        // trim in 7, trim duration 7, in 0 and out 7. The trim values must be computed before in
        // and out are overwritten.
        m_trim_in_time += m_in_time;
        m_trim_duration = m_out_time - m_in_time;
        m_out_time = m_trim_duration;
        m_in_time = MEDIA_TIME_ZERO;
    }
    {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        m_raw_audio_movie.reset();
    }
    releaseWaveformThread();
    m_audio_info.reset();
    // Measured only after the cached movie, built from the former source, has been dropped.
    m_source_duration = rawDuration();
    return oldIn;
}

bool NewAudioClip::addAudioToMovie(const std::shared_ptr<MixedAudioMovie>& movie, const MediaTime& start)
{
    // A platform without a mix hands out none: there is nowhere to add the sound.
    if (!movie)
        return true;
    const auto audio = audioMovieCopy();
    if (!audio)
        return true;
    MediaTime length = m_out_time - m_in_time;
    if (m_trim_duration > MEDIA_TIME_ZERO)
        length = std::min(length, m_trim_duration);
    // With start 20, in 2, out 9 and trim in 5, the sound is placed at 22, read from 7 in the
    // source and lasts 7.
    movie->addAudio(audio, start + m_in_time, m_trim_in_time + m_in_time, length, m_fade_in_time, m_fade_out_time,
                    m_volume);
    return false;
}

} // namespace Orbel::MotionFramework
