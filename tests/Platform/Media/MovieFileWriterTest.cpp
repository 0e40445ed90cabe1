/*
 * Writes short movies with MovieFileWriter into temporary folders and judges the files from
 * outside, by ffprobe's fields, ffmpeg's decoded pixels and the bytes of the colour atom. Frames
 * and sound are computed from an index or a source position, so a test can make a frame again and
 * compare it with the decoded one. A writer takes its settings at construction, then frames and
 * sound, then finish(); the files are probed after that call. The last test turns this round and
 * makes writes fail, to see which errno comes back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <unistd.h>

#include "MovieProbe.h"
#include "Platform/Media/MovieFileWriter.h"
#include "Platform/Media/MovieWriteError.h"
#include "Support/TemporaryFolder.h"

namespace Kinemora::Platform {
namespace {

using Testing::TemporaryFolder;

constexpr int Width = 160;
constexpr int Height = 120;

// Smooth gradients (what 4:2:0 chroma keeps), different in every frame.
QImage gradientImage(int width, int height, int index)
{
    // ARGB32 pixels lie in memory as B, G, R, A on a little-endian machine, the order in which
    // decodedFrames() returns them, so the two can be compared byte by byte.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Red runs from 40 to 208 and green from 30 to 208, clear of the ends where clipping would
        // hide errors. Blue is flat within a frame and steps by 37 modulo 200: frames 0 to 4 get
        // 80, 117, 154, 191 and 28, so swapped neighbours show up.
        for (int x = 0; x < width; ++x)
            row[x] = qRgb(40 + 170 * x / width, 30 + 180 * y / height, (60 + 37 * index) % 200 + 20);
    }
    return image;
}

// The QImage copy shares its pixels with the argument, and constBits() leaves them shared where
// bits() would make a deep copy. The frame carries the owner along with the raw pointer, so the
// pixels outlive a temporary image such as the one gradientImage() returns.
MovieFrame frameOf(const QImage& image)
{
    auto owner = std::make_shared<QImage>(image);
    return MovieFrame{owner->constBits(), owner->width(), owner->height(), int(owner->bytesPerLine()), owner};
}

// A 440 Hz tone, interleaved stereo at the writer's source rate, from source frame `first` on.
std::vector<std::int16_t> tone(std::int64_t first, std::int64_t count)
{
    std::vector<std::int16_t> samples(std::size_t(count) * 2);
    for (std::int64_t i = 0; i < count; ++i) {
        // The phase comes from the absolute source position, not from the start of this block, so
        // blocks asked for one after another join without a jump.
        const double t = double(first + i) / MovieFileWriter::SourceSampleRate;
        const auto value = std::int16_t(std::lround(8000 * std::sin(2 * M_PI * 440 * t)));
        samples[std::size_t(i) * 2] = value;
        samples[std::size_t(i) * 2 + 1] = value;
    }
    return samples;
}

// Writes frames for `seconds` as the movie exporter does (ticks truncated, frames rounded up), with the
// sound of each frame's interval handed over after the frame.
void writeMovie(MovieFileWriter& writer, const MovieVideoSettings& video, float seconds)
{
    // Truncating the ticks and stepping by frameDuration rounds the frames up: 3 s at 30000 ticks
    // are 90000 ticks, which steps of 1001 cover in 90 frames, since 89 would end at 89089.
    const auto totalTicks = std::int64_t(float(video.timescale) * seconds);
    for (std::int64_t t = 0, index = 0; t < totalTicks; t += video.frameDuration, ++index) {
        writer.appendFrame(frameOf(gradientImage(Width, Height, int(index))));
        // Both ends are computed from ticks by the same truncating division, so the end of one
        // frame's sound is the start of the next one's. A rounded fixed length per frame could
        // lose or repeat samples over time.
        const std::int64_t from = t * MovieFileWriter::SourceSampleRate / video.timescale;
        const std::int64_t to = (t + video.frameDuration) * MovieFileWriter::SourceSampleRate / video.timescale;
        const std::vector<std::int16_t> sound = tone(from, to - from);
        writer.appendAudio(sound.data(), std::size_t(to - from));
    }
    writer.finish();
}

MovieVideoSettings videoSettings(MovieVideoCodec codec, int timescale, std::int64_t frameDuration, int keyInterval = 0)
{
    MovieVideoSettings video;
    video.codec = codec;
    video.width = Width;
    video.height = Height;
    video.timescale = timescale;
    video.frameDuration = frameDuration;
    video.maxKeyFrameInterval = keyInterval;
    return video;
}

MovieAudioSettings audioSettings(MovieAudioCodec codec, int rate, int channels, int bits, std::int64_t bitRate = 0)
{
    return MovieAudioSettings{codec, rate, channels, bits, bitRate};
}

double number(const QJsonValue& value)
{
    return value.toString().toDouble();
}

TEST(MovieFileWriter, WritesMoviesThatFFprobeReadsAsAsked)
{
    struct Case {
        const char* name;
        MovieVideoSettings video;
        float seconds;
        std::optional<MovieAudioSettings> audio;
        const char* codec;
        const char* tag;
        const char* pixelFormat;
        // The frame count and the duration follow from the ticks, not straight from the seconds:
        // 90 frames of 1001/30000 last 3.003 s although 3.0 s were asked for.
        int frames;
        double duration;
        std::array<int, 3> colour; // primaries, transfer, matrix of the 'colr' atom
        const char* audioCodec;
        const char* audioTag;
    };
    const Case cases[] = {
        {"H.264 with AAC at 1/30",
         videoSettings(MovieVideoCodec::H264, 30, 1, 30),
         2.5f,
         audioSettings(MovieAudioCodec::Aac, 48000, 2, 16, 262144),
         "h264",
         "avc1",
         "yuv420p",
         75,
         2.5,
         {1, 1, 1},
         "aac",
         "mp4a"},
        {"JPEG with 16-bit PCM at 1001/30000",
         videoSettings(MovieVideoCodec::PhotoJpeg, 30000, 1001, 12),
         3.0f,
         audioSettings(MovieAudioCodec::LinearPcm, 44100, 2, 16),
         "mjpeg",
         "jpeg",
         "yuvj420p",
         90,
         3.003,
         {1, 1, 5},
         "pcm_s16le",
         "sowt"},
        {"ProRes with 8-bit PCM at 20/600",
         videoSettings(MovieVideoCodec::ProRes422, 600, 20),
         1.0f,
         audioSettings(MovieAudioCodec::LinearPcm, 11025, 1, 8),
         "prores",
         "apcn",
         "yuv422p10le",
         30,
         1.0,
         {1, 1, 1},
         "pcm_u8",
         "raw "},
        {"JPEG with mono AAC at 11025 Hz",
         videoSettings(MovieVideoCodec::PhotoJpeg, 25, 1),
         0.6f,
         audioSettings(MovieAudioCodec::Aac, 11025, 1, 8, 16384),
         "mjpeg",
         "jpeg",
         "yuvj420p",
         15,
         0.6,
         {1, 1, 5},
         "aac",
         "mp4a"},
        {"H.264 without sound at 20/600",
         videoSettings(MovieVideoCodec::H264, 600, 20, 10),
         1.0f,
         std::nullopt,
         "h264",
         "avc1",
         "yuv420p",
         30,
         1.0,
         {1, 1, 1},
         nullptr,
         nullptr},
    };
    TemporaryFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slash in a name such as "ProRes with 8-bit PCM at 20/600" would be taken for a
        // folder, so the file is called "ProRes-with-8-bit-PCM-at-20-600.mov".
        const QString path =
            folder.filePath(QString(c.name).replace(QRegularExpression("[^A-Za-z0-9.]"), "-") + ".mov");
        {
            MovieFileWriter writer(path.toStdString(), c.video, c.audio);
            writeMovie(writer, c.video, c.seconds);
            EXPECT_EQ(writer.framesWritten(), c.frames);
        }
        const QJsonObject probe = Testing::probeMovie(path);
        EXPECT_TRUE(probe["format"]["format_name"].toString().split(',').contains("mov"));
        const QJsonObject video = Testing::probedStream(probe, "video");
        EXPECT_EQ(video["codec_name"].toString(), c.codec);
        EXPECT_EQ(video["codec_tag_string"].toString(), c.tag);
        EXPECT_EQ(video["pix_fmt"].toString(), c.pixelFormat);
        EXPECT_EQ(video["width"].toInt(), Width);
        EXPECT_EQ(video["height"].toInt(), Height);
        // With one tick as the time base, packet times count in ticks, which the key-frame checks
        // below depend on.
        EXPECT_EQ(video["time_base"].toString(), QString("1/%1").arg(c.video.timescale));
        EXPECT_EQ(video["nb_frames"].toString().toInt(), c.frames);
        EXPECT_NEAR(number(video["duration"]), c.duration, 0.0005);
        EXPECT_NEAR(number(video["start_time"]), 0.0, 0.0005);
        EXPECT_EQ(Testing::videoColourAtom(path), c.colour);
        if (c.video.codec != MovieVideoCodec::PhotoJpeg) {
            EXPECT_EQ(video["color_primaries"].toString(), "bt709");
            EXPECT_EQ(video["color_transfer"].toString(), "bt709");
            EXPECT_EQ(video["color_space"].toString(), "bt709");
        }
        const std::vector<std::int64_t> keys = Testing::keyFrameTimes(path);
        // An empty list must stop the test here, because front() on it is undefined.
        ASSERT_FALSE(keys.empty());
        EXPECT_EQ(keys.front(), 0);
        // Times are in ticks, so the limit is the interval times frameDuration: 12 frames of 1001
        // ticks allow 12012. Rows with interval 0 skip this.
        if (c.video.maxKeyFrameInterval > 0) {
            std::int64_t previous = 0;
            for (std::int64_t key : keys) {
                EXPECT_LE(key - previous, c.video.maxKeyFrameInterval * c.video.frameDuration)
                    << "key frame at " << key;
                previous = key;
            }
            // The stretch from the last key frame to the end counts too: with 75 frames and an
            // interval of 30, a last key at 30 would leave 45 and fail.
            EXPECT_LE(c.frames * c.video.frameDuration - previous, c.video.maxKeyFrameInterval * c.video.frameDuration);
        }
        const QJsonObject audio = Testing::probedStream(probe, "audio");
        if (!c.audio) {
            EXPECT_TRUE(audio.isEmpty());
            continue;
        }
        EXPECT_EQ(audio["codec_name"].toString(), c.audioCodec);
        EXPECT_EQ(audio["codec_tag_string"].toString(), c.audioTag);
        EXPECT_EQ(number(audio["sample_rate"]), c.audio->sampleRate);
        EXPECT_EQ(audio["channels"].toInt(), c.audio->channels);
        // The sound lasts as long as the picture, not the asked seconds, because writeMovie()
        // hands over a whole frame interval with each frame.
        EXPECT_NEAR(number(audio["duration"]), c.duration, 0.002);
    }
}

TEST(MovieFileWriter, EveryPcmDepthHasItsCodecAndOthersAreRefused)
{
    TemporaryFolder folder;
    for (const auto& [bits, codec] : {std::pair{24, "pcm_s24le"}, std::pair{32, "pcm_s32le"}}) {
        SCOPED_TRACE(bits);
        const QString path = folder.filePath(QString("pcm-%1.mov").arg(bits));
        const MovieVideoSettings video = videoSettings(MovieVideoCodec::PhotoJpeg, 30, 1);
        {
            MovieFileWriter writer(path.toStdString(), video,
                                   audioSettings(MovieAudioCodec::LinearPcm, 48000, 2, bits));
            writeMovie(writer, video, 0.2f);
        }
        const QJsonObject audio = Testing::probedStream(Testing::probeMovie(path), "audio");
        EXPECT_EQ(audio["codec_name"].toString(), codec);
        EXPECT_NEAR(number(audio["duration"]), 0.2, 0.001);
    }
    EXPECT_THROW(MovieFileWriter(folder.filePath("pcm-12.mov").toStdString(),
                                 videoSettings(MovieVideoCodec::H264, 30, 1),
                                 audioSettings(MovieAudioCodec::LinearPcm, 48000, 2, 12)),
                 MovieWriteError);
}

TEST(MovieFileWriter, AMovieWithoutFramesIsStillAMovie)
{
    TemporaryFolder folder;
    const QString path = folder.filePath("empty.mov");
    MovieFileWriter writer(path.toStdString(), videoSettings(MovieVideoCodec::H264, 30, 1),
                           audioSettings(MovieAudioCodec::Aac, 48000, 2, 16, 131072));
    // finish() alone must leave a readable file: the writer is still alive while ffprobe opens it,
    // so nothing can be left for the destructor to write.
    writer.finish();
    EXPECT_EQ(writer.framesWritten(), 0);
    const QJsonObject probe = Testing::probeMovie(path);
    EXPECT_TRUE(probe["format"]["format_name"].toString().split(',').contains("mov"));
}

TEST(MovieFileWriter, DecodedFramesMatchTheirSourcesForEveryCodec)
{
    TemporaryFolder folder;
    for (MovieVideoCodec codec : {MovieVideoCodec::H264, MovieVideoCodec::PhotoJpeg, MovieVideoCodec::ProRes422}) {
        SCOPED_TRACE(int(codec));
        const QString path = folder.filePath(QString("codec-%1.mov").arg(int(codec)));
        MovieVideoSettings video = videoSettings(codec, 30, 1);
        // A data rate at which H.264's own loss stays below the conversion's.
        if (codec == MovieVideoCodec::H264)
            video.averageBitRate = 4000000;
        constexpr int Frames = 4;
        {
            MovieFileWriter writer(path.toStdString(), video, std::nullopt);
            for (int index = 0; index < Frames; ++index)
                writer.appendFrame(frameOf(gradientImage(Width, Height, index)));
            writer.finish();
        }
        const QByteArray decoded = Testing::decodedFrames(path);
        ASSERT_EQ(decoded.size(), Frames * Width * Height * 4);
        for (int index = 0; index < Frames; ++index) {
            const QImage source = gradientImage(Width, Height, index);
            int worst = 0;
            for (int y = 0; y < Height; ++y) {
                const auto* expected = source.constScanLine(y);
                // Decoded rows are packed without padding, so frame 2, row 5 starts at (2 * 120 +
                // 5) * 160 * 4 = 156800. The source side goes through constScanLine(), which takes
                // QImage's own row stride into account.
                const auto* actual = reinterpret_cast<const unsigned char*>(decoded.constData())
                    + (std::size_t(index) * Height + y) * Width * 4;
                // x counts bytes, not pixels; the fourth byte of a pixel is alpha and is left out
                // of the comparison.
                for (int x = 0; x < Width * 4; ++x) {
                    if (x % 4 != 3)
                        worst = std::max(worst, std::abs(int(expected[x]) - int(actual[x])));
                }
            }
            EXPECT_LE(worst, 5) << "frame " << index;
        }
    }
}

TEST(MovieFileWriter, FramesOfAnotherSizeAreLetterboxed)
{
    TemporaryFolder folder;
    const QString path = folder.filePath("letterbox.mov");
    QImage square(80, 80, QImage::Format_ARGB32);
    square.fill(QColor(200, 120, 60));
    {
        MovieFileWriter writer(path.toStdString(), videoSettings(MovieVideoCodec::ProRes422, 30, 1), std::nullopt);
        writer.appendFrame(frameOf(square));
        writer.finish();
    }
    const QByteArray decoded = Testing::decodedFrames(path);
    ASSERT_EQ(decoded.size(), Width * Height * 4);
    // This QImage wraps the decoded bytes without copying them, so decoded must outlive it. Rows
    // of 160 pixels take 640 bytes, a multiple of four as this constructor expects.
    const QImage frame(reinterpret_cast<const uchar*>(decoded.constData()), Width, Height, QImage::Format_ARGB32);
    // 80x80 fills the height: 120x120 in the middle, bars of 20 at both sides.
    for (const auto& [x, y, expected] :
         {std::tuple{2, 60, QColor(Qt::black)}, std::tuple{157, 10, QColor(Qt::black)},
          std::tuple{24, 2, QColor(200, 120, 60)}, std::tuple{80, 60, QColor(200, 120, 60)},
          std::tuple{135, 117, QColor(200, 120, 60)}}) {
        // The picture covers columns 20 to 139. The points at 24 and 135 sit four pixels inside it
        // and those at 2 and 157 well within the bars, which keeps the blur that scaling puts on
        // the edges out of the measurement.
        const QColor actual = frame.pixelColor(x, y);
        EXPECT_NEAR(actual.red(), expected.red(), 5) << x << "," << y;
        EXPECT_NEAR(actual.green(), expected.green(), 5) << x << "," << y;
        EXPECT_NEAR(actual.blue(), expected.blue(), 5) << x << "," << y;
    }
}

TEST(MovieFileWriter, AFailedWriteIsReportedWithItsErrnoAndNeverFinishes)
{
    TemporaryFolder folder;
    const QString readOnly = folder.filePath("read-only");
    ASSERT_TRUE(QDir().mkpath(readOnly));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    // The superuser writes into any folder; sysfs takes no new files from anyone.
    const QString unwritable = ::geteuid() == 0 ? QString("/sys/kernel") : readOnly;

    struct Case {
        const char* name;
        QString path;
        // Called with a write's position and length; a non-zero result is the errno that write
        // fails with, 0 lets it through. The rows that leave it empty rely on the path itself to
        // fail.
        MovieFileWriter::WriteFailure failure;
        int frames;
        std::vector<int> errorNumbers;
    };
    const Case cases[] = {
        {"disk full on the first write",
         folder.filePath("first.mov"),
         [](std::int64_t, std::size_t) { return ENOSPC; },
         3,
         {ENOSPC}},
        {"disk full after 100 kB",
         folder.filePath("later.mov"),
         [](std::int64_t position, std::size_t length) {
             // The end of the write counts: one that ends exactly at 100000 passes, one of 2000
             // bytes from 99000 fails.
             return position + std::int64_t(length) > 100000 ? ENOSPC : 0;
         },
         40,
         {ENOSPC}},
        {"a device that is always full", "/dev/full", {}, 3, {ENOSPC}},
        {"a folder that cannot be written", unwritable + "/movie.mov", {}, 3, {EACCES, EPERM, EROFS}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<MovieWriteError> failure;
        MovieVideoSettings video = videoSettings(MovieVideoCodec::ProRes422, 30, 1);
        // Two layers, because the constructor may already throw, and then there is no writer to
        // call finish() on. Errors from later calls are caught inside, while the writer still
        // exists.
        try {
            MovieFileWriter writer(c.path.toStdString(), video, audioSettings(MovieAudioCodec::LinearPcm, 44100, 2, 16),
                                   c.failure);
            try {
                for (int index = 0; index < c.frames; ++index)
                    writer.appendFrame(frameOf(gradientImage(Width, Height, index)));
                writer.finish();
            } catch (const MovieWriteError& error) {
                failure = error;
                // Once failed, always failed.
                EXPECT_THROW(writer.finish(), MovieWriteError);
            }
        } catch (const MovieWriteError& error) {
            failure = error;
        }
        // The assertion also protects the dereferences below, as failure stays empty when nothing
        // was thrown.
        ASSERT_TRUE(failure) << "reported as written";
        EXPECT_NE(std::find(c.errorNumbers.begin(), c.errorNumbers.end(), failure->errorNumber()), c.errorNumbers.end())
            << failure->errorNumber() << ": " << failure->what();
        EXPECT_NE(std::string(failure->what()).find(std::strerror(failure->errorNumber())), std::string::npos)
            << failure->what();
    }
}

} // namespace
} // namespace Kinemora::Platform
