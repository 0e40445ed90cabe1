/*
 * Counts the open pauses of a track clip in a map owned by the thread. A clip has an entry only
 * while its count is above zero, so isPaused just looks for the key. The constructor adds one and
 * end() takes it back once, whether finish() or the destructor gets there first.
 */
#include "Kinemora/PhotoTrack/TrackValidationPause.h"

#include <unordered_map>

#include "Kinemora/PhotoTrack/ConnectedClipController.h"

namespace Orbel::MotionFramework {

namespace {

// Open pauses per track clip on this thread.
thread_local std::unordered_map<const NewConnectedClip*, int> openTrackValidationPauses;

} // namespace

TrackValidationPause::TrackValidationPause(std::shared_ptr<NewConnectedClip> trackClip)
    : m_track_clip(std::move(trackClip))
{
    ++openTrackValidationPauses[m_track_clip.get()];
}

TrackValidationPause::~TrackValidationPause()
{
    end();
}

void TrackValidationPause::end()
{
    if (!m_open)
        return;
    m_open = false;
    const auto found = openTrackValidationPauses.find(m_track_clip.get());
    if (found != openTrackValidationPauses.end() && --found->second == 0)
        openTrackValidationPauses.erase(found);
}

void TrackValidationPause::finish()
{
    // This pause must be closed first: its own count would make isPaused true and skip the check.
    end();
    if (!isPaused(m_track_clip.get()))
        ConnectedClipController(m_track_clip).validate();
}

bool TrackValidationPause::isPaused(const NewConnectedClip* trackClip)
{
    return openTrackValidationPauses.count(trackClip) > 0;
}

} // namespace Orbel::MotionFramework
