#pragma once
// Plays a movie in real time for the preview. It owns the play position (an observable MediaTimeValue)
// and moves it during playback from the clock of the movie's sound while that plays and from a steady
// wall clock otherwise, so slow frames are skipped rather than slowed. It starts and stops the sound,
// keeps the photos of the coming 5 s loaded (ImagePreloader), follows edits of the movie, and draws the
// frame of the position for a view (PlayerPainter), showing the last good frame again when one fails.
// Each playback step runs on the main thread; a one-shot timer thread queues the next one 16 ms later.
// Always owned by a std::shared_ptr; its last owner lets go on the main thread (queued steps do too).
// Thread contract: main thread only.
#include "MotionFramework/Core/MediaTime.h"
#include "MotionFramework/Core/RenderingTypes.h"
#include "MotionFramework/Playback/PlayerClock.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include <memory>

namespace Orbel::Graphics {
class Color;
}

namespace Orbel::MotionFramework {

class Exporter;
class ImagePreloader;
class MediaTimeValue;
class MixedAudioMovie;
class NewMotionModel;
class PlayerPainter;
class PlayerTimer;

class Player : public std::enable_shared_from_this<Player> {
public:
    using PlayerSignal = boost::signals2::signal<void(std::shared_ptr<Player>)>;
    // The flag is true at the end of the movie, false on a stop.
    using PlaybackEndedSignal = boost::signals2::signal<void(std::shared_ptr<Player>, bool)>;

    // The session draws with the background colour behind a translucent movie background; the preloader's
    // thread starts at once.
    Player(const std::shared_ptr<NewMotionModel>& model, const Graphics::Color& backgroundColor);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    const std::shared_ptr<NewMotionModel>& motionModel() const { return m_model; }
    // The movie's export length.
    MediaTime duration() const;
    // 0 for an empty movie, else the position.
    MediaTime playTime() const;
    // Not clamped.
    void setPlayTime(const MediaTime& time);
    const std::shared_ptr<MediaTimeValue>& playTimeValue() const { return m_play_time_value; }

    // Plays from the position (from 0 when it lies within 0.25 s of the end), with the sound; blocks for
    // 200 ms before the clock starts. Nothing happens while playing or for a movie of length 0.
    void beginPlaying();
    // One step: the position from the clock, then the next step queued, or the end of the movie.
    void continuePlaying();
    // A pause keeps the last frame and tells nobody; a stop (also after a pause) fires playbackEnded
    // with false. The position stays.
    void stopPlayingOnlyPaused(bool pauseOnly);
    bool isPlaying() const;

    // While the position is dragged no photos are preloaded; after it the next frame is a fresh one.
    void beginScrubbing();
    void continueScrubbing();
    void endScrubbing();

    // After every document change: a playback whose movie changed length by more than 1/600 s stops, and
    // the position never stays beyond the end.
    void modelChanged();
    // Drops the frames, the model cache and the sound.
    void clear();

    // Where frames are drawn; drawImage sets it too.
    const geometry::Rectangle& frameRect() const { return m_frame_rect; }
    void setFrameRect(const geometry::Rectangle& rectangle) { m_frame_rect = rectangle; }

    // Draws the frame of the position into the rectangle: the movie over a cleared rectangle, with the
    // player's background colour behind a translucent movie background. A frame that cannot be built is
    // reported ("Player::drawImage") and the last frame drawn is drawn again.
    void drawImage(const std::shared_ptr<PlayerPainter>& painter, const geometry::Rectangle& rectangle);
    // The prepared frame of the position in the mode (-1: the current one, 2 playing, else 1), without
    // the player's framing; the last frame built when this one has none. Null for an empty movie.
    ImageModelPtr imageModelToDraw(int mode);
    // The frame with the player's framing; the painter is not used.
    ImageModelPtr adjustImageModel(ImageModelPtr imageModel, const geometry::Rectangle& rectangle,
                                   const std::shared_ptr<PlayerPainter>& painter, const MotionSessionPtr& session);

    const MotionSessionPtr& session() const { return m_session; }

    // Tests step time by hand with a clock of their own.
    void setClock(std::shared_ptr<PlayerClock> clock);
    // Steps the timer has queued so far; lets a caller wait until the next one is in the main-thread queue.
    unsigned long queuedSteps() const;

    PlayerSignal playTimeChangedSignal;
    PlayerSignal playbackStartedSignal;
    PlaybackEndedSignal playbackEndedSignal;
    PlayerSignal modelChangedSignal;

private:
    void playTimeValueChanged(const std::shared_ptr<MediaTimeValue>& value);
    // Stops and drops the sound, if any.
    void stopAudioMix();
    // 2 while playing, else 1.
    int currentMode() const;
    // The seconds of the current playback at the clock's time.
    MediaTime wallClockTime(PlayerClock::TimePoint now) const;

    std::shared_ptr<NewMotionModel> m_model;
    MotionSessionPtr m_session;
    std::shared_ptr<Exporter> m_exporter;
    bool m_stop_requested = false;
    bool m_paused_only = false;
    MediaTime m_play_start_time;
    // The length captured when the playback began; 0 whenever not playing.
    MediaTime m_play_end_time;
    // The clock's time that corresponds to position 0 of the current playback.
    PlayerClock::TimePoint m_play_start_clock{};
    std::shared_ptr<MediaTimeValue> m_play_time_value;
    boost::signals2::scoped_connection m_play_time_connection;
    std::shared_ptr<MixedAudioMovie> m_audio_mix;
    geometry::Rectangle m_frame_rect;
    std::unique_ptr<ImagePreloader> m_preloader;
    std::unique_ptr<PlayerTimer> m_timer;
    ImageModelPtr m_last_image_model;
    bool m_scrubbing = false;
    std::shared_ptr<PlayerClock> m_clock;
};

} // namespace Orbel::MotionFramework
