#pragma once
// A graphic's file read into memory: its bytes, whether it is an SVG document, its natural size and, for
// a bitmap, the decoded picture. Reading is slow (a disk, a network volume), so graphics read in the
// background and get the result back on the main thread.
// Thread contract: GraphicFile is a value; the functions may be called from any thread.
#include "MotionFramework/Core/RenderingTypes.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/GeometryPrimitives.h"

#include <functional>

namespace Orbel::Foundation {
class String;
}

namespace Orbel::MotionFramework {

// The largest graphic file read; a longer one (or a device that never ends) is not a graphic.
inline constexpr long long MaximumGraphicFileBytes = 100LL * 1000 * 1000;

struct GraphicFile {
    Foundation::Data bytes;
    bool isSVG = false;
    // Bitmap: its pixel size; SVG: the size its root gives. Empty when the file could not be read.
    geometry::Size naturalSize;
    // The decoded bitmap; null for an SVG document or what does not decode.
    ImageModelPtr bitmap;

    bool readable() const { return naturalSize.width > 0 && naturalSize.height > 0; }
};

// Reads the file on the calling thread. A document is SVG when its name ends in "svg" or its root is an
// <svg> element. Only a regular file of at most MaximumGraphicFileBytes is read: a FIFO never blocks.
GraphicFile readGraphicFile(const Foundation::String& path);

// Reads the file on a one-off thread; the handler then runs on the main thread, from the main-thread
// queue. The handler must hold its target weakly: the target may be gone by then.
void readGraphicFileInBackground(const Foundation::String& path, std::function<void(const GraphicFile&)> handler);

} // namespace Orbel::MotionFramework
