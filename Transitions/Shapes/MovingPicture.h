#pragma once
// Which picture moves and which rests, by the "in out" value of the transitions that move one picture
// over the other: in to out (1) the old picture leaves over the new one; out to in (2) the new picture
// arrives over the old one. Both stay null for any other value, so that the factory's check on a null
// picture fails. Thread-safe.
#include <boost/shared_ptr.hpp>

namespace Orbel::Imaging {
class ImageModel;
}

namespace Orbel::Transitions {

struct MovingPicture {
    boost::shared_ptr<Imaging::ImageModel> moving;
    boost::shared_ptr<Imaging::ImageModel> resting;
    // Out to in: the motion of a leaving picture, run backwards.
    bool arriving = false;
};

MovingPicture movingPicture(int inOut, const boost::shared_ptr<Imaging::ImageModel>& from,
                            const boost::shared_ptr<Imaging::ImageModel>& to);

} // namespace Orbel::Transitions
