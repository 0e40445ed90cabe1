/*
 * Builds file name patterns from suffix lists. The photo patterns and isVideoFile share one list
 * of movie suffixes, so they agree on what a movie is.
 */
#include "Platform/MediaBrowser/MediaFileTypes.h"

#include <QFileInfo>
#include <QImageReader>

namespace Kinemora::Platform {

namespace {

const QStringList& videoSuffixes()
{
    static const QStringList suffixes{"mov", "mp4", "m4v", "avi"};
    return suffixes;
}

// "jpg" gives "*.jpg" and "*.JPG", while a suffix without letters gives one pattern; repeated
// patterns are dropped at the end.
QStringList patterns(const QStringList& suffixes)
{
    QStringList result;
    for (const QString& suffix : suffixes) {
        result << QStringLiteral("*.") + suffix.toLower();
        if (suffix.toUpper() != suffix.toLower())
            result << QStringLiteral("*.") + suffix.toUpper();
    }
    result.removeDuplicates();
    return result;
}

} // namespace

QStringList photoNameFilters()
{
    QStringList suffixes;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        suffixes << QString::fromLatin1(format);
    suffixes << videoSuffixes();
    return patterns(suffixes);
}

bool isVideoFile(const QString& path)
{
    // suffix() is the part after the last dot, so "trip.day1.MOV" is tested as "mov".
    return videoSuffixes().contains(QFileInfo(path).suffix().toLower());
}

QStringList musicNameFilters()
{
    return patterns({"mp3", "wav", "wma", "aac", "m4a", "aif", "aiff", "caf"});
}

} // namespace Kinemora::Platform
