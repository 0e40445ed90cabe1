/*
 * Picks the starting folder and message by media kind, decides from the caller's flags whether to
 * ask at all, and writes an accepted choice back to the old preferences, where the next call for
 * that kind finds it.
 */
#include "Kinemora/LegacyImport/DirectoryPicker.h"

#include "Kinemora/LegacyImport/OldPreferences.h"

#include <QCoreApplication>
#include <QFileDialog>

QString DirectoryPicker::getExpulsionDirectory(int kind, int* checkPtr, QWidget* parent)
{
    OldPreferences& preferences = OldPreferences::preferences();
    QString folder;
    QString message;
    if (kind == Audio) {
        folder = preferences.musicDirectory();
        message = QCoreApplication::translate(
            "DirectoryPicker", "Where would you like to save audio that were previously embedded in the document?");
    } else if (kind == Photos) {
        folder = preferences.picturesDirectory();
        message = QCoreApplication::translate(
            "DirectoryPicker", "Where would you like to save photos that were previously embedded in the document?");
    }
    const int flags = checkPtr ? *checkPtr : 0;
    // Any flag is enough, not just this kind's own: once Photos has set the flags to 1, a call for
    // Audio returns the music folder unasked. A null checkPtr counts as 0, so such a call asks
    // each time.
    if (kind != 0 && flags != 0)
        return folder;

    QFileDialog chooser(parent, message, folder);
    chooser.setObjectName(QStringLiteral("expulsionDirectoryChooser"));
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly, true);
    chooser.setOption(QFileDialog::ReadOnly, false);
    chooser.setLabelText(QFileDialog::Accept, QCoreApplication::translate("DirectoryPicker", "Choose"));
    // Cancelling leaves flags and preferences untouched, so the next call asks again.
    if (chooser.exec() != QDialog::Accepted)
        return QString();
    if (checkPtr)
        *checkPtr = flags | kind;
    const QString chosen = chooser.selectedFiles().value(0);
    if (chosen.isEmpty())
        return QString();
    if (kind == Photos)
        preferences.setPicturesDirectory(chosen);
    else if (kind == Audio)
        preferences.setMusicDirectory(chosen);
    return chosen;
}
