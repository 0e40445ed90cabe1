#pragma once
// The sound track of a whole movie: audio movies placed on one timeline with their own fades and
// levels; it plays in real time for the preview and is handed to the movie writer for export. Made
// only by MixedAudioMovieFactory.
// Thread contract: made and used on the main thread (the render tool's main thread for exports).
#include <memory>

#include "MotionFramework/Core/MediaTime.h"

namespace Orbel::MotionFramework {

class AudioMovie;
class AVAudioInterface;

class MixedAudioMovie {
public:
    MixedAudioMovie();
    MixedAudioMovie(const MixedAudioMovie&) = delete;
    MixedAudioMovie& operator=(const MixedAudioMovie&) = delete;

    // Places the part of the movie from `in` lasting `length` at `start` of the mix, rising from silence
    // to the volume over the first fadeIn seconds and falling to silence over the last fadeOut seconds
    // (0: no fade). A movie that AudioMovieFactory did not make is ignored.
    virtual void addAudio(const std::shared_ptr<AudioMovie>& movie, const MediaTime& start, const MediaTime& in,
                          const MediaTime& length, const MediaTime& fadeIn, const MediaTime& fadeOut, float volume) = 0;
    virtual void setMuted(bool muted) = 0;
    virtual void setCurrentTime(const MediaTime& time) = 0;
    // The play position of the mix clock.
    virtual MediaTime currentTime() const = 0;
    // Pauses; the position stays.
    virtual void stop() = 0;
    // From the current position, with everything added so far.
    virtual void play() = 0;
    // Called by the player on every step until the mix is done.
    virtual void tickle() = 0;
    // Playback reached the end or cannot go on.
    virtual bool isDone() const = 0;
    // The platform player is ready to play or has failed.
    virtual bool isStarted() const = 0;
    virtual MediaTime duration() const = 0;
    // Interfaces of other platforms; none exists here.
    virtual std::shared_ptr<void> quickTimeAudioInterface();
    virtual std::shared_ptr<void> directShowAudioInterface();
    // Null unless the platform mix gives the movie writer its objects.
    virtual std::shared_ptr<AVAudioInterface> avAudioInterface();
    virtual ~MixedAudioMovie();
};

} // namespace Orbel::MotionFramework
