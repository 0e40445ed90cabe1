/*
 * Records, for a list of tracks, the compositors in their layers with frame and start time, and
 * rebuilds the layers from that record. Both directions go through layersOf, which refuses a track
 * of another kind or with another type of container.
 */
#include "Kinemora/Timeline/Drags/TimelineTracksState.h"

#include "Kinemora/Tracks/DocumentTrack.h"

#include "MotionFramework/Composition/ClipCompositor.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "OrbelFoundation/Exception.h"

namespace MF = Orbel::MotionFramework;

namespace {

// The failed checks of the timeline's drags name the track view's source.
const char* const TracksStateSource = "Kinemora/TrackView";

// The layers of an audio or object track.
std::shared_ptr<MF::NewCompositedClip> layersOf(const TimelineTracksState::TrackPtr& track)
{
    DoThrowIn(TracksStateSource, track->isObjectTrack() || track->isAudioTrack());
    auto layers = std::dynamic_pointer_cast<MF::NewCompositedClip>(track->clipContainer());
    DoThrowIn(TracksStateSource, layers != NULL);
    return layers;
}

} // namespace

TimelineTracksState::TimelineTracksState(const std::vector<TrackPtr>& tracks)
    : m_tracks(tracks)
{
    for (const TrackPtr& track : m_tracks) {
        const auto layers = layersOf(track);
        std::vector<ClipInfo>& infos = m_track_to_clips[track];
        infos.clear();
        for (const auto& compositor : layers->clipCompositors()) {
            const auto& clip = compositor->clip();
            infos.push_back({compositor, layers->frameForClip(clip), layers->startTimeForClip(clip)});
        }
    }
}

void TimelineTracksState::restore() const
{
    // Emptying is a pass of its own: a clip dragged from track A to track B would otherwise be
    // added to A while B still holds it.
    for (const TrackPtr& track : m_tracks)
        layersOf(track)->removeAllClips();
    for (const TrackPtr& track : m_tracks) {
        DoThrowIn(TracksStateSource, m_track_to_clips.count(track) > 0);
        const auto layers = layersOf(track);
        for (const ClipInfo& info : m_track_to_clips.at(track))
            layers->addClipCompositor(info.compositor, info.frame, info.startTime);
    }
}

const std::vector<ClipInfo>& TimelineTracksState::clipInfos(const TrackPtr& track) const
{
    // A shared empty list lets an uncovered track return a reference that outlives the call; a
    // found list lives only as long as this object keeps it.
    static const std::vector<ClipInfo> none;
    const auto found = m_track_to_clips.find(track);
    return found == m_track_to_clips.end() ? none : found->second;
}
