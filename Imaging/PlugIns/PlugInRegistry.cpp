/*
 * Hands a registry check's outcome, passed or not, to the macro with the check's own place and
 * text.
 */
#include "Imaging/PlugIns/PlugInRegistry.h"

#include "OrbelFoundation/Exception.h"

namespace Orbel::Imaging {

void checkPlugInRegistry(bool passed, const PlugInRegistryCheck& check)
{
    ORBEL_FAILED_CHECK(check.source, check.line, passed, check.text);
}

} // namespace Orbel::Imaging
