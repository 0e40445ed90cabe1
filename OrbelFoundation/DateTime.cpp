/*
 * Holds a QDateTime behind a pointer, so that users of the header need no Qt definitions. Copying
 * clones the hidden struct rather than sharing it, and makeDateTime and getQDateTime convert to
 * and from Qt's type.
 */
#include "OrbelFoundation/DateTime.h"

#include <QDateTime>

#include <ostream>

namespace Orbel::Foundation {

struct DateTime::PrivateData {
    QDateTime dateTime;
};

DateTime::DateTime()
    : m_data(std::make_shared<PrivateData>(PrivateData{QDateTime::currentDateTime()}))
{
}

DateTime::DateTime(const DateTime& other)
    : m_data(std::make_shared<PrivateData>(*other.m_data))
{
}

DateTime& DateTime::operator=(const DateTime& other)
{
    // Written through the pointer this object already owns, so the two objects stay independent.
    m_data->dateTime = other.m_data->dateTime;
    return *this;
}

DateTime::~DateTime() = default;

DateTime makeDateTime(const QDateTime& dateTime)
{
    DateTime result;
    result.m_data->dateTime = dateTime;
    return result;
}

QDateTime getQDateTime(const DateTime& dateTime)
{
    return dateTime.m_data->dateTime;
}

std::ostream& operator<<(std::ostream& stream, const DateTime& dateTime)
{
    const QByteArray bytes = getQDateTime(dateTime).toString(Qt::TextDate).toUtf8();
    return stream.write(bytes.constData(), bytes.size());
}

} // namespace Orbel::Foundation
