/*
 * Checks how AudioFile behaves when a sound cannot be opened, vanishes after opening, is a special
 * file or declares an extreme sample rate. The tests write their files into a temporary folder,
 * capture stderr around the calls, and mostly compare the exact message. A file that cannot be
 * opened gives a null pointer, whereas one with an unusable rate opens but has no audio.
 */
#include <gtest/gtest.h>

#include <optional>

#include <QFile>

#include "Platform/Media/AudioFile.h"
#include "Support/SpecialFiles.h"
#include "Support/TemporaryFolder.h"

namespace Kinemora::Platform {
namespace {

using Testing::endsWithoutBlocking;
using Testing::makeFifo;
using Testing::TemporaryFolder;

QByteArray shortWav()
{
    // 4410 frames of two interleaved channels, a tenth of a second at 44100 Hz.
    const std::vector<std::int16_t> samples(2 * 4410, 1000);
    const std::vector<std::uint8_t> bytes = wavFileBytes(samples, 44100, 2);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}

TEST(AudioFileErrors, FilesThatCannotBeOpenedGiveNoFileAndFFmpegsReason)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> bytes; // none: the file does not exist
        const char* reason;
    };
    QByteArray noise;
    // A fixed formula gives the same bytes on each run, starting with 13 and 151.
    for (int i = 0; i < 4096; ++i)
        noise.append(static_cast<char>((i * 7919 + 13) % 251));
    const Case cases[] = {
        {"missing.wav", std::nullopt, "No such file or directory"},
        {"noise.wav", noise, "Invalid data found when processing input"},
        {"empty.wav", QByteArray(), "Invalid data found when processing input"},
    };
    TemporaryFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without bytes only the path is formed and nothing is written, so the file really is
        // missing.
        const QString path = c.bytes ? folder.writeFile(c.name, *c.bytes) : folder.filePath(c.name);
        testing::internal::CaptureStderr();
        const std::unique_ptr<AudioFile> file = AudioFile::open(path.toStdString());
        // Fetching the text also ends the capture, so it comes before the checks.
        const std::string reported = testing::internal::GetCapturedStderr();
        EXPECT_EQ(file, nullptr);
        EXPECT_EQ(reported, "Media: opening " + path.toStdString() + ": " + c.reason + "\n");
    }
}

TEST(AudioFileErrors, ASoundGoneAfterOpeningFailsToDecodeWithTheReason)
{
    TemporaryFolder folder;
    const QString path = folder.writeFile("sound.wav", shortWav());
    testing::internal::CaptureStderr();
    const std::unique_ptr<AudioFile> file = AudioFile::open(path.toStdString());
    ASSERT_NE(file, nullptr);
    // The count is in samples, not frames: both channels of all 4410 frames.
    EXPECT_EQ(file->decode(0, -1).size(), 2u * 4410);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // The AudioFile still exists, but decoding opens the path again, which is why the expected
    // message speaks of opening.
    ASSERT_TRUE(QFile::remove(path));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(file->decodeStream(AudioFile::SampleRate, [](const std::int16_t*, int) { return true; }));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Media: opening " + path.toStdString() + ": No such file or directory\n");
}

TEST(AudioFileErrors, SpecialFilesNamedLikeSoundAreRefusedWithoutBlocking)
{
    TemporaryFolder folder;
    // Opening a pipe for reading normally waits until a writer appears, and none does here.
    const QString fifo = folder.filePath("pipe.mp3");
    ASSERT_TRUE(makeFifo(fifo));
    const QString device = folder.filePath("zero.mp3");
    // A link to a device that yields zeros without end, so reading to its end would never finish.
    ASSERT_TRUE(QFile::link("/dev/zero", device));
    for (const QString& path : {fifo, device, folder.path()}) {
        SCOPED_TRACE(path.toStdString());
        testing::internal::CaptureStderr();
        EXPECT_TRUE(endsWithoutBlocking(fifo, [&] { EXPECT_EQ(AudioFile::open(path.toStdString()), nullptr); }));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Media: opening " + path.toStdString() + ", which is not a regular file: Invalid argument\n");
    }
}

TEST(AudioFileErrors, SoundAtARateTheResamplerCannotTakeIsNoSound)
{
    // Half a second of 44100 Hz bytes; declared at 1 Hz they would last six hours.
    const std::vector<std::int16_t> samples(2 * 22050, 1000);
    const struct {
        int rate;
        bool sound;
    } cases[] = {
        {1, false}, {999, false}, {1000, true}, {44100, true}, {768000, true}, {768001, false}, {100000000, false},
    };
    TemporaryFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        const std::vector<std::uint8_t> bytes = wavFileBytes(samples, c.rate, 2);
        const QString path = folder.writeFile(
            "sound.wav", QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())));
        testing::internal::CaptureStderr();
        const std::unique_ptr<AudioFile> file = AudioFile::open(path.toStdString());
        testing::internal::GetCapturedStderr();
        // An unusable rate is no failure to open: the object exists and reports no audio, zero
        // duration and no samples.
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->hasAudio(), c.sound);
        if (!c.sound) {
            EXPECT_EQ(file->duration(), 0.0);
            EXPECT_TRUE(file->decode(0, -1).empty());
            continue;
        }
        EXPECT_DOUBLE_EQ(file->duration(), 22050.0 / c.rate);
        // Halving turns samples into frames. At 1000 Hz the 22050 frames last 22.05 seconds, and
        // the resampled count may be off by 2 frames.
        EXPECT_NEAR(double(file->decode(0, -1).size() / 2), 22050.0 / c.rate * AudioFile::SampleRate, 2);
    }
}

} // namespace
} // namespace Kinemora::Platform
