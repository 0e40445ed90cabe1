#pragma once
// What ffprobe and ffmpeg say about a movie file, and the colour atom of its first video track, for
// tests of written movies.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Kinemora::Testing {

// ffprobe's format and streams ("format", "streams"); an empty object when ffprobe fails.
QJsonObject probeMovie(const QString& path);
// The first stream of that type ("video", "audio") in a probe; empty when there is none.
QJsonObject probedStream(const QJsonObject& probe, const QString& type);
// The presentation times (in the stream's time base) of the key-frame packets of the first video stream.
std::vector<std::int64_t> keyFrameTimes(const QString& path);
// Every frame of the first video stream decoded to 32-bit B, G, R, A rows, frame after frame.
QByteArray decodedFrames(const QString& path);
// The 'colr' atom of the first video track: primaries, transfer and matrix; none without one.
std::optional<std::array<int, 3>> videoColourAtom(const QString& path);

} // namespace Kinemora::Testing
