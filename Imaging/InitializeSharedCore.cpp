/*
 * Runs both start-up registrations once per process; if one throws, the flag stays unset and the
 * next call repeats both.
 */
#include "Imaging/InitializeSharedCore.h"

#include "Imaging/InitializeImaging.h"
#include "Imaging/Painter/QtSVGPainter.h"

#include <mutex>

namespace Orbel::Imaging {

void InitializeSharedCore()
{
    static std::once_flag once;
    std::call_once(once, [] {
        InitializeImaging();
        installQtSVGPainter();
    });
}

} // namespace Orbel::Imaging
