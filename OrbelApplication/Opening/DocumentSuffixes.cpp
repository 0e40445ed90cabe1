/*
 * Turns a dialog filter into suffixes, which can then select the documents among the program's
 * arguments.
 */
#include "OrbelApplication/Opening/DocumentSuffixes.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace Orbel::Application {

QStringList documentSuffixesOfFilter(const QString& filter)
{
    // The greedy start makes the capture the last parenthesis.
    static const QRegularExpression pattern(QStringLiteral("^.*\\((.*)\\)$"));
    // Without a match the capture is an empty string, and splitting that still yields one empty
    // entry.
    QString patterns = pattern.match(filter).captured(1);
    return patterns.remove(QStringLiteral("*.")).split(QLatin1Char(' '));
}

QStringList documentPathsOfArguments(int argc, char** argv, const QStringList& suffixes)
{
    QStringList paths;
    for (int index = 1; index < argc; ++index) {
        const QFileInfo file(QString::fromLocal8Bit(argv[index]));
        // suffix() is the text after the last dot: "a.b.knm4" gives "knm4". The file system is
        // asked only about arguments whose suffix matches.
        if (suffixes.contains(file.suffix(), Qt::CaseSensitive) && file.exists())
            paths.append(file.absoluteFilePath());
    }
    return paths;
}

} // namespace Orbel::Application
