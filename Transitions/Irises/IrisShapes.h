#pragma once
// The iris openings and who shows inside them, shared by the iris transitions.
#include <boost/shared_ptr.hpp>

namespace Orbel::Graphics {
class BezierPath;
}

namespace Orbel::geometry {
struct Rectangle;
}

namespace Orbel::Imaging {
class ImageModel;
}

namespace Orbel::Transitions {

// The shape value's outline in the rectangle at the size fraction: 1 square, 2 circle, 3 diamond, 4 star,
// 5 heart; the empty path (an opening of nothing) for any other value.
Graphics::BezierPath irisShape(int shape, const geometry::Rectangle& rectangle, float fraction);

// Who shows inside the opening and outside it, and the opening's size fraction. In to out (1): "to"
// inside a growing opening; out to in (2): "from" inside a shrinking one. Both pictures stay null for
// any other value, so that the factory's check on a null picture fails.
struct IrisRoles {
    boost::shared_ptr<Imaging::ImageModel> inside;
    boost::shared_ptr<Imaging::ImageModel> outside;
    float fraction = 0;
};
IrisRoles irisRoles(int inOut, const boost::shared_ptr<Imaging::ImageModel>& from,
                    const boost::shared_ptr<Imaging::ImageModel>& to, float progress);

} // namespace Orbel::Transitions
