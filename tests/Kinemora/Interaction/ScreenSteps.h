#pragma once
// Steps of the checks that work the window as a user does on the display: waiting while the event loop
// runs, keeping the screen as an artefact of the group, the program's menu actions by name and a menu
// bar's item chosen with the mouse. Thread contract: main thread only.
#include <QPoint>
#include <QString>

#include <functional>

class QAction;
class QFileDialog;
class QMainWindow;
class QWidget;

// Polls the condition while the event loop runs, as the program would go on working; false after the limit.
bool waitFor(const std::function<bool()>& condition, int limitMs = 60000);
// The whole screen as the user sees it, kept as "<group>-<stage>.png" in the group's artefact folder.
void keepStage(const QString& stage);
// The application's action of the name; null when there is none.
QAction* programAction(const char* name);
// Waits for the open-file sheet to show, types the path into its name field and presses Return, as a user
// does; false when no sheet shows or it has no name field.
bool chooseFileInSheet(const std::function<QFileDialog*()>& sheet, const QString& path);
// The entry of the window's menu bar with the title, then the item with the text, each clicked with the
// mouse as a user opens a menu and chooses from it. False when a step could not be taken.
bool chooseFromMenuBar(QMainWindow& window, const QString& title, const QString& item);

// Qt's own file dialogs, which a check can reach, instead of the platform's while the object lives; the
// setting of before comes back at its end.
class QtOwnDialogsInScope {
public:
    QtOwnDialogsInScope();
    ~QtOwnDialogsInScope();
    QtOwnDialogsInScope(const QtOwnDialogsInScope&) = delete;
    QtOwnDialogsInScope& operator=(const QtOwnDialogsInScope&) = delete;

private:
    const bool m_native_dialogs_were_off;
};

// The Qt point of a tracker point (y upwards) of the view.
QPoint qtPointOfTrackerPoint(const QWidget& view, float x, float y);
// A press, moves in four steps and a release with the left button, as the window system delivers them.
void dragWithMouse(QWidget& view, const QPoint& from, const QPoint& to);
