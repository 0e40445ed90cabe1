#pragma once
// Defers the structure check of one photo track to the end of a run of edits: while a pause of a track
// clip is open on this thread, every controller of that clip skips validate(), and finish() runs it once.
// An import of 500 photos then checks the track once instead of after each insert. A pause that ends
// without finish() (the run failed) checks nothing; nested pauses of one clip check at the outermost finish.
// Thread contract: a pause belongs to the thread that made it (the main thread).
#include <memory>

namespace Orbel::MotionFramework {

class NewConnectedClip;

class TrackValidationPause {
public:
    explicit TrackValidationPause(std::shared_ptr<NewConnectedClip> trackClip);
    ~TrackValidationPause();
    TrackValidationPause(const TrackValidationPause&) = delete;
    TrackValidationPause& operator=(const TrackValidationPause&) = delete;

    // Ends the pause and, unless an outer pause of the clip is still open, validates the track; a failed
    // check throws as validate() does.
    void finish();

    static bool isPaused(const NewConnectedClip* trackClip);

private:
    void end();

    std::shared_ptr<NewConnectedClip> m_track_clip;
    bool m_open = true;
};

} // namespace Orbel::MotionFramework
