#pragma once
// Draws on the current thread that could not show all their pixels, such as a photo whose loading failed
// or timed out. A flattening made while the count rose is drawn once but not kept in a model cache, so
// the next frame tries the photo again instead of showing the blank result for the rest of its run.
// Thread contract: per thread.

namespace Orbel::Imaging {

void NoteIncompleteDraw();
unsigned long IncompleteDrawCount();

} // namespace Orbel::Imaging
