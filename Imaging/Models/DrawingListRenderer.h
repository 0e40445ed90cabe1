#pragma once
// Renders a 3-D drawing list with OpenGL's fixed pipeline into a pixel buffer. Every buffer pixel is one
// canvas unit with the origin at the bottom left; each entry is its model's image as a texture, over the
// model's extent or on the entry's mesh, through the entry's own model-view and projection matrices.
// Depth test (less) and blending by source alpha: where two entries cover a pixel at one depth, the
// earlier one stays. Thread contract: that of the buffer (one thread at a time).
#include <list>

class QImage;

namespace Kinemora::Platform {
class PixelBuffer;
}

namespace Orbel::Imaging {

class DrawingListEntry;

// The entries drawn on a cleared, transparent buffer, read back bottom row first as the canvas's rows run
// (premultiplied alpha); null when the buffer cannot draw. An entry whose extent rounds to one pixel or less
// in either direction, or whose image is larger than a texture may be, draws nothing. The context current
// before is current again afterwards.
QImage renderDrawingList(Kinemora::Platform::PixelBuffer& buffer, const std::list<DrawingListEntry>& entries);

} // namespace Orbel::Imaging
