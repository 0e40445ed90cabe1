#pragma once
// A video on its way into a photo track: made by DocumentModel::receiveVideo, kept and polled by the
// document window until it reports itself finished. The source prepares itself once, at construction.
// Always held by a boost::shared_ptr. Thread contract: main thread only.
#include <memory>

#include <boost/shared_ptr.hpp>

namespace Orbel::MotionFramework {
class NewClip;
class NewMotionModel;
class VideoClip;
class VideoSource;
} // namespace Orbel::MotionFramework

class DocumentModel;
class PhotoDocumentTrack;

class VideoPromise {
public:
    // Stores the four and prepares the source. `before` null means at the end of the track.
    VideoPromise(const std::shared_ptr<Orbel::MotionFramework::VideoSource>& videoSource,
                 const std::shared_ptr<Orbel::MotionFramework::NewMotionModel>& movie,
                 const boost::shared_ptr<PhotoDocumentTrack>& photoTrack,
                 const std::shared_ptr<Orbel::MotionFramework::NewClip>& before);

    // One poll, inside an undo group of the model. A ready and available source becomes a video clip
    // inserted before `before` (appended when it has left the track), shaped like `before`, else like the
    // track's last clip, else like the movie. Preparing happens once, so a source that is not ready and
    // available now never will be: `finished` is then true as well, with a null result.
    std::shared_ptr<Orbel::MotionFramework::VideoClip> run(const std::shared_ptr<DocumentModel>& model, bool& finished);
    // Whether the prepared source can be read: a promise that cannot will finish without a video.
    bool canArrive() const;
    void cancel() {}

private:
    const std::shared_ptr<Orbel::MotionFramework::VideoSource> m_video_source;
    const std::shared_ptr<Orbel::MotionFramework::NewMotionModel> motionModel;
    const boost::shared_ptr<PhotoDocumentTrack> m_photo_track;
    const std::shared_ptr<Orbel::MotionFramework::NewClip> m_before_clip;
};
