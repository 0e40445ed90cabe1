/*
 * Answers which track holds a clip from a map of clip addresses to track indices. Each lookup
 * first checks that the map still fits the structure change count and the given tracks, and
 * rebuilds it by one walk of them all if not.
 */
#include "Kinemora/Document/SequenceClipTracks.h"

#include "Kinemora/PhotoTrack/TrackWalk.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "OrbelFoundation/StructureChanges.h"

using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewConnectedClip;

bool SequenceClipTracks::isKeptFor(const std::vector<std::shared_ptr<NewConnectedClip>>& tracks) const
{
    if (!m_kept || m_change_count != Orbel::Foundation::structureChangeCount() || m_tracks.size() != tracks.size())
        return false;
    // Order counts, since the map stores indices. Locking a dead track gives null, so a new track
    // at a reused address is not taken for the old one.
    for (std::size_t index = 0; index < tracks.size(); ++index)
        if (m_tracks[index].lock() != tracks[index])
            return false;
    return true;
}

std::size_t SequenceClipTracks::indexOf(const NewClip* clip,
                                        const std::vector<std::shared_ptr<NewConnectedClip>>& tracks)
{
    if (!isKeptFor(tracks)) {
        const std::uint64_t before = Orbel::Foundation::structureChangeCount();
        // Cleared before the map is touched, so a walk that throws leaves nothing that passes for
        // kept.
        m_kept = false;
        m_track_of_clip.clear();
        m_tracks.assign(tracks.begin(), tracks.end());
        ++m_walks;
        for (std::size_t index = 0; index < tracks.size(); ++index)
            if (tracks[index])
                Orbel::MotionFramework::visitSequenceClips(*tracks[index], [&](const NewClip* held) {
                    // emplace ignores a key already there, so a clip met in tracks 0 and 2 stays
                    // at 0. Null tracks are skipped but still use up their index.
                    if (held)
                        m_track_of_clip.emplace(held, index);
                });
        // A walk changes nothing, but one made while something did is not kept.
        m_change_count = before;
        m_kept = Orbel::Foundation::structureChangeCount() == before;
    }
    const auto found = m_track_of_clip.find(clip);
    return found == m_track_of_clip.end() ? None : found->second;
}
