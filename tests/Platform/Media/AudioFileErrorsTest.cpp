#include <gtest/gtest.h>

#include <optional>

#include <QFile>

#include "Platform/Media/AudioFile.h"
#include "Support/TemporaryFolder.h"

namespace Kinemora::Platform {
namespace {

using Testing::TemporaryFolder;

QByteArray shortWav()
{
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
        const QString path = c.bytes ? folder.writeFile(c.name, *c.bytes) : folder.filePath(c.name);
        testing::internal::CaptureStderr();
        const std::unique_ptr<AudioFile> file = AudioFile::open(path.toStdString());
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
    EXPECT_EQ(file->decode(0, -1).size(), 2u * 4410);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    ASSERT_TRUE(QFile::remove(path));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(file->decodeStream(AudioFile::SampleRate, [](const std::int16_t*, int) { return true; }));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Media: opening " + path.toStdString() + ": No such file or directory\n");
}

} // namespace
} // namespace Kinemora::Platform
