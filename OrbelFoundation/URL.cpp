/*
 * Wraps a QUrl in a value type whose text crosses between String and QString at every call.
 * Comparison, ordering, hashing and streaming all go through toString(), so they agree with one
 * another, while makeURL and getQUrl convert to and from the Qt type.
 */
#include "OrbelFoundation/URL.h"

#include <QHash>
#include <QUrl>

#include <ostream>

namespace Orbel::Foundation {

struct URL::PrivateData {
    QUrl url;
};

URL::URL()
    : m_data(std::make_shared<PrivateData>())
{
}

// Clones the data instead of sharing the pointer, so changing one URL leaves its copies alone.
// With the copy operations declared there is no implicit move, so m_data stays non-null.
URL::URL(const URL& other)
    : m_data(std::make_shared<PrivateData>(*other.m_data))
{
}

URL& URL::operator=(const URL& other)
{
    m_data->url = other.m_data->url;
    return *this;
}

URL::~URL() = default;

URL URL::fromLocalFile(const String& path)
{
    return makeURL(QUrl::fromLocalFile(getQString(path)));
}

URL URL::fromEncoded(const String& text)
{
    return makeURL(QUrl::fromEncoded(getQString(text).toUtf8(), QUrl::TolerantMode));
}

bool URL::isEmpty() const
{
    return m_data->url.isEmpty();
}

bool URL::isLocalFileURL() const
{
    // A bare file scheme without a path counts as local for Qt, hence the second test.
    return m_data->url.isLocalFile() && !m_data->url.toLocalFile().isEmpty();
}

String URL::localFile() const
{
    return m_data->url.isLocalFile() ? makeString(m_data->url.toLocalFile()) : String();
}

String URL::scheme() const
{
    return makeString(m_data->url.scheme());
}

String URL::toString() const
{
    return makeString(m_data->url.toString());
}

String URL::toEncoded() const
{
    return makeString(QString::fromLatin1(m_data->url.toEncoded(QUrl::FullyEncoded)));
}

bool URL::operator<(const URL& other) const
{
    return toString() < other.toString();
}

bool URL::operator==(const URL& other) const
{
    return toString() == other.toString();
}

bool URL::operator!=(const URL& other) const
{
    return !(*this == other);
}

URL makeURL(const QUrl& url)
{
    URL result;
    result.m_data->url = url;
    return result;
}

QUrl getQUrl(const URL& url)
{
    return url.m_data->url;
}

std::size_t hash_value(const URL& url)
{
    // Hashes the text operator== compares; hashing the encoded form could separate equal URLs.
    return qHash(getQString(url.toString()));
}

std::ostream& operator<<(std::ostream& stream, const URL& url)
{
    const QByteArray bytes = getQString(url.toString()).toLocal8Bit();
    return stream.write(bytes.constData(), bytes.size());
}

} // namespace Orbel::Foundation
