#pragma once
// What the checks that go a user's whole road share: the program's actions, waiting while the program
// goes on working, and the screen as the user sees it at each stage, kept beside the group's JUnit file as
// "<group>-<stage>.png".
// Thread contract: main thread only.
#include <QString>

#include <functional>

class DocumentWindow;
class QAction;

// The running program's action of the name; null when there is none.
QAction* programAction(const char* name);

// Polls the condition while the event loop runs; false, naming the windows on the screen, after the limit.
bool waitFor(const std::function<bool()>& condition, int limitMs = 60000);
// The whole screen after the pending events; nothing outside a group run.
void keepStage(const QString& stage);
// File > Import... with Qt's own file dialog, filled in as a user does: the folder, the names as the name
// field takes them ("a.jpg", or "\"a.jpg\" \"b.jpg\"" for two), the stage "import-dialog" kept, then Return.
// False when a step could not be taken.
bool importThroughDialog(DocumentWindow& window, const QString& folder, const QString& names);
