#include "Kinemora/Document/VideoPromise.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/Video/VideoClip.h"
#include "MotionFramework/Video/VideoSource.h"

using Orbel::MotionFramework::VideoClip;

namespace {

// Opens an undo group of the model for as long as it lives.
class UndoGroup {
public:
    explicit UndoGroup(DocumentModel& model)
        : m_model(model)
    {
        m_model.beginUndoGroup();
    }
    ~UndoGroup() { m_model.endUndoGroup(); }
    UndoGroup(const UndoGroup&) = delete;
    UndoGroup& operator=(const UndoGroup&) = delete;

private:
    DocumentModel& m_model;
};

} // namespace

VideoPromise::VideoPromise(const std::shared_ptr<Orbel::MotionFramework::VideoSource>& videoSource,
                           const std::shared_ptr<Orbel::MotionFramework::NewMotionModel>& motionModel,
                           const boost::shared_ptr<PhotoDocumentTrack>& photoTrack,
                           const std::shared_ptr<Orbel::MotionFramework::NewClip>& before)
    : m_video_source(videoSource)
    , m_motion_model(motionModel)
    , m_photo_track(photoTrack)
    , m_before_clip(before)
{
    m_video_source->prepare();
}

std::shared_ptr<VideoClip> VideoPromise::run(const std::shared_ptr<DocumentModel>& model, bool& finished)
{
    finished = true;
    UndoGroup group(*model);
    if (!m_video_source->ready() || !m_video_source->available())
        return nullptr;
    const auto clip =
        VideoClip::newVideoClip(m_video_source, model->aspectRatioForNewSequenceClip(*m_photo_track, m_before_clip));
    m_photo_track->insertSequenceClip(clip, Preferences::instance()->defaultTransition(), m_before_clip, false);
    return clip;
}
