#pragma once
// Frames are drawn into large fresh buffers (photos of many megapixels, their blurs, whole frames) that
// are freed a moment later. By default the C library gives such blocks back to the system at once and
// the next frame faults every page in again. This keeps freed blocks of up to 32 MB for reuse (the heap
// grows in steps of 64 MB and shrinks only past 256 MB free), so memory stays at what the busiest frame
// needed. Process-wide; the first call sets it, later calls do nothing.
// Thread contract: thread-safe.
namespace Orbel::Imaging {

void keepImageMemoryForReuse();

} // namespace Orbel::Imaging
