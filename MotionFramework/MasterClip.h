#pragma once
// The top clip of a movie: a composited clip in the master role whose layers are the tracks. It is
// archived as a composited clip and read in place by its movie, so the clip factory has no row for it.
// Always owned by a std::shared_ptr.
// Thread contract: main thread only.
#include "MotionFramework/CompositedClip.h"

namespace Orbel::MotionFramework {

class NewMasterClip : public NewCompositedClip {
public:
    explicit NewMasterClip(float aspectRatio = 1.0f);
    ~NewMasterClip() override;

    // A master clip of the same aspect ratio holding copies of the tracks.
    std::shared_ptr<NewClip> copy(bool keepIdentity) const override;
};

} // namespace Orbel::MotionFramework
