/*
 * Implements the text value as a wrapper around one QString kept in a separately allocated block,
 * which keeps Qt's definitions out of the header. Each constructor allocates a block of its own
 * and copies duplicate the text, so despite the shared pointer no two objects share a block. The
 * makeString and getQString functions are the bridge to Qt code.
 */
#include "OrbelFoundation/String.h"

#include "OrbelFoundation/Data.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

namespace Orbel::Foundation {

struct String::PrivateData {
    QString text;
};

String::String()
    : m_data(std::make_shared<PrivateData>())
{
}

String::String(const wchar_t* text)
    : m_data(std::make_shared<PrivateData>())
{
    if (text)
        m_data->text = QString::fromWCharArray(text);
}

String::String(const std::wstring& text)
    : m_data(std::make_shared<PrivateData>(PrivateData{QString::fromStdWString(text)}))
{
}

// Declaring the copy operations suppresses the implicit moves, so moving a String copies it and
// the source keeps a non-null m_data, which the other methods dereference unchecked.
String::String(const String& other)
    : m_data(std::make_shared<PrivateData>(*other.m_data))
{
}

String& String::operator=(const String& other)
{
    // Writes into the existing block; taking over the pointer would let append() on one object
    // change the other.
    m_data->text = other.m_data->text;
    return *this;
}

String::~String() = default;

std::wstring String::wstring() const
{
    return m_data->text.toStdWString();
}

Data String::data() const
{
    return makeData(m_data->text.toUtf8());
}

unsigned int String::length() const
{
    // A character outside the basic plane counts as 2.
    return static_cast<unsigned int>(m_data->text.size());
}

bool String::isEmpty() const
{
    return m_data->text.isEmpty();
}

bool String::operator==(const String& other) const
{
    return m_data->text == other.m_data->text;
}

bool String::operator!=(const String& other) const
{
    return m_data->text != other.m_data->text;
}

bool String::operator<(const String& other) const
{
    return QString::compare(m_data->text, other.m_data->text, Qt::CaseSensitive) < 0;
}

String& String::append(const String& other)
{
    m_data->text.append(other.m_data->text);
    return *this;
}

String& String::replace(const String& before, const String& after)
{
    // Qt would find an empty text between all the characters and insert the replacement there.
    if (!before.isEmpty())
        m_data->text.replace(before.m_data->text, after.m_data->text, Qt::CaseSensitive);
    return *this;
}

StringList String::split(const String& separator) const
{
    StringList parts;
    if (separator.isEmpty()) {
        parts.push_back(*this);
        return parts;
    }
    // Splitting "a,,b" at "," gives "a", "" and "b".
    const QStringList texts = m_data->text.split(separator.m_data->text, Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (const QString& text : texts)
        parts.push_back(makeString(text));
    return parts;
}

String StringList::join(const String& separator) const
{
    String result;
    bool first = true;
    for (const String& item : *this) {
        // The flag, not a test for an empty result, decides on the separator: joining "" and "b"
        // with "," gives ",b".
        if (!first)
            result.append(separator);
        result.append(item);
        first = false;
    }
    return result;
}

String makeString(const QString& text)
{
    String result;
    result.m_data->text = text;
    return result;
}

QString getQString(const String& text)
{
    return text.m_data->text;
}

String joinStrings(const String& first, const String& second, const String& separator)
{
    String result(first);
    result.append(separator);
    result.append(second);
    return result;
}

std::ostream& operator<<(std::ostream& stream, const String& text)
{
    const QByteArray bytes = getQString(text).toUtf8();
    return stream.write(bytes.constData(), bytes.size());
}

} // namespace Orbel::Foundation
