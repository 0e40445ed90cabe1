#pragma once
// Qt translation files made at test time: a .ts text compiled with lrelease into a .qm file.
#include <QList>
#include <QPair>
#include <QString>

namespace ShellTest {

// The lrelease program, or empty when it is not installed.
QString lreleaseProgram();

// Writes <folder>/<name>.qm translating each (source, translation) in the context; true when it was made.
bool writeTranslationFile(const QString& folder, const QString& name, const QString& context,
                          const QList<QPair<QString, QString>>& messages);

} // namespace ShellTest
