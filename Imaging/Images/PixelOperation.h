#pragma once
// A function applied to every pixel of a layer: (pixel, column, row) in layer coordinates, giving the new pixel.
#include "Imaging/Images/RGBA.h"

#include <boost/function.hpp>

namespace Orbel::Imaging {

using PixelOperation = boost::function<RGBA(RGBA pixel, int x, int y)>;

} // namespace Orbel::Imaging
