/*
 * Keeps a byte buffer with value semantics over a QByteArray and moves it to and from files. Each
 * object owns its private block, so edits to one do not reach its copies, while Qt shares the
 * bytes underneath until one side changes. Reading a file reports failure as an empty buffer, and
 * writing one reports it through the result.
 */
#include "OrbelFoundation/Data.h"

#include "OrbelFoundation/String.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>

namespace Orbel::Foundation {

struct Data::PrivateData {
    QByteArray bytes;
};

Data::Data()
    : m_data(std::make_shared<PrivateData>())
{
}

// Copies the bytes, so the caller's memory may go afterwards. Null or a length of 0 gives an empty
// buffer.
Data::Data(const void* bytes, unsigned int length)
    : m_data(std::make_shared<PrivateData>())
{
    if (bytes && length > 0)
        m_data->bytes = QByteArray(static_cast<const char*>(bytes), static_cast<int>(length));
}

Data::Data(unsigned int length)
    : m_data(std::make_shared<PrivateData>(PrivateData{QByteArray(static_cast<int>(length), '\0')}))
{
}

// An empty vector may hand over a null pointer, which the constructor called here accepts.
Data::Data(const std::vector<unsigned char>& bytes)
    : Data(bytes.data(), static_cast<unsigned int>(bytes.size()))
{
}

// An unreadable file and an empty one give the same result, so callers cannot tell them apart
// here.
Data::Data(const String& path)
    : m_data(std::make_shared<PrivateData>(PrivateData{DataFromFile(getQString(path))}))
{
}

Data::Data(const Data& other)
    : m_data(std::make_shared<PrivateData>(*other.m_data))
{
}

Data& Data::operator=(const Data& other)
{
    m_data->bytes = other.m_data->bytes;
    return *this;
}

Data::~Data() = default;

bool Data::isEmpty() const
{
    return m_data->bytes.isEmpty();
}

unsigned int Data::length() const
{
    return static_cast<unsigned int>(m_data->bytes.size());
}

const unsigned char* Data::bytes() const
{
    return reinterpret_cast<const unsigned char*>(m_data->bytes.constData());
}

bool Data::isEqual(const Data& other) const
{
    return m_data->bytes == other.m_data->bytes;
}

void Data::append(const Data& other)
{
    m_data->bytes.append(other.m_data->bytes);
}

void Data::append(const void* bytes, unsigned int length)
{
    if (bytes && length > 0)
        m_data->bytes.append(static_cast<const char*>(bytes), static_cast<int>(length));
}

// With 10 bytes held, 3 bytes at offset 4 replace bytes 4 to 6 and keep the rest; 5 bytes at 8 cut
// the buffer to 8 and grow it to 13; 5 bytes at 12 add two blanks first and end at 17.
void Data::write(unsigned int offset, const void* bytes, unsigned int length)
{
    if (!bytes || length == 0)
        return;
    QByteArray& buffer = m_data->bytes;
    const auto current = static_cast<unsigned long long>(buffer.size());
    // Added in 64 bits, because a large offset plus the length could wrap in 32 bits and pass as a
    // write inside the buffer.
    if (static_cast<unsigned long long>(offset) + length <= current) {
        // The non-const data() detaches the bytes from other values that share them before they
        // are overwritten.
        std::copy_n(static_cast<const char*>(bytes), length, buffer.data() + offset);
        return;
    }
    // Cutting the tail loses nothing that should stay, since the new bytes reach past the old end.
    if (offset <= current)
        buffer.truncate(static_cast<int>(offset));
    else
        buffer.append(QByteArray(static_cast<int>(offset - current), ' '));
    buffer.append(static_cast<const char*>(bytes), static_cast<int>(length));
}

void Data::reset()
{
    m_data->bytes.clear();
}

bool Data::writeToFile(const String& path) const
{
    QFile file(getQString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const qint64 written = file.write(m_data->bytes);
    // QFile buffers its writes, so a full disk may show up only here. An earlier file at the path
    // is already gone by then, even when the result is false.
    const bool flushed = file.flush();
    file.close();
    return written == m_data->bytes.size() && flushed && file.error() == QFileDevice::NoError;
}

Data makeData(const QByteArray& bytes)
{
    Data result;
    result.m_data->bytes = bytes;
    return result;
}

QByteArray getQByteArray(const Data& data)
{
    return data.m_data->bytes;
}

QByteArray DataFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The high half comes first and a leading zero is kept: 175 gives "af" and 5 gives "05".
QString byteToHex(unsigned char byte)
{
    static const char digits[] = "0123456789abcdef";
    const QChar pair[2] = {QLatin1Char(digits[byte >> 4]), QLatin1Char(digits[byte & 0x0f])};
    return QString(pair, 2);
}

} // namespace Orbel::Foundation
