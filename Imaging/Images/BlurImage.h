#pragma once
// The Gaussian blur of one 32-bit image into another of the same size (the shadow of text). The kernel
// never reaches past the image: a sigma whose kernel would be as wide as the image's smaller side is
// reduced until it fits (an image of one pixel row or column is copied unchanged).
// Thread-safe for distinct destinations; starts and joins its own threads.
#include <boost/shared_ptr.hpp>

namespace Orbel::Imaging {

class Image;

// Fails through the internal check error when the sizes differ or an image has no pixel memory.
void blurImage(const boost::shared_ptr<Image>& src_image, const boost::shared_ptr<Image>& dst_image, float radius);

} // namespace Orbel::Imaging
