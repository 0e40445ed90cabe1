#pragma once
// The small types that image models and graphics contexts exchange. Declarations only, so that every
// layer above can include it cheaply.
#include "Imaging/Images/RGBA.h"
#include "Imaging/Painter/CompositionMode.h"

#include <boost/function/function_fwd.hpp>

#include <list>
#include <utility>
#include <vector>

namespace Orbel::Graphics {
class Color;
struct TransformAndClip;
} // namespace Orbel::Graphics

namespace Orbel::Imaging {

// The placements and clips collected above a model, outermost first.
using TransformAndClipList = std::list<Graphics::TransformAndClip>;

// A gradient stop: the position (0 to 1) and its colour.
using GradientStop = std::pair<float, Graphics::Color>;
using GradientStops = std::vector<GradientStop>;

// The pixel at (column, row).
using PixelGenerator = boost::function<RGBA(int, int)>;
// The new pixel from the old one and its column and row.
using PixelOperationFunction = boost::function<RGBA(RGBA, int, int)>;

} // namespace Orbel::Imaging
