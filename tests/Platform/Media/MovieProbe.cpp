/*
 * Runs ffprobe and ffmpeg as child processes and turns their standard output into JSON objects,
 * key-frame times or raw pixels; the colour atom is instead found by walking the file's nested
 * boxes. A failed run comes back as an empty result, not as an exception, because run() yields an
 * empty array, which parses to an empty JSON document. probedStream() works on what probeMovie()
 * returned, so one run of ffprobe serves checks of several streams.
 */
#include "MovieProbe.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QStringList>

#include <algorithm>

namespace Kinemora::Testing {

namespace {

QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started ends up here too, as does one still running after 60
    // seconds.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

std::uint32_t bigEndian32(const QByteArray& bytes, int at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
    return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) | b[3];
}

int bigEndian16(const QByteArray& bytes, int at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData() + at);
    return (b[0] << 8) | b[1];
}

// Searches the boxes in [begin, end) for the path of box types; the offset of the last box's contents.
std::optional<int> findBox(const QByteArray& file, int begin, int end, const std::vector<QByteArray>& path,
                           std::size_t depth = 0)
{
    int at = begin;
    while (at + 8 <= end) {
        // The size counts the 8 header bytes as well. A smaller value would not move past the
        // header, and 0 would loop for ever, so the search ends there.
        const std::uint32_t size = bigEndian32(file, at);
        const QByteArray type = file.mid(at + 4, 4);
        if (size < 8 || at + int(size) > end)
            return std::nullopt;
        if (type == path[depth]) {
            int contents = at + 8;
            if (type == "stsd")
                contents += 8; // version, flags, entry count
            else if (depth > 0 && path[depth - 1] == "stsd")
                contents += 78; // the visual sample entry's fields
            if (depth + 1 == path.size())
                return contents;
            // A matching box without the rest of the path is not the end: the loop goes on to its
            // next sibling, so a sound track's "trak" ahead of the video's is passed over.
            if (const auto found = findBox(file, contents, at + int(size), path, depth + 1))
                return found;
        }
        at += int(size);
    }
    return std::nullopt;
}

} // namespace

QJsonObject probeMovie(const QString& path)
{
    const QByteArray json =
        run("ffprobe", {"-v", "error", "-print_format", "json", "-show_format", "-show_streams", path});
    return QJsonDocument::fromJson(json).object();
}

QJsonObject probedStream(const QJsonObject& probe, const QString& type)
{
    for (const QJsonValue stream : probe["streams"].toArray()) {
        if (stream["codec_type"].toString() == type)
            return stream.toObject();
    }
    return {};
}

std::vector<std::int64_t> keyFrameTimes(const QString& path)
{
    const QByteArray json = run(
        "ffprobe",
        {"-v", "error", "-select_streams", "v:0", "-print_format", "json", "-show_entries", "packet=pts,flags", path});
    std::vector<std::int64_t> times;
    for (const QJsonValue packet : QJsonDocument::fromJson(json)["packets"].toArray()) {
        if (packet["flags"].toString().startsWith('K'))
            times.push_back(std::int64_t(packet["pts"].toDouble()));
    }
    // Packets are listed in file order, which can differ from presentation order; callers take
    // front() as the earliest.
    std::sort(times.begin(), times.end());
    return times;
}

QByteArray decodedFrames(const QString& path)
{
    return run("ffmpeg",
               {"-v", "error", "-i", path, "-map", "0:v:0", "-sws_flags", "bicubic+accurate_rnd+full_chroma_int", "-f",
                "rawvideo", "-pix_fmt", "bgra", "-"});
}

std::optional<std::array<int, 3>> videoColourAtom(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // The first track with a sample entry holding 'colr' (the audio entries have none).
    for (const char* entry : {"avc1", "jpeg", "apcn"}) {
        const auto colr =
            findBox(bytes, 0, bytes.size(), {"moov", "trak", "mdia", "minf", "stbl", "stsd", entry, "colr"});
        // The contents begin with a 4-byte colour type, then come three 16-bit numbers at offsets
        // 4, 6 and 8, so 10 bytes must be there.
        if (colr && *colr + 10 <= bytes.size())
            return std::array<int, 3>{bigEndian16(bytes, *colr + 4), bigEndian16(bytes, *colr + 6),
                                      bigEndian16(bytes, *colr + 8)};
    }
    return std::nullopt;
}

} // namespace Kinemora::Testing
