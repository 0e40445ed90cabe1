#pragma once
// The WAV files of recorded sound: 44100 Hz, two channels, 16-bit little-endian PCM, a 44-byte header.
// Thread contract: plain functions, thread-safe.
#include <QtGlobal>

class QByteArray;
class QIODevice;

namespace Kinemora::Platform {

constexpr int RecordedSampleRate = 44100;
constexpr int RecordedChannelCount = 2;
constexpr int RecordedBytesPerFrame = RecordedChannelCount * 2;
constexpr int WavHeaderSize = 44;

// The header of a file holding `frames` frames of the recorded format.
QByteArray wavHeader(qint64 frames);

// The frames a whole WAV file of the recorded format holds; -1 when the bytes are no such file (a header
// that is not ours, or data shorter than the header says).
qint64 wavFrameCount(const QByteArray& file);

} // namespace Kinemora::Platform
