#pragma once
// A picture's reflection on a shiny floor: its bottom fifth, multiplied by a vertical gradient from
// `bottom` along its bottom edge to `top` a fifth of the frame up. It occupies y = -1 to -0.6 of the
// square; a scene hangs it upside down below its picture's face.
// Pure functions: thread-safe.
#include <boost/shared_ptr.hpp>

namespace Orbel::geometry {
struct Size;
} // namespace Orbel::geometry

namespace Orbel::Graphics {
class Color;
}

namespace Orbel::Imaging {
class ImageModel;
}

namespace Orbel::Transitions::Scene {

boost::shared_ptr<Imaging::ImageModel> floorReflection(const boost::shared_ptr<Imaging::ImageModel>& picture,
                                                       const geometry::Size& frame, const Graphics::Color& bottom,
                                                       const Graphics::Color& top);

} // namespace Orbel::Transitions::Scene
