#pragma once
// The one message over a window that has just read an old document: what its import could not bring over.
// Thread contract: main thread only.
#include <QString>

class QWidget;
struct LeftOutOfImport;

// The message's text for the document of that file name; empty when nothing was left out.
QString leftOutOfImportText(const LeftOutOfImport& leftOut, const QString& fileName);

// Opens the message, window-modal over the window, when something was left out; true when it opened it.
bool showLeftOutOfImportMessage(const LeftOutOfImport& leftOut, const QString& fileName, QWidget* window);
