#pragma once
// The user-visible words of every plug-in (transition names, parameter labels, and the names and labels
// of effects, layouts, backgrounds and themes) in the installed translation. The table is filled by the
// first call of the process with the translators installed then, and never changes afterwards.
// Thread contract: thread-safe (the first call fills the table once; later calls only read it).
#include "OrbelFoundation/String.h"

namespace Orbel::Transitions {

// The translation of a key of the table; any other key unchanged.
Foundation::String lookupTransitionsString(const Foundation::String& key);

} // namespace Orbel::Transitions
