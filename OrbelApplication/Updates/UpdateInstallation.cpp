/*
 * Describes the installation an update replaces and reads from the disk what the replacement
 * needs: the version in a folder's Info.plist, and a free name beside the folder for the old one.
 * sideNameForProgramFolder calls programFolderVersion, so the name carries the version being
 * replaced.
 */
#include "OrbelApplication/Updates/UpdateInstallation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#ifndef KINEMORA_UPDATE_PUBLIC_KEY
#define KINEMORA_UPDATE_PUBLIC_KEY ""
#endif

namespace Orbel::Application {

namespace {

// A property list is a few lines; a larger one is not read.
constexpr qint64 MaximumInfoBytes = 1 << 20;

} // namespace

UpdateInstallation runningProgramInstallation()
{
    UpdateInstallation installation;
    installation.programFolder = QCoreApplication::applicationDirPath();
    installation.programPath = QCoreApplication::applicationFilePath();
    installation.publisherKey = QByteArray::fromBase64(QByteArrayLiteral(KINEMORA_UPDATE_PUBLIC_KEY));
    return installation;
}

QString programFolderVersion(const QString& folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("Info.plist")));
    if (!QFileInfo(file.fileName()).isFile() || file.size() > MaximumInfoBytes || !file.open(QIODevice::ReadOnly))
        return QString();
    // <plist><dict><key>CFBundleVersion</key><string>5.2</string>...: the string after that key.
    QXmlStreamReader reader(&file);
    bool after_key = false;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("key")) {
            // readElementText moves past the closing tag, so the next start element is this key's
            // value. Another key sets the flag back to false.
            after_key = reader.readElementText().trimmed() == QLatin1String("CFBundleVersion");
        } else if (after_key) {
            // A value that is not a string ends the search without a version, so the string of a
            // later key is not taken by mistake.
            const bool is_text = reader.name() == QLatin1String("string");
            const QString text = reader.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
            return is_text ? text : QString();
        }
    }
    return QString();
}

QString sideNameForProgramFolder(const QString& folder)
{
    const QFileInfo info(folder);
    const QString version = programFolderVersion(folder);
    // For "Name.app" the base is "Name" and the suffix ".app"; a folder without a suffix gets no
    // trailing dot.
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QDir parent = info.absoluteDir();
    for (int number = 0; number < 999; ++number) {
        const QString name = number == 0 ? QStringLiteral("%1 (%2)%3").arg(base, version, suffix)
                                         : QStringLiteral("%1 (%2) %3%4").arg(base, version).arg(number).arg(suffix);
        const QString candidate = parent.filePath(name);
        // exists() follows links, so a dangling link reads as absent although its name is taken;
        // isSymLink catches that case.
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
    return QString();
}

} // namespace Orbel::Application
