/*
 * Picks the newest file that tells of an earlier crash. Both searches read a folder unsorted and
 * keep one best candidate through isNewer; they differ in what they let through: crash logs by a
 * name prefix, recovery logs by having no owner. A missing folder or no match leaves the candidate
 * empty, so callers test exists().
 */
#include "OrbelApplication/CrashReports/CrashEvidence.h"

#include "OrbelApplication/Documents/BaseDocumentModel.h"
#include "OrbelApplication/Recovery/CheckRecoveryFile.h"
#include "OrbelApplication/Windows/BaseDocumentWindow.h"

#include "OrbelFoundation/Exception.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>

// The check that mentions NULL calls DoThrowAt directly: passed through DoThrowCheck, NULL would be
// expanded in the check text.

namespace Orbel::Application {

namespace {

// An empty candidate does not exist, so the first entry is taken; on equal times the earlier entry
// stays.
bool isNewer(const QFileInfo& entry, const QFileInfo& candidate)
{
    return !candidate.exists() || entry.lastModified() > candidate.lastModified();
}

} // namespace

QFileInfo newestCrashLog(const QString& folder, const QStringList& program_names)
{
    QFileInfo newest;
    const QFileInfoList entries = QDir(folder).entryInfoList({QStringLiteral("*.crash")}, QDir::Files, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (!crashLogProgram(entry, program_names).isEmpty() && isNewer(entry, newest))
            newest = entry;
    }
    return newest;
}

QString crashLogProgram(const QFileInfo& crash_log, const QStringList& program_names)
{
    const QString name = crash_log.fileName();
    // List order decides: with the names Play and Player, Player_1.crash gives Play. Empty names
    // are skipped because every string starts with an empty one.
    const auto found = std::find_if(program_names.cbegin(), program_names.cend(), [&](const QString& program) {
        return !program.isEmpty() && name.startsWith(program, Qt::CaseSensitive);
    });
    return found == program_names.cend() ? QString() : *found;
}

QFileInfo newestOrphanedRecoveryLog(const QString& data_folder, const QList<BaseDocumentWindow*>& windows)
{
    QFileInfo newest;
    const QFileInfoList entries =
        QDir(data_folder).entryInfoList({QStringLiteral("*.rlf")}, QDir::Files | QDir::Hidden, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        bool open = false;
        for (BaseDocumentWindow* document_window : windows) {
            // clang-format off
            DoThrowAt(ORBEL_SOURCE_NAME, __LINE__, document_window->baseDocumentModel() != NULL);
            // clang-format on
            if (entry.completeBaseName() == document_window->baseDocumentModel()->uuid().toString()) {
                open = true;
                break;
            }
        }
        // A log named after an open document is skipped without asking whether it is in use.
        if (open || isRecoveryLogInUse(entry.absoluteFilePath()))
            continue;
        if (isNewer(entry, newest))
            newest = entry;
    }
    return newest;
}

} // namespace Orbel::Application
