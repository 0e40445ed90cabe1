/*
 * Finds a font family for a PostScript font name and remembers the answer. A lookup cuts the name
 * at its first hyphen, drops one known ending and compares letters and digits with the installed
 * families; if none matches, it returns the name split into words.
 */
#include "Kinemora/LegacyImport/PostScriptFontFamily.h"

#include "OrbelFoundation/FontSubstitutions.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace {

QString postScriptLetters(const QString& text)
{
    QString letters;
    for (const QChar c : text)
        if (c.isLetterOrNumber())
            letters += c.toLower();
    return letters;
}

QString postScriptWords(const QString& part)
{
    QString words;
    for (int i = 0; i < part.size(); ++i) {
        // A capital starts a word after a small letter or before one, so "ITCGaramond" becomes
        // "ITC Garamond" and the run of capitals stays together.
        const bool startsWord =
            i > 0 && part[i].isUpper() && (part[i - 1].isLower() || (i + 1 < part.size() && part[i + 1].isLower()));
        if (startsWord && !words.endsWith(QLatin1Char(' ')))
            words += QLatin1Char(' ');
        words += part[i];
    }
    return words.simplified();
}

QString postScriptFamilyOf(const QString& postScriptName)
{
    Orbel::Graphics::installFontSubstitutions();
    QString part = postScriptName.section(QLatin1Char('-'), 0, 0).trimmed();
    // "PSMT" is tested before "MT", otherwise "TimesNewRomanPSMT" would keep its "PS". The size
    // test stops an ending from emptying the name.
    for (const char* ending : {"PSMT", "PS", "MT"})
        if (part.size() > int(qstrlen(ending)) && part.endsWith(QLatin1String(ending))) {
            part.chop(int(qstrlen(ending)));
            break;
        }
    if (part.isEmpty())
        return QString();
    const QString letters = postScriptLetters(part);
    const QStringList families = QFontDatabase().families();
    for (const QString& family : families)
        if (postScriptLetters(family) == letters)
            return family;
    return postScriptWords(part);
}

} // namespace

QString familyForPostScriptName(const QString& postScriptName)
{
    // Titles name few fonts in many runs: a name is looked up once (a damaged file's many names, a few
    // hundred at most, are forgotten again).
    static QHash<QString, QString> known;
    const auto found = known.constFind(postScriptName);
    if (found != known.constEnd())
        return found.value();
    // The check comes before the insert, so the table holds at most 257 names.
    if (known.size() > 256)
        known.clear();
    const QString family = postScriptFamilyOf(postScriptName);
    known.insert(postScriptName, family);
    return family;
}
