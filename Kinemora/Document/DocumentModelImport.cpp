// Photos and videos arriving in a document: a photo becomes a motion path of a photo track, framed by the
// import preset; a video becomes a promise that the window polls.
#include "Kinemora/Document/DocumentModel.h"

#include <boost/make_shared.hpp>

#include "Kinemora/Document/VideoPromise.h"

#include "Kinemora/Preferences/MotionPreset.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/Video/VideoSource.h"
#include "OrbelFoundation/Exception.h"

using Orbel::MotionFramework::ImageSetEntry;
using Orbel::MotionFramework::KeyFrame;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewMotionPath;

namespace {

constexpr char Source[] = "Kinemora/DocumentModel";

} // namespace

float DocumentModel::aspectRatioForNewSequenceClip(const PhotoDocumentTrack& track, const Clip& before) const
{
    if (before)
        return before->aspectRatio();
    if (const Clip last = track.lastSequenceClip())
        return last->aspectRatio();
    return m_motion_model->aspectRatio();
}

std::shared_ptr<NewMotionPath>
DocumentModel::receiveImage(const std::shared_ptr<Orbel::Imaging::ImageSourceProperties>& properties,
                            const Orbel::Foundation::URL& url, const boost::shared_ptr<PhotoDocumentTrack>& photoTrack,
                            const Clip& before, bool useDefaultMotion)
{
    const PhotoDocumentTrack* const photo_track = photoTrack.get();
    // Has to come before the next line, which dereferences the pointer.
    DoThrowIn(Source, photo_track != NULL);
    const float aspectRatio = aspectRatioForNewSequenceClip(*photo_track, before);
    const auto entry = ImageSetEntry::imageSetEntryWithImporter(properties, url);
    const Preferences& preferences = *Preferences::instance();
    // Without default motion the path starts with an empty list of key frames, and neither the
    // motion duration nor the import preset plays a part.
    const auto path = useDefaultMotion
        ? defaultMotionPathForImageSource(entry, aspectRatio, preferences.motionDuration())
        : NewMotionPath::newMotionPath({}, entry, aspectRatio);
    photoTrack->insertSequenceClip(path, preferences.defaultTransition(), before, false);
    return path;
}

// Nothing is inserted here. The promise is handed the model, the track and the clip to go before,
// along with the video source, so it has what placing the clip later takes.
boost::shared_ptr<VideoPromise> DocumentModel::receiveVideo(const Orbel::Foundation::URL& url,
                                                            const boost::shared_ptr<PhotoDocumentTrack>& photoTrack,
                                                            const Clip& before)
{
    const PhotoDocumentTrack* const photo_track = photoTrack.get();
    DoThrowIn(Source, photo_track != NULL);
    return boost::make_shared<VideoPromise>(Orbel::MotionFramework::VideoSource::makeFileVideoSourceWithURL(url),
                                            m_motion_model, photoTrack, before);
}

std::shared_ptr<NewMotionPath>
DocumentModel::defaultMotionPathForImageSource(const std::shared_ptr<Orbel::MotionFramework::ImageSource>& imageSource,
                                               float aspect_ratio, float motionDuration)
{
    // The ratio must be strictly positive, so zero fails as well as a negative value.
    DoThrowIn(Source, aspect_ratio > 0.0);
    // The motion duration belongs to the first key frame alone; the second ends the motion and
    // gets 0. With a motion duration of 4 and a hold of 1, the durations are 4 and 0, and both
    // frames hold for 1.
    const std::shared_ptr<KeyFrame> first = emptyKeyFrameWithDuration(motionDuration, aspect_ratio);
    const std::shared_ptr<KeyFrame> second = emptyKeyFrameWithDuration(0.0f, aspect_ratio);
    const MediaTime hold(Preferences::instance()->holdDuration());
    first->setHoldDuration(hold);
    second->setHoldDuration(hold);
    const auto path = NewMotionPath::newMotionPath({first, second}, imageSource, aspect_ratio);
    // Comes last because the preset works on the finished path, with its key frames, image and
    // ratio; the path returned carries its changes.
    MotionPreset::presetForImport()->updateMotionPath(path);
    return path;
}

void DocumentModel::applyPresetToAllMotionPathsWithImageSetEntry(const std::shared_ptr<ImageSetEntry>& entry)
{
    // One group around both loops lets a single undo take back the change to all the paths.
    inUndoGroup([&] {
        const auto preset = MotionPreset::presetForImport();
        for (const auto& track : allPhotoTracks()) {
            for (const Clip& clip : track->sequenceClips()) {
                // Clips of other kinds, such as videos, give null here and are skipped.
                const auto path = std::dynamic_pointer_cast<NewMotionPath>(clip);
                if (!path)
                    continue;
                const std::shared_ptr<ImageSetEntry> shown = path->imageSetEntryX();
                // Entries are compared by isEqual and not by pointer, so a path holding a separate
                // but equal entry is updated too. A path without an entry is passed over.
                if (shown && shown->isEqual(entry))
                    preset->updateMotionPath(path);
            }
        }
    });
}
