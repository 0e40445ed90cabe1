/*
 * Presents a leading byte array, a file on disk and a closing byte array as one continuous stream.
 * The device keeps its own position over the joined length, and a read maps it to one of the three
 * sources, so a single call can cross from one into the next. The part limits are worked out anew
 * on each read, so setParts may still follow open while nothing has been read.
 */
#include "VireziViruveZurozavoz/Sharing/StreamedUploadBody.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

namespace Orbel::Rendering {

StreamedUploadBody::StreamedUploadBody(const QString& path, const char* owner)
    : m_file(path)
{
    if (!m_file.exists())
        qDebug().noquote() << QStringLiteral("Invalid path passed to %1 constructor!").arg(QLatin1String(owner));
}

StreamedUploadBody::~StreamedUploadBody() = default;

bool StreamedUploadBody::open(OpenMode mode)
{
    if (m_file.isOpen() || isOpen()) {
        qDebug() << "File is already open";
        return false;
    }
    if (!m_file.open(QIODevice::ReadOnly)) {
        qDebug() << "Could not open file for reading";
        return false;
    }
    // Fixing the size here keeps size() and the read limits in step even if the file grows during
    // the upload.
    m_open_file_size = m_file.size();
    m_position = 0;
    if (QIODevice::open((mode & ~QIODevice::WriteOnly) | QIODevice::ReadOnly | QIODevice::Unbuffered))
        return true;
    m_file.close();
    m_open_file_size = -1;
    return false;
}

void StreamedUploadBody::close()
{
    if (m_file.isOpen())
        m_file.close();
    m_open_file_size = -1;
    QIODevice::close();
}

qint64 StreamedUploadBody::fileSize() const
{
    if (m_open_file_size >= 0)
        return m_open_file_size;
    return m_file.exists() ? m_file.size() : 0;
}

qint64 StreamedUploadBody::size() const
{
    return m_leading.size() + fileSize() + m_closing.size();
}

bool StreamedUploadBody::seek(qint64 position)
{
    // The end itself is a valid target, one past it is not; a refused seek leaves the read
    // position alone.
    if (position > size() || !QIODevice::seek(position))
        return false;
    m_position = position;
    return true;
}

void StreamedUploadBody::setParts(const QByteArray& leading, const QByteArray& closing)
{
    m_leading = leading;
    m_closing = closing;
}

qint64 StreamedUploadBody::failRead(const QString& reason)
{
    setErrorString(reason);
    qDebug().noquote() << reason;
    return -1;
}

qint64 StreamedUploadBody::readData(char* data, qint64 maxSize)
{
    if (!m_file.isOpen())
        return -1;
    const qint64 leadingEnd = m_leading.size();
    const qint64 fileEnd = leadingEnd + m_open_file_size;
    const qint64 total = fileEnd + m_closing.size();
    qint64 written = 0;
    // With 100 leading bytes, a file of 1000 and 20 closing bytes, a read of 4096 from position 0
    // takes all three in turn and returns 1120; at position 1120 it returns 0.
    while (written < maxSize && m_position < total) {
        const qint64 room = maxSize - written;
        qint64 count = 0;
        if (m_position < leadingEnd) {
            count = std::min(leadingEnd - m_position, room);
            std::memcpy(data + written, m_leading.constData() + m_position, static_cast<size_t>(count));
        } else if (m_position < fileEnd) {
            const qint64 offset = m_position - leadingEnd;
            if (m_file.pos() != offset && !m_file.seek(offset))
                return failRead(QStringLiteral("The movie file cannot be read at offset %1").arg(offset));
            count = m_file.read(data + written, std::min(m_open_file_size - offset, room));
            // A file that shrank since open must fail here: the total was fixed at open, and the
            // closing part would otherwise land at the wrong offset.
            if (count <= 0)
                return failRead(QStringLiteral("The movie file ended or failed at offset %1 of %2")
                                    .arg(offset)
                                    .arg(m_open_file_size));
        } else {
            count = std::min(total - m_position, room);
            std::memcpy(data + written, m_closing.constData() + (m_position - fileEnd), static_cast<size_t>(count));
        }
        m_position += count;
        written += count;
    }
    return written;
}

qint64 StreamedUploadBody::writeData(const char*, qint64)
{
    return 0;
}

} // namespace Orbel::Rendering
