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

// The same pixels as blurImage, for a source whose pixels outside what is drawn are all zero (transparent,
// premultiplied): only the box of non-zero pixels, with the kernel's reach around it, is blurred, and the
// rest of the destination is cleared. A source of no such pixels gives a clear destination.
void blurImageAroundContent(const boost::shared_ptr<Image>& src_image, const boost::shared_ptr<Image>& dst_image,
                            float radius);

} // namespace Orbel::Imaging
