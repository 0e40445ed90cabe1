/*
 * Drives playback as a chain of single steps. beginPlaying fixes the start and end times, the
 * sound and the clock anchor, then calls continuePlaying, which moves m_play_time_value and has
 * the timer schedule the next step until the end time is reached. Every change of that value comes
 * back through playTimeValueChanged, which renews the preloaded interval unless scrubbing and
 * fires playTimeChangedSignal. A nonzero m_play_end_time marks a playback under way.
 */
#include "MotionFramework/Playback/Player.h"

#include "Imaging/Models/ImageModelCache.h"
#include "Imaging/Models/RenderSessionKeys.h"
#include "MotionFramework/Audio/MixedAudioMovie.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Playback/ImagePreloader.h"
#include "MotionFramework/Playback/MediaTimeValue.h"
#include "MotionFramework/Playback/PlayerTimer.h"
#include "MotionFramework/Rendering/Exporter.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/Exception.h"

#include <boost/make_shared.hpp>

#include <cmath>

namespace Orbel::MotionFramework {

namespace Keys = Imaging::RenderSessionKeys;

namespace {

// Pressing play this close to the end plays the movie from its start.
constexpr float RestartNearEnd = 0.25f;
// A change of the movie's length above this stops a playback.
constexpr float DurationTolerance = 1.0f / 600.0f;
// The photos of this many seconds after the position are kept loaded.
constexpr float PreloadSeconds = 5.0f;
constexpr PlayerClock::Duration PauseBeforePlaying = std::chrono::milliseconds(200);

PlayerClock::Duration microseconds(MediaTime time)
{
    // Whole microseconds, truncated.
    return PlayerClock::Duration(static_cast<PlayerClock::Duration::rep>(double(time.seconds()) * 1e6));
}

void checkPlayTime(MediaTime play_time)
{
    ORBEL_FAILED_CHECK(ORBEL_SOURCE_NAME, __LINE__, !std::isnan(play_time.seconds()),
                       "!CHECK_ISNAN(play_time.seconds())");
}

} // namespace

Player::Player(const std::shared_ptr<NewMotionModel>& model, const Graphics::Color& backgroundColor)
    : m_model(model)
    , m_session(boost::make_shared<MotionSession>())
    , m_exporter(std::make_shared<Exporter>(model))
    , m_play_time_value(std::make_shared<MediaTimeValue>())
    , m_preloader(std::make_unique<ImagePreloader>())
    , m_timer(std::make_unique<PlayerTimer>())
    , m_clock(std::make_shared<PlayerClock>())
{
    m_session->setColorValue(backgroundColor, Keys::BackgroundColor);
    // The lambda holds a bare this, because shared_from_this cannot be used in a constructor.
    m_play_time_connection = m_play_time_value->valueChanged.connect(
        [this](const std::shared_ptr<MediaTimeValue>& value) { playTimeValueChanged(value); });
}

Player::~Player()
{
    // Others may hold the value through playTimeValue() and outlive the player, so the callback is
    // cut before anything is torn down.
    m_play_time_connection.disconnect();
    if (m_audio_mix)
        m_audio_mix->stop();
    // Each ends its thread first; the preloader then releases its photos.
    m_timer.reset();
    m_preloader.reset();
}

MediaTime Player::duration() const
{
    return m_model->totalExportDuration();
}

MediaTime Player::playTime() const
{
    return m_model->isEmpty() ? MEDIA_TIME_ZERO : m_play_time_value->value();
}

void Player::setPlayTime(const MediaTime& time)
{
    m_play_time_value->setValue(time);
}

bool Player::isPlaying() const
{
    return !m_stop_requested && m_play_end_time > MEDIA_TIME_ZERO && !m_paused_only;
}

int Player::currentMode() const
{
    return isPlaying() ? Keys::PlaybackRenderingMode : Keys::StillPreviewRenderingMode;
}

// The reverse of microseconds(): 2500000 counts after the anchor give 2.5 s.
MediaTime Player::wallClockTime(PlayerClock::TimePoint now) const
{
    return MediaTime(float(double((now - m_play_start_clock).count()) / 1e6));
}

void Player::stopAudioMix()
{
    if (!m_audio_mix)
        return;
    m_audio_mix->stop();
    m_audio_mix.reset();
}

void Player::beginPlaying()
{
    // A pause also leaves this at zero, so a paused movie is resumed through here.
    if (m_play_end_time != MEDIA_TIME_ZERO)
        return;
    if (duration() == MEDIA_TIME_ZERO)
        return;
    m_stop_requested = false;
    m_paused_only = false;
    m_play_end_time = duration();
    // The distance is absolute, so a position just past the end restarts too: with a length of 10
    // s, both 9.8 and 10.2 go back to 0, while 9.7 plays on.
    if (std::fabs(m_play_end_time.seconds() - m_play_time_value->value().seconds()) < RestartNearEnd)
        m_play_time_value->setValue(MEDIA_TIME_ZERO);
    m_play_start_time = m_play_time_value->value();

    auto new_mix = m_model->audioTrackCopy();
    stopAudioMix();
    m_session->setRenderingMode(Keys::PlaybackRenderingMode);
    m_clock->sleepFor(PauseBeforePlaying);
    // Read after the sleep, so the wait does not count as playing time. Starting at 3 s puts the
    // anchor 3 s before now, and wallClockTime gives 3 at once and 3.5 half a second later.
    m_play_start_clock = m_clock->now() - microseconds(m_play_start_time);
    // Sound that ends at or before the start position is not kept, and the wall clock alone drives
    // the playback.
    if (new_mix && new_mix->duration() > m_play_start_time) {
        m_audio_mix = std::move(new_mix);
        m_audio_mix->setCurrentTime(m_play_start_time);
    }
    m_exporter->beginRendering(Keys::PlaybackRenderingMode);
    if (m_audio_mix)
        m_audio_mix->play();
    // If a listener stops the player here, continuePlaying finds m_stop_requested set and returns.
    playbackStartedSignal(shared_from_this());
    continuePlaying();
}

void Player::continuePlaying()
{
    // A step still in the queue after a stop or pause ends here while the flag is set.
    if (m_stop_requested)
        return;
    MediaTime t = m_play_start_time;
    if (m_audio_mix) {
        if (m_audio_mix->isStarted()) {
            const PlayerClock::TimePoint now = m_clock->now();
            if (m_audio_mix->isDone()) {
                t = wallClockTime(now);
            } else {
                // The wall clock stays anchored to the sound, so it takes over without a jump at the end.
                t = m_audio_mix->currentTime();
                // With the sound at 4 s the anchor becomes now minus 4 s. If the sound is done at
                // a step 16 ms later, the wall clock gives 4.016.
                m_play_start_clock = now - microseconds(t);
            }
        }
        // A mix that has not started holds the picture at the start: the picture waits for the sound.
    } else {
        t = wallClockTime(m_clock->now());
    }

    if (t < m_play_end_time) {
        m_play_time_value->setValue(t);
        // setValue runs listeners that may have stopped the player and dropped the mix, so the
        // pointer is tested again.
        if (m_audio_mix && !m_audio_mix->isDone())
            m_audio_mix->tickle();
        m_timer->scheduleStep(shared_from_this());
        return;
    }
    // The last step usually overshoots; the position is set to the exact end, so 10.01 in a movie
    // of 10 s becomes 10.
    m_play_time_value->setValue(m_play_end_time);
    // Cleared before the ended signal, so its listeners find isPlaying() false and can call
    // beginPlaying again.
    m_play_end_time = MEDIA_TIME_ZERO;
    m_exporter->endRendering(Keys::PlaybackRenderingMode);
    stopAudioMix();
    playbackEndedSignal(shared_from_this(), true);
}

void Player::stopPlayingOnlyPaused(bool pauseOnly)
{
    // A paused player does not count as playing; the second test lets a stop after a pause
    // through.
    if (!isPlaying() && !m_paused_only)
        return;
    m_stop_requested = true;
    m_paused_only = pauseOnly;
    m_play_end_time = MEDIA_TIME_ZERO;
    m_exporter->endRendering(Keys::PlaybackRenderingMode);
    stopAudioMix();
    if (pauseOnly)
        return;
    playbackEndedSignal(shared_from_this(), false);
    m_last_image_model.reset();
}

void Player::playTimeValueChanged(const std::shared_ptr<MediaTimeValue>& value)
{
    if (value != m_play_time_value)
        return;
    const MediaTime d = duration();
    MediaTime p = value->value();
    // Only the preloaded interval is clamped, never the position.
    if (p < MEDIA_TIME_ZERO)
        p = MEDIA_TIME_ZERO;
    else if (d < p)
        p = d;
    if (!m_scrubbing) {
        checkPlayTime(p);
        // The end is not clamped: at 9 s of a 10 s movie the interval is 9 to 14.
        m_preloader->preloadInTimeInterval(TimeInterval(p, p + MediaTime(PreloadSeconds)), m_model);
    }
    playTimeChangedSignal(shared_from_this());
}

void Player::beginScrubbing()
{
    m_scrubbing = true;
}

void Player::continueScrubbing() {}

void Player::endScrubbing()
{
    m_scrubbing = false;
    // During a playback the next step changes the position and so renews the preloading itself.
    if (!isPlaying()) {
        const MediaTime t = m_play_time_value->value();
        checkPlayTime(t);
        // An interval of no length asks just for the photos at this position, not for the seconds
        // after it.
        m_preloader->preloadInTimeInterval(TimeInterval(t, t), m_model);
        playTimeChangedSignal(shared_from_this());
    }
    m_last_image_model.reset();
}

void Player::modelChanged()
{
    const MediaTime d = duration();
    // When not playing, the end time is 0 and the difference is the whole length. The call then
    // returns at once for a stopped player but turns a pause into a full stop.
    if (std::fabs(m_play_end_time.seconds() - d.seconds()) > DurationTolerance)
        stopPlayingOnlyPaused(false);
    MediaTime t = m_play_time_value->value();
    // After a cut from 12 s to 10 s, a position of 11 moves to 10, which also notifies through
    // playTimeValueChanged.
    if (d < t) {
        setPlayTime(d);
        t = d;
    }
    checkPlayTime(t);
    m_preloader->preloadInTimeInterval(TimeInterval(t, t), m_model);
    modelChangedSignal(shared_from_this());
}

void Player::clear()
{
    m_session->lastImageModel.reset();
    m_session->imageModelCache->reset();
    m_audio_mix.reset();
    m_last_image_model.reset();
}

// The anchor of a running playback is a time of the old clock, so a change of clock belongs
// between playbacks.
void Player::setClock(std::shared_ptr<PlayerClock> clock)
{
    m_clock = std::move(clock);
}

unsigned long Player::queuedSteps() const
{
    return m_timer->queuedSteps();
}

} // namespace Orbel::MotionFramework
