// The document window's one open-file sheet, shared by the commands that ask for a file: Qt's file
// dialog, window-modal over the window, that hands the chosen path or paths to the command's slot.
#include "Kinemora/Window/DocumentWindow.h"

#include <QFileDialog>

QString DocumentWindow::fileSheetNameFilter(const QString& kind, const QStringList& patterns)
{
    return QStringLiteral("%1 (%2)").arg(kind, patterns.join(QLatin1Char(' ')));
}

void DocumentWindow::openFileSheet(const QStringList& filters, const QString& folder, int fileMode, const char* slot,
                                   const QString& title)
{
    // A sheet cancelled before is not needed again.
    if (m_import_dialog)
        m_import_dialog->deleteLater();
    m_import_dialog = new QFileDialog(this, QString(), QString(), QString());
    m_import_dialog->setAcceptMode(QFileDialog::AcceptOpen);
    m_import_dialog->setNameFilters(filters);
    if (!filters.isEmpty())
        m_import_dialog->selectNameFilter(filters.first());
    m_import_dialog->setDirectory(folder);
    m_import_dialog->setOption(QFileDialog::HideNameFilterDetails);
    // Qt's own dialog, as the window's other file dialogs, so it can be a sheet of the window.
    m_import_dialog->setOption(QFileDialog::DontUseNativeDialog);
    m_import_dialog->setFileMode(static_cast<QFileDialog::FileMode>(fileMode));
    if (!title.isEmpty())
        m_import_dialog->setWindowTitle(title);
    m_import_dialog->open(this, slot);
    m_import_dialog->setFocus(Qt::OtherFocusReason);
}

void DocumentWindow::closeFileSheet()
{
    if (!m_import_dialog)
        return;
    m_import_dialog->close();
    m_import_dialog->deleteLater();
    m_import_dialog = nullptr;
}
