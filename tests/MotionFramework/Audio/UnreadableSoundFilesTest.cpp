// Sound files a user could not have meant as music (a FIFO and a device named .mp3, a WAV at 1 Hz, an MP3
// whose damaged header claims years) give a clip of no or short sound, and the movie's sound and length stay
// those of its photos. The reads run on the main thread, as the model's do: a file that blocked would stop
// the test until its process time-out.
#include <gtest/gtest.h>

#include <QFile>

#include "../MotionModelSupport.h"
#include "MediaFixtures.h"
#include "Support/SpecialFiles.h"
#include "Support/TemporaryFolder.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Audio/MixedAudioMovie.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"
#include "Platform/Media/AudioFile.h"

using namespace MotionTest;
using Kinemora::Testing::TemporaryFolder;

namespace {

// The longest sound any of the files really holds.
constexpr float LongestRealSound = 1.1f;

QByteArray wavAtOneHertz()
{
    // Half a second of bytes at 44100 Hz, which at 1 Hz would last six hours.
    const std::vector<std::uint8_t> bytes =
        Kinemora::Platform::wavFileBytes(std::vector<std::int16_t>(2 * 22050, 1000), 1, 2);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}

// A one-second MP3 whose header counts frames for nearly three years; empty without the ffmpeg tool.
QString damagedMp3(const TemporaryFolder& folder)
{
    if (!Kinemora::Testing::haveFFmpegTool())
        return {};
    const QString made = folder.filePath("second.mp3");
    if (!Kinemora::Testing::runFFmpeg(
             {"-f", "lavfi", "-i", "sine=duration=1", "-c:a", "libmp3lame", "-b:a", "64k", made})
             .isEmpty())
        return {};
    QByteArray bytes = folder.readFile("second.mp3");
    const int header = bytes.indexOf("Info");
    if (header < 0)
        return {};
    bytes.replace(header + 8, 4, QByteArray::fromHex("d0000000"));
    return folder.writeFile("damaged.mp3", bytes);
}

TEST(UnreadableSoundFiles, GiveNoOrShortSoundAndLeaveTheMoviesLength)
{
    TemporaryFolder folder;
    const QString fifo = folder.filePath("pipe.mp3");
    ASSERT_TRUE(Kinemora::Testing::makeFifo(fifo));
    const QString device = folder.filePath("zero.mp3");
    ASSERT_TRUE(QFile::link("/dev/zero", device));
    QStringList paths{fifo, device, folder.writeFile("slow.wav", wavAtOneHertz())};
    const QString mp3 = damagedMp3(folder);
    if (!mp3.isEmpty())
        paths << mp3;

    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const SmallMovie movie = smallMovie();
        testing::internal::CaptureStderr();
        const auto clip =
            std::make_shared<NewAudioClip>(Orbel::Foundation::URL::fromLocalFile(Orbel::Foundation::makeString(path)));
        movie.audioTrack->addClip(clip, Orbel::geometry::Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);
        const auto sound = movie.model->audioTrackCopy();
        testing::internal::GetCapturedStderr();

        EXPECT_LE(clip->duration().seconds(), LongestRealSound);
        EXPECT_EQ(clip->isValidAudio(), path == mp3);
        ASSERT_TRUE(sound);
        EXPECT_LE(sound->duration().seconds(), LongestRealSound);
        // The photos' 10 s.
        EXPECT_EQ(movie.model->compositedClip()->duration().seconds(), 10.0f);
    }
}

} // namespace
