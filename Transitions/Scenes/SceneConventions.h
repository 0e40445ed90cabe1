#pragma once
// What every 3-D transition's scene shares. Each picture is a flat rectangle whose frame extent maps onto
// the square (-1, -1) to (1, 1) in the plane z = 0; the camera at the origin looks along -z through a
// frustum whose cross-section at distance 3 is exactly the frame, so a plane at distance d scaled by d / 3
// fills the frame. Resting planes sit 2^-13 off a whole depth, which a 24-bit depth buffer resolves.
// Pure functions: thread-safe.
#include "OrbelFoundation/AffineTransform.h"

#include <boost/shared_ptr.hpp>

#include <vector>

namespace Orbel::geometry {
struct Rectangle;
struct Size;
} // namespace Orbel::geometry

namespace Orbel::Imaging {
class ImageModel;
}

namespace Orbel::Transitions::Scene {

// The fill scales at distances 4, 5 and 7: single-precision values widened.
inline constexpr double FillScaleAt4 = double(4.0f / 3.0f);
inline constexpr double FillScaleAt5 = double(5.0f / 3.0f);
inline constexpr double FillScaleAt7 = double(7.0f / 3.0f);

// 2^-13.
inline constexpr double DepthNudge = 1.0 / 8192.0;

// frustum (-1, 1, -1, 1, 3, far) on the identity.
geometry::AffineTransform projection(double farPlane);

// The frame cut into `count` strips across its width (vertical strips) or height, strip 0 at x = 0 or
// y = 0, each spanning the other dimension. Strip i starts at round(i * length / count), the product in
// single precision, rounded by adding 0.5 and truncating; the strips leave no gaps.
std::vector<geometry::Rectangle> roundedStrips(const geometry::Size& frame, unsigned int count, bool vertical);

// The pictures, progress and turning axis of the scenes that turn cards over from a first picture P0 to a
// second P1 (Colour Planes, Carousel). Directions 2 and 3 turn the outgoing picture into the incoming one
// about -y (laid out across the width) and x (across the height); 1 and 4 run the same paths backwards
// with the pictures exchanged. Another direction draws as the default, 1.
struct TurnOver {
    boost::shared_ptr<Imaging::ImageModel> first;
    boost::shared_ptr<Imaging::ImageModel> second;
    float t;
    bool vertical; // laid out across the height
    double axisX, axisY;
};

TurnOver turnOver(unsigned int sideDirection, const boost::shared_ptr<Imaging::ImageModel>& from,
                  const boost::shared_ptr<Imaging::ImageModel>& to, float progress);

} // namespace Orbel::Transitions::Scene
