#pragma once
// A point in local time; the current time by default.
// Thread contract: a value; one thread at a time per object.
#include <iosfwd>
#include <memory>

class QDateTime;

namespace Orbel::Foundation {

class DateTime {
public:
    DateTime();
    DateTime(const DateTime& other);
    DateTime& operator=(const DateTime& other);
    ~DateTime();

private:
    struct PrivateData;
    std::shared_ptr<PrivateData> m_data;

    friend DateTime makeDateTime(const QDateTime& dateTime);
    friend QDateTime getQDateTime(const DateTime& dateTime);
};

DateTime makeDateTime(const QDateTime& dateTime);
QDateTime getQDateTime(const DateTime& dateTime);

// Qt's text-date form ("Thu Dec 17 07:22:58 2026"), as UTF-8.
std::ostream& operator<<(std::ostream& stream, const DateTime& dateTime);

} // namespace Orbel::Foundation
