#pragma once
// The program's compiled-in resource set "resources": the tool-bar icons, clip markers and the effect
// sections' controls under ":/images/" and the inspector dock's logo under ":/inspector/graphics/"; the about
// box's logo ":/images/logo.png" and its licence page ":/Licenses.txt", which the build makes.
// Thread contract: main thread.

// Registers the set; a second call does nothing.
void initializeProgramResources();
