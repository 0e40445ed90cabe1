#pragma once
// File > Import... as a user goes through it, for the checks that go a user's whole road; the steps they
// share (actions, waiting, the screen at each stage) are in ScreenSteps.h.
// Thread contract: main thread only.
#include "ScreenSteps.h"

#include <QString>

class DocumentWindow;

// File > Import... with Qt's own file dialog, filled in as a user does: the folder, the names as the name
// field takes them ("a.jpg", or "\"a.jpg\" \"b.jpg\"" for two), the stage "import-dialog" kept, then Return.
// False when a step could not be taken.
bool importThroughDialog(DocumentWindow& window, const QString& folder, const QString& names);
