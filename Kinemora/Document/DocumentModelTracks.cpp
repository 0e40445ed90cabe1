/*
 * Presents the clips in the motion model's composited clip as typed tracks, and adds, removes and
 * places them there. The model's composited clip holds the tracks: each listing is built from its
 * clips, and a track is identified to it by its clipContainer. The lookups by kind filter that
 * listing. Inserting a track ends with configureTracks, which brings the photo tracks back to the
 * full unit frame.
 */
#include "Kinemora/Document/DocumentModel.h"

#include <boost/make_shared.hpp>

#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "OrbelFoundation/Exception.h"

using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewCompositedClip;

namespace {

// The frame added tracks start with, and the one configureTracks gives back to photo tracks.
const Orbel::geometry::Rectangle UnitFrame(0, 0, 1, 1);

// Convert must return null for a track of another kind, which drops it; the tracks kept stay in
// their original order.
template <typename Kind, typename Convert>
std::vector<boost::shared_ptr<Kind>> tracksOfKind(const std::vector<DocumentModel::TrackPtr>& tracks, Convert convert)
{
    std::vector<boost::shared_ptr<Kind>> result;
    for (const auto& track : tracks)
        if (auto typed = convert(*track))
            result.push_back(std::move(typed));
    return result;
}

} // namespace

std::vector<DocumentModel::TrackPtr> DocumentModel::allTracks() const
{
    std::vector<TrackPtr> tracks;
    for (const auto& trackClip : m_motion_model->compositedClip()->clips())
        tracks.push_back(DocumentTrack::createFromTrackClip(trackClip));
    return tracks;
}

std::vector<boost::shared_ptr<PhotoDocumentTrack>> DocumentModel::allPhotoTracks() const
{
    return tracksOfKind<PhotoDocumentTrack>(allTracks(), [](const DocumentTrack& track) { return track.photoTrack(); });
}

std::vector<boost::shared_ptr<AudioDocumentTrack>> DocumentModel::allAudioTracks() const
{
    return tracksOfKind<AudioDocumentTrack>(allTracks(), [](const DocumentTrack& track) { return track.audioTrack(); });
}

std::vector<boost::shared_ptr<ObjectDocumentTrack>> DocumentModel::allObjectTracks() const
{
    return tracksOfKind<ObjectDocumentTrack>(allTracks(),
                                             [](const DocumentTrack& track) { return track.objectTrack(); });
}

// Null when the document has no photo track.
boost::shared_ptr<PhotoDocumentTrack> DocumentModel::firstPhotoTrack() const
{
    const auto tracks = allPhotoTracks();
    return tracks.empty() ? nullptr : tracks.front();
}

// A photo track is judged by its sequence clips and any other track by the clips in its container.
// A photo track without sequence clips is therefore passed over, whatever its container counts.
DocumentModel::TrackPtr DocumentModel::firstNonEmptyTrack() const
{
    for (const auto& track : allTracks()) {
        if (const auto photo = track->photoTrack()) {
            if (photo->sequenceClipCount() != 0)
                return track;
        } else if (track->clipContainer()->clipCount() != 0) {
            return track;
        }
    }
    return nullptr;
}

// With exactly one photo track the answer is that track, even for a clip that is not on it.
// Callers that depend on membership must check containsSequenceClip themselves.
boost::shared_ptr<PhotoDocumentTrack> DocumentModel::photoTrackForSequenceClip(const Clip& clip) const
{
    const auto tracks = allPhotoTracks();
    if (tracks.size() == 1)
        return tracks.front();
    // Runs parallel to tracks: a failed cast still adds a null entry, because dropping it would
    // make the index found below point at the wrong track.
    std::vector<std::shared_ptr<Orbel::MotionFramework::NewConnectedClip>> trackClips;
    trackClips.reserve(tracks.size());
    for (const auto& track : tracks)
        trackClips.push_back(
            std::dynamic_pointer_cast<Orbel::MotionFramework::NewConnectedClip>(track->clipContainer()));
    const std::size_t index = m_sequence_clip_tracks.indexOf(clip.get(), trackClips);
    // An index past the end means no track was found. With three tracks, 2 gives the third and 3
    // gives null.
    return index < tracks.size() ? tracks[index] : nullptr;
}

boost::shared_ptr<PhotoDocumentTrack> DocumentModel::addPhotoTrack()
{
    auto track = PhotoDocumentTrack::createPhotoTrack(m_motion_model->aspectRatio());
    m_motion_model->compositedClip()->addClip(track->clipContainer(), UnitFrame, MediaTime(0));
    return track;
}

namespace {

// Shared by audio and object tracks, which differ here in clip type alone. The type is set before
// the clip is added, so the movie does not hold it untyped at any moment.
std::shared_ptr<NewCompositedClip> addCompositedTrack(Orbel::MotionFramework::NewMotionModel& movie, int clipType)
{
    const auto trackClip = std::make_shared<NewCompositedClip>(movie.aspectRatio());
    trackClip->setClipType(static_cast<unsigned int>(clipType));
    movie.compositedClip()->addClip(trackClip, UnitFrame, MediaTime(0));
    return trackClip;
}

} // namespace

boost::shared_ptr<AudioDocumentTrack> DocumentModel::addAudioTrack()
{
    return boost::make_shared<AudioDocumentTrack>(addCompositedTrack(*m_motion_model, DocumentTrack::AudioTrackType));
}

boost::shared_ptr<ObjectDocumentTrack> DocumentModel::addObjectTrack()
{
    return boost::make_shared<ObjectDocumentTrack>(addCompositedTrack(*m_motion_model, DocumentTrack::ObjectTrackType));
}

// A null before is passed on as a null clip. The frame given may not last on a photo track, since
// configureTracks then moves it to a group; that step covers all photo tracks, not just the
// inserted one.
void DocumentModel::insertTrack(const Clip& trackClip, const Orbel::geometry::Rectangle& frame, float startTime,
                                const TrackPtr& before)
{
    m_motion_model->compositedClip()->insertClip(trackClip, before ? before->clipContainer() : nullptr, frame,
                                                 MediaTime(startTime));
    configureTracks();
}

void DocumentModel::removeTracks(const TrackSet& tracks)
{
    for (const auto& track : tracks)
        m_motion_model->compositedClip()->removeClip(track->clipContainer());
}

void DocumentModel::removeAllTracks()
{
    // The list is taken in full before the first removal, so removing clips does not disturb the
    // loop over them.
    const std::vector<TrackPtr> tracks = allTracks();
    removeTracks(TrackSet(tracks.begin(), tracks.end()));
    const auto model = [this] { return m_motion_model; };
    // clang-format off
    DoThrowIn("Kinemora/DocumentModel", model()->compositedClip()->clipCount() == 0);
    // clang-format on
}

Orbel::geometry::Rectangle DocumentModel::frameForTrack(const TrackPtr& track) const
{
    return m_motion_model->compositedClip()->frameForClip(track->clipContainer());
}

void DocumentModel::setFrameForTrack(const TrackPtr& track, const Orbel::geometry::Rectangle& frame)
{
    m_motion_model->compositedClip()->setFrameForClip(track->clipContainer(), frame);
}

MediaTime DocumentModel::startTimeForTrack(const TrackPtr& track) const
{
    return m_motion_model->compositedClip()->startTimeForClip(track->clipContainer());
}

// Moves a photo track's own frame to the group of its first layout. A track framed (0.5, 0, 0.5,
// 1) goes to the unit frame and the group gets (0.5, 0, 0.5, 1). A track already at the unit frame
// is skipped, so a repeated call does not overwrite the group's frame with the unit frame.
void DocumentModel::configureTracks()
{
    for (const auto& photoTrack : allPhotoTracks()) {
        const TrackPtr track = photoTrack;
        // Copied before the reset below, as the group receives it afterwards.
        const Orbel::geometry::Rectangle frame = frameForTrack(track);
        if (frame == UnitFrame)
            continue;
        // The layout refers to its group weakly, so the group is locked before use; if it is gone,
        // the track is still reset.
        const auto layouts = photoTrack->layouts();
        setFrameForTrack(track, UnitFrame);
        // A track without groups has nowhere to keep its frame: it is only reset.
        if (!layouts.empty())
            if (const auto group = layouts.front()->group.lock())
                group->setFrame(frame);
    }
}

// Counts tracks and not their contents: a document with one track that holds no clips is not
// empty.
bool DocumentModel::isEmpty() const
{
    return m_motion_model->compositedClip()->clipCount() == 0;
}

// The latest end among the audio tracks: ends of 12 and 7.5 give 12. Without audio tracks it is 0.
MediaTime DocumentModel::lastAudioTime() const
{
    MediaTime last(0);
    for (const auto& track : allAudioTracks()) {
        MediaTime first;
        MediaTime second;
        // Fills both times, of which the second is the end compared here.
        track->compositedClip()->calculateEndTime(first, second);
        if (last < second)
            last = second;
    }
    return last;
}
