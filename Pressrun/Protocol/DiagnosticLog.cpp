/*
 * Routes Qt's messages through the locked writer that the protocol lines use, after marking each
 * line of the formatted text.
 */
#include "Pressrun/Protocol/DiagnosticLog.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdlib>
#include <string>

#include "Pressrun/Protocol/ProtocolLines.h"

namespace Pressrun {

namespace {

void writeDiagnostic(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QStringList lines = qFormatLogMessage(type, context, message).split('\n');
    std::string text;
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += '\n';
        // The message "a\nb" becomes "log: a\nlog: b"; the writer adds the final newline.
        text += "log: " + lines[i].toStdString();
    }
    writeStandardErrorLine(text);
    // Aborts only after the write, so the fatal message is out first.
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

void installDiagnosticLog()
{
    qInstallMessageHandler(writeDiagnostic);
}

} // namespace Pressrun
