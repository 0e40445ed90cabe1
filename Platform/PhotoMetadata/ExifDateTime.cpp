#include "Platform/PhotoMetadata/ExifDateTime.h"

namespace Kinemora::Platform {

namespace {

// The years a photo can have been taken in: photography is younger than 1826, and the text holds four digits.
constexpr int EarliestYear = 1826;
constexpr int LatestYear = 9999;

// The number written by the digits of text[from, from + count), or -1 when one of them is no digit.
int digitsAt(const QString& text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

} // namespace

QDateTime parseExifDateTime(const QString& text)
{
    QString trimmed = text;
    trimmed.remove(QChar(0));
    trimmed = trimmed.trimmed();

    // "YYYY:MM:DD HH:MM:SS"
    static constexpr int Length = 19;
    if (trimmed.size() != Length || trimmed.at(4) != QLatin1Char(':') || trimmed.at(7) != QLatin1Char(':')
        || trimmed.at(10) != QLatin1Char(' ') || trimmed.at(13) != QLatin1Char(':')
        || trimmed.at(16) != QLatin1Char(':'))
        return {};

    const int year = digitsAt(trimmed, 0, 4);
    if (year < EarliestYear || year > LatestYear)
        return {};
    const int month = digitsAt(trimmed, 5, 2);
    const int day = digitsAt(trimmed, 8, 2);
    const int hour = digitsAt(trimmed, 11, 2);
    const int minute = digitsAt(trimmed, 14, 2);
    const int second = digitsAt(trimmed, 17, 2);
    // A field that is no number would otherwise reach QDate and QTime as -1.
    if (month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return {};
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return {};
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid())
        return local;
    // A wall time skipped by a daylight-saving change: read it with the offset the day starts with.
    const int offset = QDateTime(date, QTime(0, 0), Qt::LocalTime).offsetFromUtc();
    return QDateTime(date, time, Qt::OffsetFromUTC, offset).toLocalTime();
}

} // namespace Kinemora::Platform
