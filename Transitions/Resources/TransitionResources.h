#pragma once
// The compiled-in pictures of the plug-ins (textures, motifs and tiles) in the resource set
// "Transitions", under ":/effectimages/".
// Thread contract: thread-safe (the table is filled once by the first call, then only read).
#include "OrbelFoundation/String.h"

namespace Orbel::Transitions {

// Registers the resource set; the programs call it at start-up, and the first path lookup does too. A
// second call does nothing.
void initializeTransitionsResources();

// The resource path of a picture's key ("tile-hearts"); the empty string for any other key.
Foundation::String lookupTransitionResourcePath(const Foundation::String& key);

} // namespace Orbel::Transitions
