#pragma once
// The whole frame filled with one colour, shared by the colour transitions.
#include <boost/shared_ptr.hpp>

namespace Orbel::geometry {
struct Size;
}

namespace Orbel::Graphics {
class Color;
}

namespace Orbel::Imaging {
class ImageModel;
}

namespace Orbel::Transitions {

// A translucent colour gives a translucent field.
boost::shared_ptr<Imaging::ImageModel> colorField(const geometry::Size& size, const Graphics::Color& color);

} // namespace Orbel::Transitions
