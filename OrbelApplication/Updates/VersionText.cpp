/*
 * Works on version texts as lists split at the dots, so parts are compared as numbers and not as
 * characters.
 */
#include "OrbelApplication/Updates/VersionText.h"

#include <QString>
#include <QStringList>
#include <QSysInfo>

namespace Orbel::Application {

int compareVersions(const QString& a, const QString& b)
{
    QStringList left = a.split(QLatin1Char('.'));
    QStringList right = b.split(QLatin1Char('.'));
    // Padding makes 5.2 equal to 5.2.0 and lets the loop below index both lists by one counter.
    while (left.size() < right.size())
        left.append(QStringLiteral("0"));
    while (right.size() < left.size())
        right.append(QStringLiteral("0"));
    // The first differing part decides: for 5.10 and 5.9 the second parts give 10 > 9, so the
    // result is 1.
    for (int i = 0; i < left.size(); ++i) {
        const int x = left[i].toInt(nullptr, 10);
        const int y = right[i].toInt(nullptr, 10);
        if (x != y)
            return x > y ? 1 : -1;
    }
    return 0;
}

QString TruncatedVersionString(const QString& version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() < 4)
        return version;
    return QStringLiteral("%1.%2.%3").arg(parts[0], parts[1], parts[2]);
}

void getOsVersion(QString& name, QString& release)
{
    name = QStringLiteral("Linux");
    release = QSysInfo::productVersion();
    // Qt answers "unknown" when it cannot tell the release; callers get an empty text instead.
    if (release == QLatin1String("unknown"))
        release.clear();
}

} // namespace Orbel::Application
