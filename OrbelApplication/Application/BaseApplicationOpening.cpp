// The ways BaseApplication opens documents: the command line, the Open dialog, Open Recent.
#include "OrbelApplication/Application/BaseApplication.h"

#include "OrbelApplication/Documents/BaseDocumentModel.h"
#include "OrbelApplication/Opening/DocumentSuffixes.h"
#include "OrbelApplication/Opening/RecentDocuments.h"
#include "OrbelApplication/Storage/SettingsKeys.h"
#include "OrbelApplication/Windows/BaseDocumentWindow.h"

#include "OrbelFoundation/ExceptionManager.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

#include <exception>

using namespace Orbel::Application;

namespace {

// For use inside a catch block: the text of the exception being handled.
QString reasonOfCurrentException()
{
    try {
        throw;
    } catch (const std::exception& exception) {
        const QString text = QString::fromUtf8(exception.what()).trimmed();
        if (!text.isEmpty())
            return text;
    } catch (...) {
    }
    return BaseApplication::tr("The document could not be read because of an unexpected error.");
}

} // namespace

QString BaseApplication::documentNameFilter() const
{
    return m_document_name_filter;
}

void BaseApplication::setDocumentNameFilter(const QString& filter)
{
    m_document_name_filter = filter;
}

QString BaseApplication::recoveryDocumentNameFilter() const
{
    return m_recovery_document_name_filter;
}

void BaseApplication::setRecoveryDocumentNameFilter(const QString& filter)
{
    m_recovery_document_name_filter = filter;
}

QStringList BaseApplication::documentExtensions() const
{
    return documentSuffixesOfFilter(m_document_name_filter);
}

void BaseApplication::parseOpenFiles(int argc, char** argv)
{
    m_parsed_open_files.append(documentPathsOfArguments(argc, argv, documentExtensions()));
}

QStringList BaseApplication::parsedOpenFiles() const
{
    return m_parsed_open_files;
}

void BaseApplication::openParsedFiles()
{
    for (const QString& path : m_parsed_open_files)
        openFile(path);
}

QFileDialog* BaseApplication::openDialog() const
{
    return m_open_dialog;
}

void BaseApplication::openDocument()
{
    QSettings settings;
    settings.beginGroup(SettingsKeys::Paths);
    const QString folder =
        settings.value(SettingsKeys::LastOpen, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .toString();
    settings.endGroup();
    m_open_dialog->setNameFilter(m_document_name_filter);
    m_open_dialog->setDirectory(folder);
    m_open_dialog->setOption(QFileDialog::HideNameFilterDetails);
    m_open_dialog->setFileMode(QFileDialog::ExistingFiles);
    if (m_open_dialog->exec() == QDialog::Accepted)
        openFiles(m_open_dialog->selectedFiles());
}

void BaseApplication::openFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    for (const QString& path : paths)
        openFile(path);
    QSettings settings;
    settings.beginGroup(SettingsKeys::Paths);
    settings.setValue(SettingsKeys::LastOpen, m_open_dialog->directory().absolutePath());
    settings.endGroup();
}

bool BaseApplication::openFile(const QString& path)
{
    const QList<BaseDocumentWindow*> windows = baseDocumentWindows();
    QByteArray data;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        data = file.readAll();
    QString error;
    bool read = false;
    try {
        read = readData(data, path, error);
    } catch (...) {
        read = false;
        // The reader's reason is the only one there is: shown when the reader gave no text, and logged.
        if (error.isEmpty())
            error = reasonOfCurrentException();
        Orbel::Foundation::ExceptionManager::instance().logStandardException(
            QStringLiteral("BaseApplication::openFile %1").arg(path).toStdString());
    }
    if (!read) {
        const QString title = tr("Unable to read document recovery document.");
        // Plain text: a reader's reason may quote the file's own markup.
        QMessageBox box(QMessageBox::Critical, title, error.isEmpty() ? title : error, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(m_open_failure_note);
        box.exec();
        return false;
    }
    // A replayed recovery log is removed afterwards; its document is what the user may open again.
    if (QFileInfo(path).suffix() != QLatin1String("rlf"))
        noteNewRecentDocument(path);
    // The opened document takes the place of a lone window nobody has used yet.
    if (windows.size() == 1) {
        BaseDocumentWindow* untouched = windows.first();
        const auto model = untouched->baseDocumentModel();
        if (model && model->isEmpty()) {
            untouched->cleanDocument();
            untouched->close();
        }
    }
    return true;
}

bool BaseApplication::readData(const QByteArray&, const QString&, QString&)
{
    newDocument();
    return true;
}

void BaseApplication::didLoadFromPath(const QString& source_path, const QString& path, BaseDocumentWindow* window)
{
    window->setFilePath(path);
    window->cleanDocument();
    // The recovery log names the file that holds the starting state, which is not the window's path when
    // the document was read from a file of an older suffix.
    const auto model = window->baseDocumentModel();
    if (model && source_path != path)
        model->resetHasDocumentChanged(source_path);
}

void BaseApplication::noteNewRecentDocument(const QString& path)
{
    RecentDocuments::note(path);
}

QStringList BaseApplication::recentDocuments() const
{
    return RecentDocuments::paths();
}

void BaseApplication::openRecentDocument()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const QString path = action->data().toString();
    if (QFileInfo::exists(path))
        openFile(path);
}

void BaseApplication::clearRecentDocuments()
{
    RecentDocuments::clear();
}
