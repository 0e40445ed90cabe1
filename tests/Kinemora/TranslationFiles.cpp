/*
 * Builds Qt translation catalogues for tests. The messages are written as .ts XML into the given
 * folder, then the lrelease program found on the machine compiles them into a .qm beside it. The
 * .ts source stays in the folder afterwards.
 */
#include "TranslationFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamWriter>

namespace ShellTest {

QString lreleaseProgram()
{
    QString program = QStandardPaths::findExecutable(QStringLiteral("lrelease"));
    // With a list of folders, findExecutable looks there instead of in PATH, so this second search
    // reaches an lrelease that PATH does not cover.
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(QStringLiteral("lrelease"), {QStringLiteral("/usr/lib/qt5/bin")});
    return program;
}

bool writeTranslationFile(const QString& folder, const QString& name, const QString& context,
                          const QList<QPair<QString, QString>>& messages)
{
    const QString source = QDir(folder).filePath(name + QStringLiteral(".ts"));
    {
        // The inner block ends the file's life before lrelease starts, so the buffered XML is
        // flushed and closed by then.
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        QXmlStreamWriter xml(&file);
        xml.writeStartDocument();
        xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
        xml.writeStartElement(QStringLiteral("TS"));
        xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), context);
        for (const auto& message : messages) {
            xml.writeStartElement(QStringLiteral("message"));
            xml.writeTextElement(QStringLiteral("source"), message.first);
            xml.writeTextElement(QStringLiteral("translation"), message.second);
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndDocument();
    }
    const QString target = QDir(folder).filePath(name + QStringLiteral(".qm"));
    QProcess lrelease;
    lrelease.start(lreleaseProgram(), {QStringLiteral("-silent"), source, QStringLiteral("-qm"), target});
    // The wait has no time limit. It yields false when the process could not start, as with an
    // empty program name.
    return lrelease.waitForFinished(-1) && lrelease.exitCode() == 0 && QFile::exists(target);
}

} // namespace ShellTest
