/*
 * Builds ffmpeg command lines, runs the tool and reads numbered frames back from decoded pictures.
 * The functions that return arguments leave the output path to the caller, and runFFmpeg puts its
 * own options in front. The number that numberedFrames writes as bright and dark blocks is read by
 * frameNumberOf, so both depend on the same size and bit constants.
 */
#include "MediaFixtures.h"

#include <QProcess>
#include <QStandardPaths>

#include "Platform/Media/VideoFrameGenerator.h"
#include "Support/TemporaryFolder.h"

namespace Kinemora::Testing {

bool haveFFmpegTool()
{
    return !QStandardPaths::findExecutable("ffmpeg").isEmpty();
}

QString runFFmpeg(const QStringList& arguments)
{
    QProcess process;
    // -nostdin keeps ffmpeg from waiting for input and -y from asking before it overwrites; -v
    // error leaves only failures for the text returned below.
    process.start("ffmpeg", QStringList{"-nostdin", "-v", "error", "-y"} + arguments);
    // This is also false when the process could not start.
    if (!process.waitForFinished(120000))
        return "ffmpeg did not finish";
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString::fromUtf8(process.readAllStandardError());
    return {};
}

QStringList soundWithCoverPicture()
{
    const QStringList sound{"-f", "lavfi", "-i", "sine=duration=1"};
    const QStringList picture{"-f", "lavfi", "-i", "color=c=red:size=16x16:duration=0.1"};
    const QStringList asCover{"-map", "0",   "-map",           "1",           "-frames:v", "1",
                              "-c:v", "png", "-disposition:v", "attached_pic"};
    return sound + picture + asCover;
}

QStringList numberedFrames(const QString& rate, double seconds)
{
    // N is the frame and X*8/W the block: frame 5 is 1 + 4, so blocks 0 and 2 are white. With 8
    // blocks the numbers start again at 0 after 255.
    const QString source = QString("nullsrc=size=%1x%2:rate=%3:duration=%4,format=yuv420p,"
                                   "geq=lum='255*mod(floor(N/pow(2,floor(X*%5/W))),2)':cb=128:cr=128")
                               .arg(FrameNumberWidth)
                               .arg(FrameNumberHeight)
                               .arg(rate)
                               .arg(seconds)
                               .arg(FrameNumberBits);
    return {"-f", "lavfi", "-i", source};
}

int frameNumberOf(const std::vector<std::uint32_t>& argb, int width, int height)
{
    if (width != FrameNumberWidth || height != FrameNumberHeight || argb.size() < std::size_t(width) * height)
        return -1;
    const int blockWidth = width / FrameNumberBits;
    int number = 0;
    for (int bit = 0; bit < FrameNumberBits; ++bit) {
        // Each block is read once, at its middle, away from edges that compression blurs: blocks
        // are 16 wide, so bit 2 is read at column 40 of row 16.
        const std::uint32_t pixel = argb[std::size_t(height / 2) * width + bit * blockWidth + blockWidth / 2];
        const int green = (pixel >> 8) & 0xff;
        if (green > 200)
            number |= 1 << bit;
        else if (green > 55)
            return -1;
    }
    return number;
}

QString makeNumberedMovie(const TemporaryFolder& folder, const NumberedMovie& movie, double seconds, QString& error)
{
    const QString path = folder.filePath(movie.file);
    QStringList arguments = numberedFrames(movie.rate, seconds) + movie.codec;
    if (movie.start != 0)
        arguments += {"-output_ts_offset", QString::number(movie.start)};
    error = runFFmpeg(arguments + QStringList{path});
    return error.isEmpty() ? path : QString();
}

std::optional<CapturedFrame> captureFrame(Platform::VideoFrameGenerator& generator, double seconds)
{
    CapturedFrame frame;
    // The generator writes through the pointer this callback hands out, so argb is sized here,
    // before the pointer is taken, and must not be resized until copyFrameAt returns.
    const bool made = generator.copyFrameAt(seconds, [&frame](int width, int height, int& bytesPerLine) {
        frame.width = width;
        frame.height = height;
        frame.argb.assign(std::size_t(width) * height, 0);
        bytesPerLine = width * 4;
        return reinterpret_cast<std::uint8_t*>(frame.argb.data());
    });
    if (!made)
        return std::nullopt;
    return frame;
}

int frameNumberAt(Platform::VideoFrameGenerator& generator, double seconds)
{
    const auto frame = captureFrame(generator, seconds);
    return frame ? frameNumberOf(frame->argb, frame->width, frame->height) : -1;
}

} // namespace Kinemora::Testing
