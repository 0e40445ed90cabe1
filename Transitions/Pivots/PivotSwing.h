#pragma once
// The quarter turns of the pivot transitions: a picture turned by an angle (degrees, counter-clockwise)
// about a corner of the frame. Thread-safe.
#include <boost/shared_ptr.hpp>

namespace Orbel::geometry {
struct Size;
}

namespace Orbel::Imaging {
class ImageModel;
}

namespace Orbel::Transitions {

// The pivot is the corner (1 top left, 2 top right, 3 bottom right, 4 bottom left); another corner
// leaves the picture unturned.
boost::shared_ptr<Imaging::ImageModel> swungAboutCorner(boost::shared_ptr<Imaging::ImageModel> model, double angle,
                                                        int corner, const geometry::Size& size);

// The quarter turn of the pivots: 90 degrees, or -90 for rotation direction 2. A leaving picture turns by
// its negative, so direction 1 swings it clockwise.
float quarterTurn(int rotationDirection);

} // namespace Orbel::Transitions
