/*
 * Runs a Python script once per process to write the fixtures into a temporary folder, then reads
 * them from there by name. A failed run and a file that cannot be opened both come back as no
 * value, which lets a test skip. A small scope object swaps Qt's message handler for a silent one.
 */
#include "KeyedArchiveFixtures.h"

#include "Support/TemporaryFolder.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace Kinemora::Testing {
namespace {

// The folder of the fixtures, written on first use; null when the script could not run.
const TemporaryFolder* keyedFixtureFolder()
{
    // The static keeps the outcome, failure included, so a missing python3 or a failed script is
    // not tried again for each fixture.
    static const std::unique_ptr<TemporaryFolder> folder = [] {
        auto made = std::make_unique<TemporaryFolder>();
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            return std::unique_ptr<TemporaryFolder>();
        QProcess script;
        script.start(python, {QStringLiteral(KINEMORA_KEYED_ARCHIVE_FIXTURE_SCRIPT), made->path()});
        if (!script.waitForFinished(60000) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0) {
            qWarning("make-keyed-archive-fixtures.py failed: %s", script.readAllStandardError().constData());
            return std::unique_ptr<TemporaryFolder>();
        }
        return made;
    }();
    return folder.get();
}

void quietKeyedLog(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

QuietKeyedLog::QuietKeyedLog()
    : m_previous(qInstallMessageHandler(quietKeyedLog))
{
}

QuietKeyedLog::~QuietKeyedLog()
{
    // Puts back the handler found at construction, so nested objects must end in reverse order.
    qInstallMessageHandler(m_previous);
}

std::optional<QByteArray> keyedArchiveFixture(const QString& name)
{
    const TemporaryFolder* folder = keyedFixtureFolder();
    if (!folder)
        return std::nullopt;
    QFile file(folder->filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace Kinemora::Testing
