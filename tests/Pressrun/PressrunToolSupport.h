#pragma once
// The render tool as a program in the tests: its archive files, and one run of it with its standard
// streams (stdin written by the test, protocol lines told apart from diagnostics on stderr).
#include <boost/shared_ptr.hpp>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <chrono>

#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/String.h"
#include "Support/WaitUntil.h"

namespace PressrunTest {

// How long a test waits for the render tool.
inline constexpr std::chrono::milliseconds RenderWait{240000};

// Root "root" holding the object under the child name, as many times as given.
inline QString writeArchive(const QString& path, const wchar_t* childName,
                            const boost::shared_ptr<Orbel::Foundation::Archivable>& object, int copies = 1)
{
    const boost::shared_ptr<Orbel::Foundation::Archiver> archiver(new Orbel::Foundation::Archiver(L"root"));
    for (int i = 0; i < copies; ++i)
        archiver->addChild(childName, object);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        stream << Orbel::Foundation::getQString(archiver->string());
    }
    return path;
}

inline QString hex(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toHex());
}

inline bool isProtocolLine(const QString& line)
{
    for (const char* start : {"Progress", "Error", "Success", "Exception"}) {
        if (line.startsWith(QLatin1String(start)))
            return true;
    }
    return false;
}

// One run of the tool. The environment is the test's, with or without its display, and the variables given.
class ToolRun {
public:
    explicit ToolRun(const QStringList& arguments, bool withDisplay = false,
                     const QMap<QString, QString>& variables = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!withDisplay) {
            environment.remove("DISPLAY");
            environment.remove("WAYLAND_DISPLAY");
        }
        environment.remove("QT_QPA_PLATFORM");
        for (auto variable = variables.cbegin(); variable != variables.cend(); ++variable)
            environment.insert(variable.key(), variable.value());
        process.setProcessEnvironment(environment);
        process.start(PRESSRUN_PROGRAM, arguments);
        process.waitForStarted(20000);
    }

    ~ToolRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(20000);
        }
    }

    void write(const QByteArray& bytes) { process.write(bytes); }
    void closeInput() { process.closeWriteChannel(); }

    // The protocol lines so far.
    const QStringList& protocolLines()
    {
        collect();
        return m_protocol;
    }
    // Every line of standard error so far.
    const QStringList& errorLines()
    {
        collect();
        return m_errors;
    }

    // The 1080p movies take a few seconds on a developer's machine, minutes on a loaded two-core one under
    // the sanitizers: the waits allow RenderWait, inside the process time-out of tests/CMakeLists.txt.
    ::testing::AssertionResult waitForLine(const QString& line)
    {
        return Kinemora::Testing::waitUntil([&] { return protocolLines().contains(line); }, RenderWait);
    }

    // Waits for the end; the exit code, or -1 after a crash or when it did not end. A tool that has ended
    // already (seen while its lines were awaited) is not waited for: Qt's wait says false then.
    int finish()
    {
        if (process.state() != QProcess::NotRunning && !process.waitForFinished(int(RenderWait.count())))
            return -1;
        collect();
        standardOutput += process.readAllStandardOutput();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QProcess process;
    QByteArray standardOutput;

private:
    void collect()
    {
        m_pending += process.readAllStandardError();
        int end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(m_pending.left(end));
            m_pending.remove(0, end + 1);
            m_errors << line;
            if (isProtocolLine(line))
                m_protocol << line;
        }
    }

    QByteArray m_pending;
    QStringList m_errors;
    QStringList m_protocol;
};

} // namespace PressrunTest
