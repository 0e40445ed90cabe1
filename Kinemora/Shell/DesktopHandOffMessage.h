#pragma once
// The warning that the desktop could not do what a command handed it (no file manager, no program for a
// file, no mail program), so that such a command never ends without a word.
// Thread contract: main thread only.
class QMessageBox;
class QString;
class QWidget;

// The box's object name, by which callers and tests find it.
inline constexpr char DesktopHandOffMessageName[] = "desktopHandOffMessage";

// Opens the warning without waiting for it: over `window`, modal to it, when one is given, else on its own.
// It deletes itself when closed.
QMessageBox* showDesktopHandOffMessage(QWidget* window, const QString& title, const QString& text,
                                       const QString& informativeText);
