/*
 * Puts a real AIFF sound into an old archive, decodes it through the version 4 readers and checks
 * that the resulting clip takes its length from the sound. The sound is generated by ffmpeg, and
 * the test is skipped where that tool is absent.
 */
#include "Kinemora/LegacyImport/ClipReadersV4.h"
#include "Kinemora/LegacyImport/LegacyReaderClasses.h"
#include "MediaFixtures.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "OrbelFoundation/BezierPath.h"
#include "Platform/KeyedArchive/KeyedArchiveFixtures.h"
#include "Platform/KeyedArchive/KeyedUnarchiver.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

// An old document's audio clip that carries a sound made by ffmpeg in place of the fixture's placeholder.
std::shared_ptr<Orbel::MotionFramework::NewAudioClip> embeddedSoundClip(const QByteArray& aiff)
{
    // Each failure on the way gives nullptr, which the test's single ASSERT_TRUE catches.
    const std::optional<QByteArray> xml = Kinemora::Testing::keyedArchiveFixture(QStringLiteral("legacy-version4.xml"));
    if (!xml)
        return nullptr;
    // The XML form holds binary data as base64 text, so both the placeholder and the sound are
    // encoded before the swap.
    const QByteArray withSound =
        QByteArray(*xml).replace(QByteArray("KINEMORA-AIFF-PLACEHOLDER").toBase64(), aiff.toBase64());
    Kinemora::Platform::KeyedUnarchiver coder(withSound);
    // Needed before decoding, so that the archived clip comes back as an AudioClipV4.
    setVersion4ReaderClasses(coder);
    const auto reader =
        std::dynamic_pointer_cast<AudioClipV4>(coder.decodeObjectForKey(QStringLiteral("embedded-aiff")));
    // Comparing the bytes also catches a replacement that found no placeholder.
    if (!reader || !reader->data() || reader->data()->bytes != aiff)
        return nullptr;
    return std::dynamic_pointer_cast<Orbel::MotionFramework::NewAudioClip>(reader->clip());
}

TEST(EmbeddedSoundImport, AnEmbeddedAiffPlaysWithItsOwnLength)
{
    if (!Kinemora::Testing::haveFFmpegTool())
        GTEST_SKIP() << "ffmpeg is not installed";
    const Kinemora::Testing::TemporaryFolder folder;
    const QString path = folder.filePath(QStringLiteral("voice.aiff"));
    const QString error = Kinemora::Testing::runFFmpeg(
        {"-f", "lavfi", "-i", "sine=frequency=440:duration=1.5", "-ac", "1", "-ar", "22050", path});
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QByteArray aiff = folder.readFile(QStringLiteral("voice.aiff"));
    ASSERT_TRUE(aiff.startsWith("FORM"));

    const auto clip = embeddedSoundClip(aiff);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->isRecorded());
    // Accepts 1.45 to 1.55 seconds for the 1.5 second tone.
    EXPECT_NEAR(clip->sourceDuration().seconds(), 1.5, 0.05);
    EXPECT_NEAR(clip->outTime().seconds(), 1.5, 0.05);
    EXPECT_FLOAT_EQ(clip->volume(), 0.5f);
}

} // namespace
