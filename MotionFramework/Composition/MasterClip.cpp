/*
 * Ties a movie's top clip to its model through a link that the model sets once a shared pointer to
 * it exists. Requests for a specifier and news of audio changes go up that link. Without a live
 * model the first throws and the second is dropped.
 */
#include "MotionFramework/Composition/MasterClip.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/TrackRole.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/ObjectSpecifier.h"

namespace Orbel::MotionFramework {

NewMasterClip::NewMasterClip(float aspectRatio)
    : NewCompositedClip(aspectRatio)
{
    setClipType(MasterClipRole);
}

NewMasterClip::~NewMasterClip() = default;

void NewMasterClip::setMotionModel(const std::shared_ptr<NewMotionModel>& motionModel)
{
    // The model holds this clip by a shared pointer, so a strong link back would keep both alive
    // forever.
    m_motion_model = motionModel;
}

std::shared_ptr<NewMotionModel> NewMasterClip::motionModel() const
{
    return m_motion_model.lock();
}

std::shared_ptr<NewClip> NewMasterClip::copy(bool keepIdentity) const
{
    const auto clip = std::make_shared<NewMasterClip>(aspectRatio());
    // Copying needs this clip to be owned by a shared pointer already, as shared_from_this is
    // called.
    clip->copyFrom(shared_from_this(), keepIdentity);
    return clip;
}

std::shared_ptr<Foundation::ObjectSpecifier> NewMasterClip::objectSpecifier() const
{
    // The master has no container, so the clip base's rule cannot name it.
    const auto motion_model = motionModel();
    DoThrowCheck(motion_model != NULL);
    return std::make_shared<Foundation::PropertySpecifier>(motion_model->objectSpecifier(),
                                                           NewMotionModel::CompositedClipKey);
}

void NewMasterClip::audioChanged()
{
    if (const auto motion_model = motionModel())
        motion_model->audioChanged();
}

} // namespace Orbel::MotionFramework
