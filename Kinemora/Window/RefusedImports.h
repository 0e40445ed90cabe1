#pragma once
// The files an import could not add and why: each one's reason in plain words, and the one box per import
// that lists them. Thread contract: main thread only.
#include <QList>
#include <QString>

class QMessageBox;
class QWidget;

struct RefusedImport {
    QString path;
    QString reason;
};

// Why the file was not added, from what is on disk and the kind of media its suffix names.
QString refusedImportReason(const QString& path);
// Why a photo or video was not added when the import had no photo track to put it on.
QString refusedImportWithoutPhotoTrack();

// Opens one warning box, window-modal over the window, that names every refused file with its reason; it
// deletes itself when closed. Null when nothing was refused.
QMessageBox* showRefusedImports(QWidget* window, const QList<RefusedImport>& refused);
