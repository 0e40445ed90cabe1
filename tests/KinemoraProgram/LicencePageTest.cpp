// The about box's licence page against what the built program really loads: the Debian package of every
// library ldd lists for it has its copyright notice on the page.
#include "Kinemora/Shell/ApplicationAboutDialog.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The files the loader maps for the program, by their real paths.
QStringList loadedLibraries(const QString& program)
{
    QStringList paths;
    const QRegularExpression resolved(QStringLiteral("=> (/\\S+)"));
    for (const QString& line : outputOf(QStringLiteral("ldd"), {program}).split('\n')) {
        const QRegularExpressionMatch match = resolved.match(line);
        if (match.hasMatch())
            paths << QFileInfo(match.captured(1)).canonicalFilePath();
    }
    return paths;
}

// The packages that installed the files; dpkg knows a file of the merged /usr under one spelling only.
QMap<QString, QString> packagesOf(const QStringList& paths)
{
    QMap<QString, QString> spelledAs;
    for (const QString& path : paths) {
        spelledAs[path] = path;
        spelledAs[path.startsWith("/usr/lib/") ? path.mid(4) : "/usr" + path] = path;
    }
    QMap<QString, QString> packages;
    for (const QString& line : outputOf(QStringLiteral("dpkg"), QStringList{"-S"} + spelledAs.keys()).split('\n')) {
        const int colon = line.indexOf(QLatin1String(": "));
        const QString owned = line.mid(colon + 2).trimmed();
        if (colon > 0 && spelledAs.contains(owned))
            packages[spelledAs[owned]] = line.left(colon).section(':', 0, 0);
    }
    return packages;
}

QString unescaped(QString html)
{
    html.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&#x27;", "'");
    return html.replace("&amp;", "&");
}

TEST(LicencePage, EveryPackageTheBuiltProgramLoadsHasItsNoticeOnThePage)
{
    if (QStandardPaths::findExecutable("ldd").isEmpty() || QStandardPaths::findExecutable("dpkg").isEmpty())
        GTEST_SKIP() << "no ldd or dpkg here";
    const QStringList libraries = loadedLibraries(QStringLiteral(KINEMORA_PROGRAM));
    for (const char* name : {"libavcodec.so", "libexiv2.so", "libQt5Core.so", "libboost_thread.so"})
        EXPECT_EQ(libraries.filter(QLatin1String(name)).size(), 1) << name;

    const QString page = ApplicationAboutDialog::licencePageText(QStringLiteral(":/Licenses.txt"));
    const QString notices = unescaped(page);
    const QMap<QString, QString> packages = packagesOf(libraries);
    QSet<QString> checked;
    for (auto entry = packages.cbegin(); entry != packages.cend(); ++entry) {
        const QString& package = entry.value();
        // The sanitizers' run-time libraries belong to this test build only; no program ships with them.
        if (package.startsWith("libasan") || package.startsWith("libubsan") || checked.contains(package))
            continue;
        checked << package;
        QFile copyright("/usr/share/doc/" + package + "/copyright");
        ASSERT_TRUE(copyright.open(QIODevice::ReadOnly)) << package.toStdString();
        const QString notice = QString::fromUtf8(copyright.readAll());
        EXPECT_TRUE(page.contains(">" + package + "</a></li>")) << package.toStdString() << " is not listed";
        EXPECT_TRUE(notices.contains(notice))
            << "no notice of " << package.toStdString() << " (" << entry.key().toStdString() << ")";
    }
    EXPECT_GT(checked.size(), 20);
}

} // namespace
