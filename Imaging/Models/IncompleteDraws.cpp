/*
 * Keeps one running count per thread, never reset here, so callers compare two readings.
 */
#include "Imaging/Models/IncompleteDraws.h"

namespace Orbel::Imaging {

namespace {
thread_local unsigned long incompleteDraws = 0;
}

void NoteIncompleteDraw()
{
    ++incompleteDraws;
}

unsigned long IncompleteDrawCount()
{
    return incompleteDraws;
}

} // namespace Orbel::Imaging
