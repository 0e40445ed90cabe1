#pragma once
// Photos of the interaction checks without photo files: a picture's TIFF bytes behind a file proxy whose URL
// is "internal:image<n>", n counting the fake photos of the process from 1. Nothing is read from or written
// to disk, and the photo loads from the bytes.
// Thread contract: main thread only.
#include <QImage>

#include <memory>

#include <boost/shared_ptr.hpp>

namespace Orbel::Imaging {
class ImageProxy;
}
namespace Orbel::MotionFramework {
class ImageSetEntry;
}

boost::shared_ptr<Orbel::Imaging::ImageProxy> fakeImageProxy(const QImage& image);
// An image source over fakeImageProxy(image), with its URL.
std::shared_ptr<Orbel::MotionFramework::ImageSetEntry> fakeImageSource(const QImage& image);
