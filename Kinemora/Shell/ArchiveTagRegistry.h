#pragma once
// The model's archive types that recovery logs carry, in the process-wide registry that recreates
// archived objects: the program fills it before the first recovery log of the run is replayed.
// Thread contract: main thread only.

// Registers the twenty types; a decorator clip comes back as a connected clip, a file video source as the
// platform's. Registering again replaces the handlers.
void fillArchiveTagRegistry();

// Fills the registry the first time in the run; later calls do nothing. True when this call filled it.
bool fillArchiveTagRegistryOnce();
