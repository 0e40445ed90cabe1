#pragma once
// Real media files for the document's tests: pictures of a chosen size, short movies and sounds.
#include <cstdint>
#include <vector>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

#include "MediaFixtures.h"
#include "OrbelFoundation/URL.h"
#include "Platform/Media/AudioFile.h"

namespace Kinemora::Testing {

inline Orbel::Foundation::URL fileURL(const QString& path)
{
    return Orbel::Foundation::URL::fromLocalFile(path.toStdWString().c_str());
}

// A PNG of one colour at the path; true when written.
inline bool writePicture(const QString& path, QSize size, QColor colour = Qt::darkCyan)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

// Two seconds of one colour at 160x90 and 30 frames a second, as Motion JPEG in the file the path names
// (its extension picks the container); the ffmpeg tool's error text, empty on success.
inline QString writeMovie(const QString& path, const QString& colour = QStringLiteral("green"))
{
    return runFFmpeg(
        {"-f", "lavfi", "-i", "color=c=" + colour + ":s=160x90:r=30:d=2", "-c:v", "mjpeg", "-q:v", "2", path});
}

// A fifth of a second of a steady stereo level as WAV; true when written.
inline bool writeSound(const QString& path)
{
    const auto bytes = Kinemora::Platform::wavFileBytes(std::vector<std::int16_t>(2 * 8820, 800), 44100, 2);
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
        && file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()))
        == static_cast<qint64>(bytes.size());
}

} // namespace Kinemora::Testing
