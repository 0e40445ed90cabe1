#pragma once
// The framework's compiled-in resource set "OrbelApplication": the licence text of its about box.
// Thread contract: initializeApplicationResources on the main thread; the text from any thread after it.
#include <QString>

// Registers the set; a second call does nothing.
void initializeApplicationResources();
// The licence text, empty when the set is not registered.
QString applicationLicenceText();
