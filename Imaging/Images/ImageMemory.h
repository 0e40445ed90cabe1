#pragma once
// Frames are drawn into large fresh buffers (photos of many megapixels, their blurs, whole frames) that
// are freed a moment later. By default the C library gives such blocks back to the system at once and
// the next frame faults every page in again. This keeps freed blocks of up to 32 MB for reuse (the heap
// grows in steps of 64 MB and shrinks only past 256 MB free), so memory stays at what the busiest frame
// needed. Process-wide; the first call sets it, later calls do nothing.
// Thread contract: thread-safe.
namespace Orbel::Imaging {

void keepImageMemoryForReuse();

// Hands the whole free pages of every heap back to the system, not only the free tops: the blocks kept
// for reuse lie between live ones in many threads' heaps, and one busy stretch of a movie would otherwise
// hold its memory to the end. The free tops of the other threads' heaps are out of the C library's reach
// from here: each goes at its thread's next large free, until endFreedImageMemoryRelease keeps freed
// memory for reuse again. The next frames fault those pages in again, so call it every so many frames,
// and end it a frame later.
void releaseFreedImageMemory();
void endFreedImageMemoryRelease();

// Keeps the process on small pages. x264 asks for huge pages for its frames, which lie in the same heaps
// as the image blocks; a huge page counts whole however little of it is used, and the heap's later blocks
// inherit the advice. Process-wide, for the rest of the process and the programs it starts.
void keepMemoryInSmallPages();

} // namespace Orbel::Imaging
