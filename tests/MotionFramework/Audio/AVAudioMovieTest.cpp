// The platform audio movie over real files: WAV files written by the test (header and samples of our
// own), an encoded file made by the ffmpeg tool when it is installed, and audio bytes of a document.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "Support/TemporaryFolder.h"

#include "MotionFramework/Audio/AVAudioMovie.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Audio/AudioInfo.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/URL.h"

using namespace Orbel::MotionFramework;
using Kinemora::Testing::TemporaryFolder;
using Orbel::Foundation::Data;
using Orbel::Foundation::String;
using Orbel::Foundation::URL;

namespace {

// Sample i of channel c: distinct, so a shifted or swapped sample is seen.
std::int16_t sampleValue(std::size_t frame, int channel)
{
    // Values run from -10000 to 9999 and so fit 16 bits. Frame 0 gives -10000 on channel 0 and
    // -9000 on channel 1; frame 1 gives -9993 on channel 0. The arithmetic is unsigned, so a
    // remainder below 10000 wraps round and the cast brings back the negative value. As 7 shares
    // no factor with 20000, a channel repeats only after 20000 frames.
    return static_cast<std::int16_t>((frame * 7 + channel * 1000) % 20000 - 10000);
}

// Builds a 44-byte header followed by interleaved 16-bit samples. One second of stereo at the
// default rate is 44100 frames, or 176400 data bytes.
QByteArray wavFile(double seconds, int channels, int rate = 44100)
{
    const std::size_t frames = static_cast<std::size_t>(seconds * rate + 0.5);
    QByteArray bytes;
    // Writes the low byte first whatever the host's byte order, as WAV requires.
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.append(char(value >> (8 * i)));
    };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
    bytes.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
    put(36 + dataBytes, 4);
    bytes.append("WAVEfmt ");
    put(16, 4);
    put(1, 2);
    put(channels, 2);
    put(rate, 4);
    // Bytes per second, then bytes per frame: 176400 and 4 for stereo at 44100 Hz.
    put(rate * channels * 2, 4);
    put(channels * 2, 2);
    put(16, 2);
    bytes.append("data");
    put(dataBytes, 4);
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c)
            put(static_cast<std::uint16_t>(sampleValue(i, c)), 2);
    }
    return bytes;
}

// Reads a little-endian 32-bit field. The top byte is widened before the shift, which could
// otherwise reach the sign bit of an int. Nothing checks the bounds, so the tests assert the
// length first.
std::uint32_t word(const Data& data, unsigned int offset)
{
    const unsigned char* b = data.bytes() + offset;
    return b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t(b[3]) << 24);
}

// Fits only stereo 16-bit data behind a 44-byte header: frame 1 of channel 1 lies at 44 + 4 + 2 =
// 50. It is meant for what the movie returns, not for a mono input file.
std::int16_t pcm(const Data& data, std::size_t frame, int channel)
{
    const unsigned char* b = data.bytes() + 44 + frame * 4 + channel * 2;
    return static_cast<std::int16_t>(b[0] | (b[1] << 8));
}

URL fileURL(const QString& path)
{
    return URL::fromLocalFile(Orbel::Foundation::makeString(path));
}

} // namespace

TEST(AVAudioMovie, OneSecondOfStereoBecomesTheSameWavBytes)
{
    TemporaryFolder folder;
    const auto movie = std::make_shared<AVAudioMovie>(fileURL(folder.writeFile("tone.wav", wavFile(1.0, 2))));
    EXPECT_TRUE(movie->isValidAudio());
    EXPECT_FLOAT_EQ(movie->duration().seconds(), 1.0f);
    EXPECT_EQ(movie->audioInfo()->sampleRate, 44100);
    EXPECT_EQ(movie->audioInfo()->duration, movie->duration());

    String mime;
    const Data data = movie->data(mime);
    EXPECT_EQ(mime, String(L"audio/wav"));
    ASSERT_EQ(data.length(), 44u + 176400u);
    EXPECT_EQ(word(data, 4), 176436u);
    EXPECT_EQ(word(data, 40), 176400u);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(data.bytes()), 44), wavFile(1.0, 2).left(44));
    // The first two frames, the middle and the very last one show a shift, a swap of channels or a
    // cut end.
    for (std::size_t frame : {std::size_t(0), std::size_t(1), std::size_t(22050), std::size_t(44099)}) {
        EXPECT_EQ(pcm(data, frame, 0), sampleValue(frame, 0)) << frame;
        EXPECT_EQ(pcm(data, frame, 1), sampleValue(frame, 1)) << frame;
    }
}

TEST(AVAudioMovie, SegmentStartsAtItsStartAndLastsItsLength)
{
    TemporaryFolder folder;
    const auto movie = std::make_shared<AVAudioMovie>(fileURL(folder.writeFile("long.wav", wavFile(10.0, 2))));
    // The second argument is a length, not an end: the cut covers seconds 2 to 5 of the source.
    const auto cut = movie->segment(MediaTime(2.0f), MediaTime(3.0f));
    ASSERT_NE(cut, nullptr);
    EXPECT_FLOAT_EQ(cut->duration().seconds(), 3.0f);
    String mime;
    const Data data = cut->data(mime);
    ASSERT_EQ(data.length(), 44u + 3u * 176400u);
    EXPECT_EQ(pcm(data, 0, 0), sampleValue(88200, 0));
    EXPECT_EQ(pcm(data, 0, 1), sampleValue(88200, 1));
    // The last frame of the cut, 3 * 44100 - 1.
    EXPECT_EQ(pcm(data, 132299, 0), sampleValue(88200 + 132299, 0));

    // A cut of a cut.
    const auto inner = cut->segment(MediaTime(1.0f), MediaTime(1.0f));
    ASSERT_NE(inner, nullptr);
    const Data innerData = inner->data(mime);
    ASSERT_EQ(innerData.length(), 44u + 176400u);
    // The starts add up: 2 s + 1 s puts the inner cut's first frame at source frame 132300.
    EXPECT_EQ(pcm(innerData, 0, 0), sampleValue(3 * 44100, 0));
}

TEST(AVAudioMovie, MonoIsSpreadOverBothChannelsAtTheSameLevel)
{
    TemporaryFolder folder;
    const auto movie = std::make_shared<AVAudioMovie>(fileURL(folder.writeFile("mono.wav", wavFile(0.5, 1))));
    String mime;
    const Data data = movie->data(mime);
    // Half a second is 22050 frames. The source holds 2 bytes for each, the result 4, hence 88200.
    ASSERT_EQ(data.length(), 44u + 88200u);
    for (std::size_t frame : {std::size_t(0), std::size_t(100), std::size_t(22049)}) {
        EXPECT_EQ(pcm(data, frame, 0), sampleValue(frame, 0));
        EXPECT_EQ(pcm(data, frame, 1), sampleValue(frame, 0));
    }
}

// A missing file gives a movie of zero length whose segment is null, yet data still returns a
// well-formed empty WAV: the RIFF size is 36 and the data size 0.
TEST(AVAudioMovie, MissingFileHasNoSoundAndOnlyAHeader)
{
    const auto movie = std::make_shared<AVAudioMovie>(fileURL(QDir::tempPath() + "/no-such-file-kinemora.wav"));
    EXPECT_FALSE(movie->isValidAudio());
    EXPECT_EQ(movie->duration(), MEDIA_TIME_ZERO);
    EXPECT_EQ(movie->segment(MEDIA_TIME_ZERO, MediaTime(1.0f)), nullptr);
    String mime;
    const Data data = movie->data(mime);
    ASSERT_EQ(data.length(), 44u);
    EXPECT_EQ(word(data, 4), 36u);
    EXPECT_EQ(word(data, 40), 0u);
    EXPECT_TRUE(movie->audioInfo()->name.isEmpty());
}

// Two movies made from the same bytes and name must not share a file, or destroying one would take
// the other's sound away. The paths are declared outside the inner scope so that they can be
// checked after both destructors have run.
TEST(AVAudioMovie, BytesLiveInPrivateTemporaryFilesOfTheirOwn)
{
    const QByteArray wav = wavFile(0.25, 2);
    const Data bytes(wav.constData(), static_cast<unsigned int>(wav.size()));
    QString firstPath;
    QString secondPath;
    {
        AVAudioMovie first(bytes, String(L"Voice"), String(L"audio/wav"));
        AVAudioMovie second(bytes, String(L"Voice"), String(L"audio/wav"));
        firstPath = Orbel::Foundation::getQString(first.temporaryPath());
        secondPath = Orbel::Foundation::getQString(second.temporaryPath());
        EXPECT_NE(firstPath, secondPath);
        for (const QString& path : {firstPath, secondPath}) {
            const QFileInfo info(path);
            EXPECT_TRUE(info.exists()) << path.toStdString();
            EXPECT_TRUE(info.fileName().startsWith("av-audio-1-"));
            EXPECT_TRUE(info.fileName().endsWith(".wav"));
            // Masks out the read bits of group and others; neither may be set.
            EXPECT_EQ(info.permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
        }
        EXPECT_TRUE(first.isValidAudio());
        EXPECT_FLOAT_EQ(first.duration().seconds(), 0.25f);
    }
    EXPECT_FALSE(QFile::exists(firstPath));
    EXPECT_FALSE(QFile::exists(secondPath));
}

TEST(AVAudioMovie, RecordedClipTrimsToTheHeardPartAsWav)
{
    const QByteArray wav = wavFile(2.0, 2);
    const auto clip = std::make_shared<NewAudioClip>(
        String(L"Narration"), Data(wav.constData(), static_cast<unsigned int>(wav.size())), String(L"audio/wav"));
    EXPECT_TRUE(clip->isValidAudio());
    EXPECT_FLOAT_EQ(clip->outTime().seconds(), 2.0f);
    clip->setAudioTiming(MediaTime(0.5f), MediaTime(1.5f), MEDIA_TIME_ZERO, MEDIA_TIME_ZERO);
    EXPECT_EQ(clip->trim(), MediaTime(0.5f));
    EXPECT_EQ(clip->mimeType(), String(L"audio/wav"));
    ASSERT_EQ(clip->audioData().length(), 44u + 176400u);
    EXPECT_EQ(pcm(clip->audioData(), 0, 0), sampleValue(22050, 0));
    EXPECT_FLOAT_EQ(clip->sourceDuration().seconds(), 1.0f);
    EXPECT_EQ(clip->outTime(), MediaTime(1.0f));
}

TEST(AVAudioMovie, EncodedFileGivesItsTagsAndLength)
{
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty())
        GTEST_SKIP() << "the ffmpeg tool is not installed";
    TemporaryFolder folder;
    const QString path = folder.filePath("song.flac");
    QProcess process;
    process.start(ffmpeg,
                  {"-v", "error", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=2", "-metadata",
                   "title=Morning", "-metadata", "artist=The Players", "-metadata", "album=First Light", "-c:a", "flac",
                   path});
    ASSERT_TRUE(process.waitForFinished(60000));
    // Waiting succeeds for a failed run too, so the exit code is checked separately.
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    const auto clip = std::make_shared<NewAudioClip>(fileURL(path));
    EXPECT_TRUE(clip->isValidAudio());
    EXPECT_EQ(clip->name(), String(L"Morning"));
    EXPECT_EQ(clip->artist(), String(L"The Players"));
    EXPECT_EQ(clip->album(), String(L"First Light"));
    // The clip reports the rate of the file, although the data taken from its movie below has
    // another.
    EXPECT_EQ(clip->sampleRate(), 48000);
    EXPECT_NEAR(clip->duration().seconds(), 2.0f, 0.001f);
    EXPECT_NEAR(clip->outTime().seconds(), 2.0f, 0.001f);

    // Resampled to 44100 Hz: two seconds are 88200 frames.
    String mime;
    const Data data = clip->rawAudioMovie()->data(mime);
    // Each frame takes 4 bytes, so 352800 bytes follow the header. Without resampling, 96000
    // frames would make 384000.
    EXPECT_EQ(data.length(), 44u + 88200u * 4u);
}
