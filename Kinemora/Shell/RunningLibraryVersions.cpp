/*
 * Gathers version strings and splices them as an HTML list into a licence page. Boost's version is
 * decoded from a compile-time macro, the others come from function calls.
 */
#include "Kinemora/Shell/RunningLibraryVersions.h"

#include "Platform/Media/FFmpegVersion.h"
#include "Platform/PhotoMetadata/Exiv2Version.h"

#include <QRegularExpression>
#include <QtGlobal>

#include <boost/version.hpp>

// BOOST_VERSION packs three parts into one number: 123456 would give 123456 / 100000 = 1, 1234 %
// 1000 = 234 and 123456 % 100 = 56, so "1.234.56".
QList<RunningLibraryVersion> runningLibraryVersions()
{
    // boost's libraries are those of the headers the program was built with.
    const QString boost =
        QStringLiteral("%1.%2.%3").arg(BOOST_VERSION / 100000).arg(BOOST_VERSION / 100 % 1000).arg(BOOST_VERSION % 100);
    return {
        {QStringLiteral("Qt"), QString::fromLatin1(qVersion())},
        {QStringLiteral("Boost"), boost},
        {QStringLiteral("FFmpeg"), QString::fromStdString(Kinemora::Platform::ffmpegVersion())},
        {QStringLiteral("Exiv2"), QString::fromStdString(Kinemora::Platform::exiv2Version())},
    };
}

QString withRunningLibraryVersions(const QString& licencePage)
{
    QString section = QStringLiteral("<h2>Library versions this program runs with</h2>\n<ul>\n");
    for (const RunningLibraryVersion& running : runningLibraryVersions())
        section += QStringLiteral("<li>%1 %2</li>\n").arg(running.library, running.version.toHtmlEscaped());
    section += QStringLiteral("</ul>\n");

    const QRegularExpressionMatch body =
        QRegularExpression(QStringLiteral("<body[^>]*>"), QRegularExpression::CaseInsensitiveOption).match(licencePage);
    if (!body.hasMatch())
        return section + licencePage;
    QString page = licencePage;
    // capturedEnd() is the offset just past the tag's ">", so attributes on the body tag stay
    // intact.
    page.insert(body.capturedEnd(), QLatin1Char('\n') + section);
    return page;
}
