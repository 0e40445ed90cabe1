/*
 * Builds the replacement completely before the track is touched, then swaps it in with a single
 * call. The old clip must not be null, as its settings are read without a test.
 */
#include "Kinemora/Document/VideoClipReplacement.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "MotionFramework/Video/VideoClip.h"
#include "MotionFramework/Video/VideoSource.h"
#include "OrbelFoundation/Exception.h"

std::shared_ptr<Orbel::MotionFramework::VideoClip>
replaceVideoClipBySource(const DocumentModel& model, const std::shared_ptr<Orbel::MotionFramework::VideoClip>& old,
                         const std::shared_ptr<Orbel::MotionFramework::VideoSource>& source,
                         std::string_view checkSource)
{
    // The ratio comes from the old clip, not from the new source.
    const auto replacing = Orbel::MotionFramework::VideoClip::newVideoClip(source, old->aspectRatio());
    // In before out: the out time is limited by the in time.
    replacing->setInTime(old->inTime());
    replacing->setOutTime(old->outTime());
    replacing->setZoom(old->zoom());
    replacing->setVolume(old->volume());
    // The track is found through the old clip, so this lookup has to come before the swap takes
    // that clip off it.
    const auto track_of_clip = model.photoTrackForSequenceClip(old);
    const PhotoDocumentTrack* const photo_track = track_of_clip.get();
    // Throwing here leaves the track as it was; only the unattached new clip is dropped.
    DoThrowIn(checkSource, photo_track != NULL);
    track_of_clip->replaceVideoClip(old, replacing);
    return replacing;
}
