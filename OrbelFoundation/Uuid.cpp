/*
 * Wraps Qt's QUuid as a value type whose header needs only a forward declaration of QUuid. Text is
 * checked by isUuidText before Qt parses it; text that fails leaves the identifier null. makeUuid
 * and getQUuid, friends of the class, carry the value from and to Qt's type, and createUuid goes
 * through the former.
 */
#include "OrbelFoundation/Uuid.h"

#include <QUuid>

#include <ostream>

namespace Orbel::Foundation {

struct Uuid::PrivateData {
    QUuid uuid;
};

namespace {

// Accepts 36 characters, or 38 with both braces; a brace at one end only is refused. Hyphens must
// stand at 8, 13, 18 and 23, counted without the braces.
bool isUuidText(const QString& text)
{
    QStringRef body(&text);
    if (text.startsWith(QLatin1Char('{')) || text.endsWith(QLatin1Char('}'))) {
        if (!text.startsWith(QLatin1Char('{')) || !text.endsWith(QLatin1Char('}')) || text.size() < 2)
            return false;
        body = text.midRef(1, text.size() - 2);
    }
    if (body.size() != 36)
        return false;
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != QLatin1Char('-'))
                return false;
        } else {
            const ushort u = c.unicode();
            const bool hex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
            if (!hex)
                return false;
        }
    }
    return true;
}

} // namespace

Uuid::Uuid()
    : m_data(std::make_shared<PrivateData>())
{
}

Uuid::Uuid(const String& text)
    : m_data(std::make_shared<PrivateData>())
{
    const QString qtext = getQString(text);
    if (isUuidText(qtext))
        m_data->uuid = QUuid::fromString(qtext);
}

// Copies the private data, not the pointer, so that a later assignment to one object leaves the
// other unchanged. As no move constructor is declared, moving copies too, and m_data is never
// null.
Uuid::Uuid(const Uuid& other)
    : m_data(std::make_shared<PrivateData>(*other.m_data))
{
}

Uuid& Uuid::operator=(const Uuid& other)
{
    m_data->uuid = other.m_data->uuid;
    return *this;
}

Uuid::~Uuid() = default;

Uuid Uuid::createUuid()
{
    return makeUuid(QUuid::createUuid());
}

String Uuid::toString() const
{
    return makeString(m_data->uuid.toString(QUuid::WithBraces));
}

bool Uuid::isNull() const
{
    return m_data->uuid.isNull();
}

bool Uuid::operator==(const Uuid& other) const
{
    return m_data->uuid == other.m_data->uuid;
}

bool Uuid::operator!=(const Uuid& other) const
{
    return m_data->uuid != other.m_data->uuid;
}

bool Uuid::operator<(const Uuid& other) const
{
    return m_data->uuid < other.m_data->uuid;
}

Uuid makeUuid(const QUuid& uuid)
{
    Uuid result;
    result.m_data->uuid = uuid;
    return result;
}

QUuid getQUuid(const Uuid& uuid)
{
    return uuid.m_data->uuid;
}

std::ostream& operator<<(std::ostream& stream, const Uuid& uuid)
{
    return stream << uuid.toString();
}

} // namespace Orbel::Foundation
