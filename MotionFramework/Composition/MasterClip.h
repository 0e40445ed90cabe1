#pragma once
// The top clip of a movie: a composited clip in the master role whose layers are the tracks. It is
// archived as a composited clip and read in place by its movie, so the clip factory has no row for it.
// Its movie (NewMotionModel) is its owner in place of a container: it names the clip and hears of
// its audio changes.
// Always owned by a std::shared_ptr.
// Thread contract: main thread only.
#include "MotionFramework/Composition/CompositedClip.h"

namespace Orbel::MotionFramework {

class NewMotionModel;

class NewMasterClip : public NewCompositedClip {
public:
    explicit NewMasterClip(float aspectRatio = 1.0f);
    ~NewMasterClip() override;

    // Set by the movie that owns the clip; a weak link.
    void setMotionModel(const std::shared_ptr<NewMotionModel>& motionModel);
    std::shared_ptr<NewMotionModel> motionModel() const;

    // A master clip of the same aspect ratio holding copies of the tracks; no movie.
    std::shared_ptr<NewClip> copy(bool keepIdentity) const override;
    // "<movie>.compositedClip"; a clip without a live movie fails the check.
    std::shared_ptr<Foundation::ObjectSpecifier> objectSpecifier() const override;
    // Tells the movie, which drops its cached mix.
    void audioChanged() override;

private:
    std::weak_ptr<NewMotionModel> m_motion_model;
};

} // namespace Orbel::MotionFramework
