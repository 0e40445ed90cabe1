// Audio files made by the ffmpeg tool: durations a container only estimates, cover pictures and bit
// rates, damaged input, and sample formats and rates that all come out as 44100 Hz stereo.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "FFmpegFileTest.h"
#include "MediaFixtures.h"
#include "Platform/Media/AudioFile.h"
#include "Platform/Media/MediaAsset.h"
#include "Support/TemporaryFolder.h"

namespace Kinemora::Platform {
namespace {

using namespace Testing;

using AudioFiles = FFmpegFileTest;

// Samples are interleaved, one per channel, so 88200 stereo samples make 44100 frames.
std::size_t framesOf(const std::vector<std::int16_t>& samples)
{
    return samples.size() / AudioFile::Channels;
}

TEST_F(AudioFiles, DurationsTheContainerOnlyEstimatesAreCountedAndAgreeWithTheSound)
{
    // A quiet first second makes the estimate from the first packets' bit rate far off.
    const QStringList quietThenLoud{
        "-f", "lavfi", "-i", "aevalsrc=exprs='if(gte(t,1),0.5*sin(2*PI*440*t)+0.2*random(0)-0.1,0)':s=44100:d=3"};
    // Neither file states its length: -write_xing 0 leaves out the MP3 header that counts the
    // frames, and ADTS is a bare run of packets. A length worked out from the file size and the
    // quiet start's bit rate would be wrong.
    const struct {
        const char* name;
        QStringList codec;
    } cases[] = {
        {"vbr-without-header.mp3", {"-c:a", "libmp3lame", "-q:a", "2", "-write_xing", "0"}},
        {"adts.aac", {"-c:a", "aac", "-f", "adts"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = AudioFile::open(make(c.name, quietThenLoud + c.codec).toStdString());
        ASSERT_NE(file, nullptr);
        // Three seconds and the codec's padding to whole packets.
        EXPECT_NEAR(file->duration(), 3.0, 0.08);
        // Decoding from 0 with -1 takes the sound to its end. The duration may include codec
        // padding, but then the decoded sound must hold it too, within 2 frames or about 45
        // microseconds.
        EXPECT_NEAR(double(framesOf(file->decode(0, -1))), file->duration() * AudioFile::SampleRate, 2.0);
    }
}

TEST_F(AudioFiles, CoverPicturesAndBitRatesAreReadBack)
{
    const QStringList soundAndPicture = soundWithCoverPicture();
    const struct {
        const char* name;
        QStringList codec;
        int bitRate; // 0: only more than 0
    } cases[] = {
        {"cover.flac", {"-c:a", "flac"}, 0},
        {"cover.mp3", {"-c:a", "libmp3lame", "-b:a", "128k"}, 128000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = AudioFile::open(make(c.name, soundAndPicture + c.codec).toStdString());
        ASSERT_NE(file, nullptr);
        EXPECT_TRUE(file->hasAudio());
        EXPECT_NEAR(file->duration(), 1.0, 0.06);
        EXPECT_EQ(file->sampleRate(), 44100);
        // FLAC's rate depends on how well the sound packs, so only the MP3, asked for 128 kbit/s,
        // has an exact number to compare.
        if (c.bitRate)
            EXPECT_EQ(file->bitRate(), c.bitRate);
        else
            EXPECT_GT(file->bitRate(), 0);
        // The picture is no video track.
        EXPECT_EQ(file->asset().trackCount(MediaAsset::TrackType::Video), 0);
        const QImage cover = QImage::fromData(file->artwork().data(), static_cast<int>(file->artwork().size()));
        ASSERT_FALSE(cover.isNull());
        EXPECT_EQ(cover.size(), QSize(16, 16));
        const QRgb middle = cover.pixel(8, 8);
        EXPECT_GE(qRed(middle), 250);
        EXPECT_LE(qGreen(middle) + qBlue(middle), 10);
    }
}

TEST_F(AudioFiles, DamagedInputGivesNoOrPartialSound)
{
    const QString flac = make("whole.flac", {"-f", "lavfi", "-i", "sine=duration=4", "-c:a", "flac"});
    QByteArray bytes = folder.readFile("whole.flac");
    // The cut keeps the start of the file, with the header that describes the sound, and loses the
    // later packets. Opening must therefore work and decoding must end early.
    const QString truncated = folder.writeFile("truncated.flac", bytes.left(bytes.size() / 2));
    const QString silentMovie =
        make("silent.mp4", {"-f", "lavfi", "-i", "color=c=blue:size=64x48:duration=1", "-c:v", "mjpeg"});

    const auto whole = AudioFile::open(flac.toStdString());
    ASSERT_NE(whole, nullptr);
    const std::size_t wholeFrames = framesOf(whole->decode(0, -1));
    EXPECT_NEAR(double(wholeFrames), 4.0 * AudioFile::SampleRate, 2.0);

    // Complaints about the cut file are expected, so whatever opening and decoding log is kept off
    // the test output and dropped.
    testing::internal::CaptureStderr();
    const auto cut = AudioFile::open(truncated.toStdString());
    ASSERT_NE(cut, nullptr);
    EXPECT_TRUE(cut->hasAudio());
    const std::size_t cutFrames = framesOf(cut->decode(0, -1));
    testing::internal::GetCapturedStderr();
    EXPECT_GT(cutFrames, 0u);
    EXPECT_LT(cutFrames, wholeFrames);

    // A file with pictures only still opens and is readable. Its duration as a sound is 0 although
    // the picture runs for a second, and decoding gives no samples.
    const auto movie = AudioFile::open(silentMovie.toStdString());
    ASSERT_NE(movie, nullptr);
    EXPECT_FALSE(movie->hasAudio());
    EXPECT_EQ(movie->duration(), 0.0);
    EXPECT_TRUE(movie->decode(0, -1).empty());
    EXPECT_TRUE(movie->asset().isReadable());
}

TEST_F(AudioFiles, ADurationTheFileCannotHoldIsTimedByItsPackets)
{
    // The header of a constant-rate MP3 counts its frames; damaged, it claims nearly three years.
    make("second.mp3", {"-f", "lavfi", "-i", "sine=duration=1", "-c:a", "libmp3lame", "-b:a", "64k"});
    QByteArray bytes = folder.readFile("second.mp3");
    // After the tag's four letters come four bytes of flags and then the frame count, high byte
    // first, hence the offset of 8. 0xd0000000 is 3489660928 frames of 1152 samples, about 91
    // million seconds at 44100 Hz.
    const int header = bytes.indexOf("Info");
    ASSERT_GE(header, 0);
    bytes.replace(header + 8, 4, QByteArray::fromHex("d0000000"));
    const QString damaged = folder.writeFile("damaged.mp3", bytes);

    const auto file = AudioFile::open(damaged.toStdString());
    ASSERT_NE(file, nullptr);
    EXPECT_NEAR(file->duration(), 1.0, 0.1);
    EXPECT_NEAR(double(framesOf(file->decode(0, -1))), double(AudioFile::SampleRate), 0.1 * AudioFile::SampleRate);
}

TEST_F(AudioFiles, EverySampleFormatArrivesAsStereoAt44100AtItsLevel)
{
    // The expected value is the level times 32768: 0.5 gives 16384 and -0.25 gives -8192. In the
    // mono case the pan filter takes the left channel as it is, and its 8192 must reach both
    // output channels without being lowered.
    const struct {
        const char* name;
        const char* level;
        QStringList codec;
        int expected;
    } cases[] = {
        {"u8-silence.wav", "0", {"-c:a", "pcm_u8"}, 0},
        {"u8.wav", "0.5", {"-c:a", "pcm_u8"}, 16384},
        {"s24.wav", "-0.25", {"-c:a", "pcm_s24le"}, -8192},
        {"f32.wav", "0.5", {"-c:a", "pcm_f32le"}, 16384},
        {"mono22050.wav", "0.25", {"-c:a", "pcm_s16le", "-ac", "1", "-ar", "22050", "-af", "pan=mono|c0=c0"}, 8192},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both %1 take the level, one expression per channel: 0.5 makes exprs=0.5|0.5. The files
        // are at 48000 Hz, or 22050 Hz in the mono case, so each one has to be resampled.
        const QString source = QString("aevalsrc=exprs=%1|%1:s=48000:d=1").arg(c.level);
        const auto file =
            AudioFile::open(make(c.name, QStringList{"-f", "lavfi", "-i", source} + c.codec).toStdString());
        ASSERT_NE(file, nullptr);
        EXPECT_NEAR(file->duration(), 1.0, 1e-4);
        const std::vector<std::int16_t> samples = file->decode(0, -1);
        // One second must give exactly 44100 frames, including what a resampler holds back until
        // the end. The check also keeps the reads below in range: the last index is 86001 of
        // 88200.
        ASSERT_EQ(framesOf(samples), std::size_t(AudioFile::SampleRate));
        // Away from the edges, where resampling rings.
        for (std::size_t frame : {std::size_t(1000), std::size_t(22050), std::size_t(43000)}) {
            EXPECT_NEAR(samples[2 * frame], c.expected, 2) << frame;
            EXPECT_NEAR(samples[2 * frame + 1], c.expected, 2) << frame;
        }
    }
}

// Leaves the stack below the caller filled with words of 2: read as a channel layout, that is a custom
// order (AV_CHANNEL_ORDER_CUSTOM) of two channels whose map points nowhere.
[[gnu::noinline]] void fillStackWithCustomOrderLayouts()
{
    // Volatile makes the compiler keep writes that nothing reads. The 256 KiB must belong to a
    // function of its own, not inlined, so that the stack is given back on return and the next
    // call runs over it.
    volatile std::uint32_t words[64 * 1024];
    for (volatile std::uint32_t& word : words)
        word = 2;
}

// A layout in custom order owns its map, which FFmpeg frees. A local layout used as a copy's
// destination without being cleared would show the 2s as such a map, so the failure would be a bad
// free, not a wrong number.
TEST_F(AudioFiles, DecodingOverAStackOfCustomOrderGarbageFreesNothingItDidNotAllocate)
{
    // Layouts FFmpeg reports in a native order are copied, and a copy first frees its destination.
    const struct {
        const char* name;
        QStringList codec;
    } cases[] = {
        {"stereo.m4a", {"-c:a", "aac"}},
        {"stereo.mp3", {"-c:a", "libmp3lame"}},
        {"five.wav", {"-c:a", "pcm_s16le", "-ac", "5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = AudioFile::open(
            make(c.name,
                 QStringList{"-f", "lavfi", "-i", "sine=frequency=440:duration=0.5:sample_rate=48000"} + c.codec)
                .toStdString());
        ASSERT_NE(file, nullptr);
        for (int round = 0; round < 3; ++round) {
            // Repeated before each decode, since the one before has written over the same stack.
            fillStackWithCustomOrderLayouts();
            EXPECT_NEAR(double(framesOf(file->decode(0, -1))), 0.5 * AudioFile::SampleRate,
                        0.05 * AudioFile::SampleRate);
        }
    }
}

TEST(MediaAsset, FactsOfMissingDamagedAndSoundOnlyFiles)
{
    // No fixture here: the missing file and the noise need no ffmpeg tool, so they are checked
    // before the test can skip.
    TemporaryFolder folder;
    QByteArray noise;
    for (int i = 0; i < 4096; ++i)
        noise.append(static_cast<char>((i * 7919 + 13) % 251));
    testing::internal::CaptureStderr();
    EXPECT_EQ(MediaAsset::open(folder.filePath("missing.mov").toStdString()), nullptr);
    EXPECT_EQ(MediaAsset::open(folder.writeFile("noise.mov", noise).toStdString()), nullptr);
    testing::internal::GetCapturedStderr();
    if (!haveFFmpegTool())
        GTEST_SKIP() << "the ffmpeg tool is not installed";

    const QString path = folder.filePath("sound.m4a");
    const QString error = runFFmpeg({"-f", "lavfi", "-i", "sine=duration=2:sample_rate=48000", "-c:a", "aac", path});
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const auto sound = MediaAsset::open(path.toStdString());
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->isReadable());
    EXPECT_NEAR(sound->duration(), 2.0, 0.03);
    EXPECT_EQ(sound->firstTrack(MediaAsset::TrackType::Video), nullptr);
    ASSERT_NE(sound->firstTrack(MediaAsset::TrackType::Audio), nullptr);
    // This is the file's own rate, not the 44100 Hz that AudioFile decodes to.
    EXPECT_EQ(sound->firstTrack(MediaAsset::TrackType::Audio)->sampleRate, 48000);
}

} // namespace
} // namespace Kinemora::Platform
