#pragma once
// A rendered image as a frame for the movie writer, without copying its pixels: the frame keeps the
// image alive. Images not held as 32-bit ARGB are converted first.
// Thread contract: the image must not change while the frame exists.
#include <boost/shared_ptr.hpp>

#include "Imaging/Images/RowOrder.h"
#include "Platform/Media/MovieFrame.h"

namespace Orbel::Imaging {
class Image;
}

namespace Orbel::Rendering {

// An empty frame (no pixels) for a null image. The frame's rows run as the image's do.
Kinemora::Platform::MovieFrame movieFrameFromImage(const boost::shared_ptr<Imaging::Image>& image,
                                                   Imaging::RowOrder rows = Imaging::RowOrder::TopRowFirst);

} // namespace Orbel::Rendering
