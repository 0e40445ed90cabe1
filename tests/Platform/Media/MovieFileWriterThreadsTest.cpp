// The movie writer's own threads: frames converted side by side still reach the file in the order given,
// each with its sound; a frame's pixels are let go once converted; the frames waiting hold a bounded
// number of bytes, a picture larger than that still passes alone; a writer dropped with frames waiting
// stops its threads.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "MovieProbe.h"
#include "Platform/Media/MovieFileWriter.h"
#include "Support/TemporaryFolder.h"

namespace Kinemora::Platform {
namespace {

using Testing::TemporaryFolder;

constexpr int ThreadsWidth = 48;
constexpr int ThreadsHeight = 32;

QColor colourOf(int index)
{
    return QColor::fromHsv((index * 37) % 360, 200, 210);
}

// One flat colour per frame; the owner is watched through `owners`.
MovieFrame flatFrame(int index, std::vector<std::weak_ptr<const void>>& owners)
{
    auto image = std::make_shared<QImage>(ThreadsWidth, ThreadsHeight, QImage::Format_ARGB32);
    image->fill(colourOf(index));
    owners.push_back(image);
    return MovieFrame{image->constBits(), ThreadsWidth, ThreadsHeight, int(image->bytesPerLine()), image};
}

// The movie holds `frames` frames, each in its flat colour at its centre, in order.
void expectFramesInTheirColours(const QString& path, int frames)
{
    const QByteArray decoded = Testing::decodedFrames(path);
    const int frameBytes = ThreadsWidth * ThreadsHeight * 4;
    ASSERT_EQ(decoded.size(), frames * frameBytes);
    for (int index = 0; index < frames; ++index) {
        const auto* pixel = reinterpret_cast<const unsigned char*>(decoded.constData()) + index * frameBytes
            + ((ThreadsHeight / 2) * ThreadsWidth + ThreadsWidth / 2) * 4;
        const QColor expected = colourOf(index);
        EXPECT_LE(std::abs(pixel[2] - expected.red()) + std::abs(pixel[1] - expected.green())
                      + std::abs(pixel[0] - expected.blue()),
                  12)
            << "frame " << index;
    }
}

MovieVideoSettings jpegVideo()
{
    MovieVideoSettings video;
    video.codec = MovieVideoCodec::PhotoJpeg;
    video.width = ThreadsWidth;
    video.height = ThreadsHeight;
    video.timescale = 30;
    video.frameDuration = 1;
    return video;
}

TEST(MovieFileWriterThreads, FramesKeepTheirOrderAndSoundAndAreLetGoOnceConverted)
{
    TemporaryFolder folder;
    const QString path = folder.filePath("movie.mov");
    constexpr int Frames = 45;
    std::vector<std::weak_ptr<const void>> owners;
    {
        MovieFileWriter writer(path.toStdString(), jpegVideo(),
                               MovieAudioSettings{MovieAudioCodec::LinearPcm, 44100, 2, 16, 0});
        const std::vector<std::int16_t> sound(std::size_t(MovieFileWriter::SourceSampleRate / 30) * 2, 1000);
        for (int index = 0; index < Frames; ++index) {
            writer.appendFrame(flatFrame(index, owners));
            writer.appendAudio(sound.data(), sound.size() / 2);
        }
        writer.finish();
        EXPECT_EQ(writer.framesWritten(), Frames);
        EXPECT_EQ(writer.times().frames, Frames);
        for (std::size_t index = 0; index < owners.size(); ++index)
            EXPECT_TRUE(owners[index].expired()) << "frame " << index << " still held";
    }

    const QJsonObject probe = Testing::probeMovie(path);
    const QJsonObject audio = Testing::probedStream(probe, "audio");
    EXPECT_NEAR(audio["duration"].toString().toDouble(), Frames / 30.0, 0.001);
    expectFramesInTheirColours(path, Frames);
}

// Pictures far larger than the movie, scaled into it: two of 2560 x 1440 do not fit the queue's bytes
// together, one of 4096 x 2304 does not fit alone.
TEST(MovieFileWriterThreads, FramesWaitInTheQueuedBytesAndAPictureLargerThanThatPassesAlone)
{
    for (const QSize size : {QSize(2560, 1440), QSize(4096, 2304)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        TemporaryFolder folder;
        const QString path = folder.filePath("movie.mov");
        constexpr int Frames = 8;
        const std::size_t pictureBytes = std::size_t(size.width()) * std::size_t(size.height()) * 4;
        {
            MovieFileWriter writer(path.toStdString(), jpegVideo(), std::nullopt);
            for (int index = 0; index < Frames; ++index) {
                auto image = std::make_shared<QImage>(size, QImage::Format_ARGB32);
                image->fill(colourOf(index));
                writer.appendFrame(
                    MovieFrame{image->constBits(), size.width(), size.height(), int(image->bytesPerLine()), image});
            }
            writer.finish();
            EXPECT_EQ(writer.framesWritten(), Frames);
            EXPECT_GE(writer.times().mostQueuedBytes, pictureBytes);
            EXPECT_LE(writer.times().mostQueuedBytes, std::max(MovieFileWriter::QueuedBytes, pictureBytes));
        }
        expectFramesInTheirColours(path, Frames);
    }
}

TEST(MovieFileWriterThreads, AWriterDroppedWithFramesWaitingStopsAndLetsThemGo)
{
    TemporaryFolder folder;
    std::vector<std::weak_ptr<const void>> owners;
    {
        MovieFileWriter writer(folder.filePath("dropped.mov").toStdString(), jpegVideo(), std::nullopt);
        for (int index = 0; index < 12; ++index)
            writer.appendFrame(flatFrame(index, owners));
    }
    for (const auto& owner : owners)
        EXPECT_TRUE(owner.expired());
}

} // namespace
} // namespace Kinemora::Platform
