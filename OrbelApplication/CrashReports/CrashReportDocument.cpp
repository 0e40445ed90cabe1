/*
 * Builds the report as a DOM tree and turns it into the body of a form post. crashReportText
 * writes the application, the user if included and the description, then branches: a crash report
 * attaches up to two files, an exception report the collected texts. An attachment that cannot be
 * read is left out and the report goes ahead without it. The functions keep no state between
 * calls.
 */
#include "OrbelApplication/CrashReports/CrashReportDocument.h"

#include <QByteArray>
#include <QDomDocument>
#include <QFile>
#include <QSysInfo>
#include <QUrl>

namespace Orbel::Application {

namespace {

// The file's text: carriage returns dropped, UTF-8 up to a first zero byte. False when it cannot be read.
bool readAttachedFile(const QString& path, QString& text)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only the tail is kept: in a file of 3 MiB (3145728 bytes) reading starts at 2097152. The cut
    // may fall inside a UTF-8 sequence, whose leftover bytes then decode to replacement
    // characters.
    if (file.size() > MaximumAttachedFileBytes)
        file.seek(file.size() - MaximumAttachedFileBytes);
    QByteArray bytes = file.read(MaximumAttachedFileBytes);
    bytes.replace('\r', QByteArray());
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    text = QString::fromUtf8(bytes);
    return true;
}

// The text goes in as a node, so the DOM escapes angle brackets and ampersands when it is written
// out.
void appendTextElement(QDomDocument& document, QDomElement& parent, const QString& name, const QString& text)
{
    QDomElement element = document.createElement(name);
    element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
}

} // namespace

QString crashReportText(const CrashReportContent& content)
{
    QDomDocument document;
    QDomElement root =
        document.createElement(content.crash ? QStringLiteral("CrashReport") : QStringLiteral("ExceptionReport"));
    root.setAttribute(QStringLiteral("when"), content.when.toString(Qt::TextDate));
    root.setAttribute(QStringLiteral("version"), QStringLiteral("0.1"));
    document.appendChild(root);

    QDomElement application = document.createElement(QStringLiteral("Application"));
    application.setAttribute(QStringLiteral("name"), content.application_name);
    application.setAttribute(QStringLiteral("version"), content.application_version);
    application.setAttribute(QStringLiteral("os"), content.operating_system);
    root.appendChild(application);

    if (content.include_user_info) {
        QDomElement user = document.createElement(QStringLiteral("User"));
        user.setAttribute(QStringLiteral("name"), content.user_info.fullName());
        user.setAttribute(QStringLiteral("email"), content.user_info.email());
        user.setAttribute(QStringLiteral("org"), content.user_info.organization());
        root.appendChild(user);
    }
    appendTextElement(document, root, QStringLiteral("UserReport"), content.problem_description);

    if (content.crash) {
        QString text;
        if (readAttachedFile(content.system_report_path, text))
            appendTextElement(document, root, QStringLiteral("SystemReport"), text);
        if (readAttachedFile(content.recovery_log_path, text))
            appendTextElement(document, root, QStringLiteral("RecoveryLog"), text);
    } else if (!content.exception_texts.isEmpty()) {
        // The texts share one element, with no separator put between them; without texts the
        // element is absent.
        QDomElement log = document.createElement(QStringLiteral("ExceptionLog"));
        for (const QString& text : content.exception_texts)
            log.appendChild(document.createTextNode(text));
        root.appendChild(log);
    }
    return document.toString(1);
}

QByteArray crashReportFormBody(const QString& report)
{
    // Encoding keeps the report one value: a&b=c becomes a%26b%3Dc, so no part of it reads as a
    // further field.
    return QByteArrayLiteral("crashlog=") + QUrl::toPercentEncoding(report);
}

QString crashReportOperatingSystem()
{
    return QStringLiteral("Linux - ") + QSysInfo::prettyProductName();
}

} // namespace Orbel::Application
