/*
 * Prepares a video source at construction and later turns it into a clip on a photo track. A
 * single call of run settles the promise either way, and canArrive makes the same readiness test
 * without changing the model. The source and the photo track are used without null tests, so both
 * must be given.
 */
#include "Kinemora/Document/VideoPromise.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/Video/VideoClip.h"
#include "MotionFramework/Video/VideoSource.h"

using Orbel::MotionFramework::VideoClip;

VideoPromise::VideoPromise(const std::shared_ptr<Orbel::MotionFramework::VideoSource>& videoSource,
                           const std::shared_ptr<Orbel::MotionFramework::NewMotionModel>& movie,
                           const boost::shared_ptr<PhotoDocumentTrack>& photoTrack,
                           const std::shared_ptr<Orbel::MotionFramework::NewClip>& before)
    : m_video_source(videoSource)
    , motionModel(movie)
    , m_photo_track(photoTrack)
    , m_before_clip(before)
{
    m_video_source->prepare();
}

std::shared_ptr<VideoClip> VideoPromise::run(const std::shared_ptr<DocumentModel>& model, bool& finished)
{
    finished = true;
    std::shared_ptr<VideoClip> clip;
    // The lambda fills clip by reference, so the group has to run it before returning. Its early
    // return leaves only the lambda, and clip stays null.
    model->inUndoGroup([&] {
        if (!m_video_source->ready() || !m_video_source->available())
            return;
        clip = VideoClip::newVideoClip(m_video_source,
                                       model->aspectRatioForNewSequenceClip(*m_photo_track, m_before_clip));
        // The default transition is the one set when the poll runs, not when the promise was made.
        m_photo_track->insertSequenceClip(clip, Preferences::instance()->defaultTransition(), m_before_clip, false);
    });
    return clip;
}

bool VideoPromise::canArrive() const
{
    return m_video_source->ready() && m_video_source->available();
}
