/*
 * Compares two names run by run, digits against digits and text against text, until a run differs.
 * If one name ends first it comes first, and names with all runs equal are settled by their exact
 * text.
 */
#include "Platform/MediaBrowser/NaturalNameOrder.h"

#include <QStringView>

namespace Kinemora::Platform {

namespace {

// The run of digits, or of other characters, that starts at `start`.
QStringView naturalRunAt(const QString& text, int start)
{
    // The caller keeps start inside the text. The run has at least one character, so at(0) on it
    // is valid.
    const bool digits = text.at(start).isDigit();
    int end = start + 1;
    while (end < text.size() && text.at(end).isDigit() == digits)
        ++end;
    return QStringView(text).mid(start, end - start);
}

// Digit runs by value: without leading zeros the longer is larger, of equal length the text decides.
int compareNaturalNumbers(QStringView left, QStringView right)
{
    const auto withoutZeros = [](QStringView digits) {
        int first = 0;
        // Stops before the last digit, so "000" keeps "0". Numbers are never converted, so a long
        // run cannot overflow: "007" against "10" is "7" against "10", and the shorter is smaller.
        while (first < digits.size() - 1 && digits.at(first) == QLatin1Char('0'))
            ++first;
        return digits.mid(first);
    };
    const QStringView a = withoutZeros(left);
    const QStringView b = withoutZeros(right);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

int compareNamesNaturally(const QString& left, const QString& right)
{
    int l = 0;
    int r = 0;
    while (l < left.size() && r < right.size()) {
        const QStringView a = naturalRunAt(left, l);
        const QStringView b = naturalRunAt(right, r);
        const bool aDigits = a.at(0).isDigit();
        const bool bDigits = b.at(0).isDigit();
        int order = 0;
        // A digit run comes before a text run, so "1a" precedes "a1".
        if (aDigits && bDigits)
            order = compareNaturalNumbers(a, b);
        else if (aDigits != bDigits)
            order = aDigits ? -1 : 1;
        else
            order = a.compare(b, Qt::CaseInsensitive);
        if (order != 0)
            return order < 0 ? -1 : 1;
        // Each side moves on by its own length, since equal runs may differ in size, as "007" and
        // "7" do.
        l += a.size();
        r += b.size();
    }
    if (l < left.size() || r < right.size())
        return l < left.size() ? 1 : -1;
    // Reached by pairs such as "img01" and "img1", or "A" and "a", which compare equal run by run.
    const int exact = left.compare(right);
    return exact < 0 ? -1 : (exact > 0 ? 1 : 0);
}

} // namespace Kinemora::Platform
