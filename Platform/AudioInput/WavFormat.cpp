/*
 * Writes and checks the one WAV header layout that recordings use, with its chunks at fixed
 * offsets and its numbers in little-endian order. wavHeader builds the bytes and wavFrameCount
 * reads them back by offset, so a change to the layout must be made in both.
 */
#include "Platform/AudioInput/WavFormat.h"

#include <QByteArray>
#include <QtEndian>

namespace Kinemora::Platform {

namespace {

void wavFormatAppend32(QByteArray& bytes, quint32 value)
{
    char little[4];
    qToLittleEndian(value, little);
    bytes.append(little, 4);
}

void wavFormatAppend16(QByteArray& bytes, quint16 value)
{
    char little[2];
    qToLittleEndian(value, little);
    bytes.append(little, 2);
}

quint32 wavFormatRead32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 wavFormatRead16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

QByteArray wavHeader(qint64 frames)
{
    const auto data_size = static_cast<quint32>(frames * RecordedBytesPerFrame);
    QByteArray header;
    header.reserve(WavHeaderSize);
    header.append("RIFF");
    // The RIFF size leaves out the first 8 bytes of the file, so 44 - 8 = 36 header bytes count:
    // 441 frames give 1764 bytes of data and 1800 here.
    wavFormatAppend32(header, 36 + data_size);
    header.append("WAVE");
    header.append("fmt ");
    wavFormatAppend32(header, 16);
    wavFormatAppend16(header, 1); // PCM
    wavFormatAppend16(header, RecordedChannelCount);
    wavFormatAppend32(header, RecordedSampleRate);
    // Bytes per second, 44100 * 4 = 176400; bytes per frame and bits per sample follow.
    wavFormatAppend32(header, RecordedSampleRate * RecordedBytesPerFrame);
    wavFormatAppend16(header, RecordedBytesPerFrame);
    wavFormatAppend16(header, 16);
    header.append("data");
    wavFormatAppend32(header, data_size);
    return header;
}

qint64 wavFrameCount(const QByteArray& file)
{
    // The size test comes first because the reads at fixed offsets below check no bounds.
    if (file.size() < WavHeaderSize || !file.startsWith("RIFF") || file.mid(8, 8) != "WAVEfmt "
        || file.mid(36, 4) != "data")
        return -1;
    if (wavFormatRead16(file, 20) != 1 || wavFormatRead16(file, 22) != RecordedChannelCount
        || wavFormatRead32(file, 24) != RecordedSampleRate || wavFormatRead16(file, 34) != 16)
        return -1;
    const quint32 data_size = wavFormatRead32(file, 40);
    // Bytes after the data are tolerated, but the RIFF size must not count them. A header for zero
    // frames gives 0, not -1.
    if (data_size % RecordedBytesPerFrame != 0 || file.size() - WavHeaderSize < qint64(data_size)
        || wavFormatRead32(file, 4) != 36 + data_size)
        return -1;
    return data_size / RecordedBytesPerFrame;
}

} // namespace Kinemora::Platform
