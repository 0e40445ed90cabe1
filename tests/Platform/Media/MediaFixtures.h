#pragma once
// Small media files made by the ffmpeg tool for the media tests: sounds of chosen formats and movies
// whose frames show their own number as a row of black and white blocks.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace Kinemora::Platform {
class VideoFrameGenerator;
}

namespace Kinemora::Testing {

class TemporaryFolder;

// True when the ffmpeg tool can be run.
bool haveFFmpegTool();
// Runs ffmpeg with the arguments (after "-v error -y"); the error text, empty on success.
QString runFFmpeg(const QStringList& arguments);

// The ffmpeg arguments of one second of a 440 Hz sine with a cover picture: a red 16 × 16 PNG kept as the
// attached picture; the audio codec and the output file follow.
QStringList soundWithCoverPicture();

// Frames of FrameNumberWidth × FrameNumberHeight whose number is written in FrameNumberBits blocks
// across, lowest bit on the left, white for a one.
inline constexpr int FrameNumberWidth = 128;
inline constexpr int FrameNumberHeight = 32;
inline constexpr int FrameNumberBits = 8;
// The ffmpeg input arguments of such frames at the rate (for example "30" or "30000/1001").
QStringList numberedFrames(const QString& rate, double seconds);
// The frame number an ARGB picture of that layout shows; -1 when a block is neither black nor white.
int frameNumberOf(const std::vector<std::uint32_t>& argb, int width, int height);

// A movie of numbered frames.
struct NumberedMovie {
    const char* name;
    // The file name; its extension picks the container.
    const char* file;
    // The encoder's arguments.
    QStringList codec;
    // The frame rate as ffmpeg reads it, and as a number.
    const char* rate;
    double framesPerSecond;
    // Where the movie's timestamps start (seconds).
    double start;
};
// Makes the movie in the folder; its path, or an empty string (the error in `error`).
QString makeNumberedMovie(const TemporaryFolder& folder, const NumberedMovie& movie, double seconds, QString& error);

struct CapturedFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;
};
// The generator's frame at the time; none when it gives none.
std::optional<CapturedFrame> captureFrame(Platform::VideoFrameGenerator& generator, double seconds);
// The number shown by the generator's frame at the time; -1 without a frame or a readable number.
int frameNumberAt(Platform::VideoFrameGenerator& generator, double seconds);

} // namespace Kinemora::Testing
