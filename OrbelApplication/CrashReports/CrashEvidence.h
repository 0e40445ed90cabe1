#pragma once
// What tells of a crash of an earlier run: the newest crash log of one of our programs, and the newest
// recovery log that no open document and no running program owns. Main thread only.
#include <QFileInfo>
#include <QList>
#include <QStringList>

class BaseDocumentWindow;

namespace Orbel::Application {

// The newest "*.crash" entry of the folder whose name begins (letter case counting) with one of the
// names; an empty QFileInfo when there is none.
QFileInfo newestCrashLog(const QString& folder, const QStringList& program_names);

// The first of the names the crash log's file name begins with (letter case counting); empty for none.
QString crashLogProgram(const QFileInfo& crash_log, const QStringList& program_names);

// The newest "*.rlf" entry of the data folder that is named after no open window's document and is not
// locked by a running program; an empty QFileInfo when there is none. A window without a document model
// is a failed check.
QFileInfo newestOrphanedRecoveryLog(const QString& data_folder, const QList<BaseDocumentWindow*>& windows);

} // namespace Orbel::Application
