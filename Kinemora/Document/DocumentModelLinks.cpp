/*
 * Keeps object clips and audio in step with the sequence clips of the photo tracks. A link is the
 * uuid of a sequence clip, stored as text in an attribute of the object clip, so the sequence clip
 * itself knows nothing of it and finding its links means scanning the object tracks. Alignment
 * copies the times of a sequence clip to the object clips linked to it, and moveLinks rewrites the
 * stored uuid. Slipping media ignores links and goes by start times alone.
 */
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Document/LinkedObjectClips.h"

#include <optional>
#include <vector>

#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/Uuid.h"

using Orbel::Foundation::String;
using Orbel::Foundation::Uuid;
using Orbel::MotionFramework::MediaTime;

namespace {

// The uuid an object clip is linked to; null without a link or with text that is no uuid. An unlinked clip
// is only asked, so that reading leaves no empty attribute behind.
Uuid linkedUuid(Orbel::MotionFramework::NewObjectClip& objectClip)
{
    if (!objectClip.containsValueForClipAttribute(DocumentModel::SyncTimingClipAttribute))
        return Uuid();
    const boost::any value = objectClip.valueForClipAttribute(DocumentModel::SyncTimingClipAttribute, boost::any());
    // The pointer form of any_cast yields null for a value of another type, where the reference
    // form would throw.
    if (const auto* text = boost::any_cast<String>(&value))
        return Uuid(*text);
    return Uuid();
}

// The time a sequence clip takes up on its photo track, with the end being start plus duration.
struct Span {
    MediaTime start;
    MediaTime end;
};

// Keeps the parsed uuid beside the clip, so that the attribute is not read again for each sequence
// clip compared with it.
struct LinkedObjectClip {
    std::shared_ptr<Orbel::MotionFramework::NewObjectClip> objectClip;
    Uuid linked;
};

// Every linked object clip, in track order and each track's order of clips.
std::vector<LinkedObjectClip> linkedObjectClips(const DocumentModel& model)
{
    std::vector<LinkedObjectClip> result;
    for (const auto& track : model.allObjectTracks())
        for (const auto& objectClip : track->objectClips())
            if (const Uuid linked = linkedUuid(*objectClip); !linked.isNull())
                result.push_back({objectClip, linked});
    return result;
}

} // namespace

// A null clip does no harm, as the alignment skips it.
void DocumentModel::clipTimingChanged(const Clip& clip)
{
    alignLinkedObjectClips(*this, Orbel::MotionFramework::TimedClips::ClipList{clip});
}

void alignLinkedObjectClips(DocumentModel& model, const Orbel::MotionFramework::TimedClips& clips)
{
    // Read once for all the clips: aligning an object clip changes no link.
    const std::vector<LinkedObjectClip> linkedClips = linkedObjectClips(model);
    if (linkedClips.empty())
        return;
    for (const DocumentModel::Clip& clip : clips.list()) {
        if (!clip)
            continue;
        const Uuid id = clip->uuid();
        // Looked up at the first linked object clip; empty when the clip is on no photo track.
        bool lookedUp = false;
        std::optional<Span> span;
        for (const LinkedObjectClip& entry : linkedClips) {
            // The loop goes on after a match, since several object clips may be linked to the same
            // sequence clip.
            if (entry.linked != id)
                continue;
            if (!lookedUp) {
                lookedUp = true;
                const auto photoTrack = model.photoTrackForSequenceClip(clip);
                // The containment test is needed: with a single photo track,
                // photoTrackForSequenceClip returns that track without checking that the clip is
                // on it.
                if (photoTrack && photoTrack->containsSequenceClip(clip)) {
                    const MediaTime start(photoTrack->startTimeForSequenceClip(clip));
                    // A clip starting at 10 with a duration of 4 gives a span from 10 to 14.
                    span = Span{start, start + clip->duration()};
                }
            }
            if (!span)
                break;
            // Start and end change in one group, so one undo cannot leave an object clip with just
            // one of them restored.
            model.inUndoGroup([&] {
                entry.objectClip->setObjectClipStartTime(span->start);
                entry.objectClip->setObjectClipEndTime(span->end);
            });
        }
    }
}

// Rewrites links and leaves times alone: an object clip keeps its place until it is aligned with
// its new clip. Null clips, or the same clip twice, change nothing.
void DocumentModel::moveLinks(const Clip& from, const Clip& to)
{
    if (!from || !to || from == to)
        return;
    const Uuid id = from->uuid();
    for (const auto& track : allObjectTracks())
        for (const auto& objectClip : track->objectClips())
            if (const Uuid linked = linkedUuid(*objectClip); !linked.isNull() && linked == id)
                objectClip->setValueForClipAttribute(to->uuid().toString(), SyncTimingClipAttribute);
}

// Shifts the audio and object clips that start in the range, which includes from and excludes
// until. With from 5, until 10 and shift 2, a clip at 5 moves to 7, while one at 10 stays, as does
// one that starts at 4 and runs past 5.
void DocumentModel::slipMedia(const MediaTime& shift, const MediaTime& from, const MediaTime& until)
{
    // A nonzero m_media_kept_in_place suspends slipping. Undo and redo are left out so that timing
    // changes made while they run do not shift the media again.
    if (m_media_kept_in_place != 0 || isUndoing() || isRedoing())
        return;
    const auto slipped = [&](const MediaTime& start) { return from <= start && start < until; };
    for (const auto& track : allAudioTracks())
        for (const auto& audioClip : track->audioClips())
            if (const MediaTime start = audioClip->audioClipStartTime(); slipped(start))
                audioClip->setAudioClipStartTime(start + shift);
    for (const auto& track : allObjectTracks())
        for (const auto& objectClip : track->objectClips())
            if (const MediaTime start = objectClip->objectClipStartTime(); slipped(start))
                objectClip->setObjectClipStartTime(start + shift);
}

// Tries just the front clip at the given time on each photo track, in track order. If that clip is
// no motion path the next track is asked, and null is returned when none has one.
std::shared_ptr<Orbel::MotionFramework::NewMotionPath> DocumentModel::findNearestMotionPath(float time) const
{
    for (const auto& track : allPhotoTracks()) {
        const auto clips = track->sequenceClipsAtTime(time);
        if (clips.empty())
            continue;
        if (auto path = std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(clips.front()))
            return path;
    }
    return nullptr;
}
