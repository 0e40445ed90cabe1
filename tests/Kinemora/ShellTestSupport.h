#pragma once
// What the tests of the program's actions and menus share: a document window that records the
// program's slots it runs and the record of where a triggered action was dispatched.
#include "TestBaseApplication.h"
#include "WindowTestSupport.h"

#include <QString>
#include <QStringList>

class ActionManager;
class QAction;
class QWidget;

namespace ShellTest {

// A test document window with a few of the program's document slots: each run adds its signature to
// calls; documentInfoPressed() throws while throwOnInfo is set. Its adjustActions enables addGraphic and
// counts its runs.
class ShellWindow : public ApplicationTest::TestDocumentWindow {
    Q_OBJECT

public:
    QStringList calls;
    bool throwOnInfo = false;
    int adjustments = 0;

    void adjustActions(BaseActionManager* manager) override;

public slots:
    void clear() override;
    void addGraphic();
    void addGraphic(const QString& path);
    void documentInfoPressed();
};

// Makes the window the active one, once the activations still queued have run; false if it never is.
bool activate(QWidget* window);

// Opens a shown, active ShellWindow.
ShellWindow* openActiveWindow();

// The application's manager, the program's.
ActionManager& programActions();

// Triggers the action and says where its slot was dispatched: "window sig()" for a slot the window ran
// or lacks, "application sig()" for one the application lacks, or empty when nothing was dispatched.
// A missing slot is seen in the toolkit's warning about it.
QString dispatchOf(QAction* action, ShellWindow* window);

// The menu's entries as text, as the framework's window tests read them.
using ApplicationTest::entries;

} // namespace ShellTest
