// Damaged media files read as what they hold: an index asking for a huge block is refused by the
// allocation budget, a picture stream without a size is no track, a sound whose decoder refuses it is no
// track, and a sound stating a hundred times its length is timed by its packets.
#include <gtest/gtest.h>

#include <QByteArray>

#include "FFmpegFileTest.h"
#include "MediaFixtures.h"
#include "Platform/Media/MediaAsset.h"
#include "Support/ChildRun.h"
#include "Support/TemporaryFolder.h"

namespace Kinemora::Platform {
namespace {

using namespace Testing;

constexpr char AllocationChild[] = "KINEMORA_TEST_ALLOCATION_CHILD";

using DamagedMediaAssets = FFmpegFileTest;

// The sync-sample table of the movie claims 268 million entries: a block of over 1 GiB. The test runs
// again in a child whose allocator aborts on any block above 600 MiB (under the address sanitizer), so
// it passes only when the file's reader never asks for one.
TEST_F(DamagedMediaAssets, AHugeIndexReadsAsAFileThatCannotBeReadWithoutItsBlock)
{
    if (!qEnvironmentVariableIsSet(AllocationChild)) {
        ChildRun run;
        run.environment.insert(AllocationChild, "1");
        run.environment.insert("ASAN_OPTIONS", "detect_leaks=0:max_allocation_size_mb=600:allocator_may_return_null=0");
        QByteArray output;
        EXPECT_TRUE(passesInChildProcess(run, &output)) << output.toStdString();
        return;
    }
    // Key frames every half second: the movie has a sync-sample table.
    make("index.mp4", {"-f", "lavfi", "-i", "testsrc=s=64x36:r=10:d=2", "-c:v", "libx264", "-g", "5"});
    QByteArray bytes = folder.readFile("index.mp4");
    const int table = bytes.indexOf("stss");
    ASSERT_GE(table, 0);
    // After the name: version and flags, then the entry count, here of 4-byte entries.
    bytes.replace(table + 8, 4, QByteArray::fromHex("10000001"));
    const auto asset = MediaAsset::open(folder.writeFile("damaged.mp4", bytes).toStdString());
    EXPECT_TRUE(asset == nullptr || !asset->isReadable());
}

TEST_F(DamagedMediaAssets, APictureStreamWithoutASizeIsNoTrack)
{
    const QString empty = folder.writeFile("empty.m4v", QByteArray());
    testing::internal::CaptureStderr();
    const auto asset = MediaAsset::open(empty.toStdString());
    testing::internal::GetCapturedStderr();
    if (asset) {
        EXPECT_FALSE(asset->isReadable());
        EXPECT_EQ(asset->firstTrack(MediaAsset::TrackType::Video), nullptr);
    }

    const auto movie = MediaAsset::open(
        make("sized.m4v", {"-f", "lavfi", "-i", "color=s=64x36:r=10:d=1", "-c:v", "mpeg4"}).toStdString());
    ASSERT_NE(movie, nullptr);
    EXPECT_TRUE(movie->isReadable());
    ASSERT_NE(movie->firstTrack(MediaAsset::TrackType::Video), nullptr);
    EXPECT_EQ(movie->firstTrack(MediaAsset::TrackType::Video)->width, 64);
}

TEST_F(DamagedMediaAssets, ASoundStatingAHundredTimesItsLengthIsTimedByItsPackets)
{
    // Two seconds at 64 kbit/s, about 16 KB; the header's frame count is made a hundred times larger.
    make("two.mp3", {"-f", "lavfi", "-i", "sine=duration=2", "-c:a", "libmp3lame", "-b:a", "64k"});
    QByteArray bytes = folder.readFile("two.mp3");
    const int header = bytes.indexOf("Info");
    ASSERT_GE(header, 0);
    const QByteArray count = bytes.mid(header + 8, 4);
    const quint32 frames = (quint32(quint8(count[0])) << 24) | (quint32(quint8(count[1])) << 16)
        | (quint32(quint8(count[2])) << 8) | quint32(quint8(count[3]));
    const quint32 claimed = frames * 100;
    const char big[] = {char(claimed >> 24), char(claimed >> 16), char(claimed >> 8), char(claimed)};
    bytes.replace(header + 8, 4, QByteArray(big, 4));
    const auto asset = MediaAsset::open(folder.writeFile("claiming.mp3", bytes).toStdString());
    ASSERT_NE(asset, nullptr);
    EXPECT_NEAR(asset->duration(), 2.0, 0.1);
}

// A WAV file whose header claims more channels than its decoder takes holds no sound: the decoder refuses
// it, so the file cannot be read.
TEST_F(DamagedMediaAssets, ASoundWhoseDecoderRefusesItsChannelCountIsNoTrack)
{
    const QString sound = make("two.wav", {"-f", "lavfi", "-i", "sine=duration=2", "-ac", "2", "-c:a", "pcm_s16le"});
    const auto intact = MediaAsset::open(sound.toStdString());
    ASSERT_NE(intact, nullptr);
    ASSERT_TRUE(intact->isReadable());
    ASSERT_NE(intact->firstTrack(MediaAsset::TrackType::Audio), nullptr);
    EXPECT_NEAR(intact->duration(), 2.0, 0.1);

    const QByteArray bytes = folder.readFile("two.wav");
    // The format chunk: its name and size, the format tag, then the channel count, little-endian.
    const int format = bytes.indexOf("fmt ");
    ASSERT_GE(format, 0);
    for (const quint16 channels : {quint16(65535), quint16(1024)}) {
        SCOPED_TRACE(channels);
        QByteArray damaged = bytes;
        damaged[format + 10] = char(channels & 0xff);
        damaged[format + 11] = char(channels >> 8);
        testing::internal::CaptureStderr();
        const auto asset = MediaAsset::open(folder.writeFile("claiming.wav", damaged).toStdString());
        const std::string reported = testing::internal::GetCapturedStderr();
        if (!asset)
            continue;
        EXPECT_FALSE(asset->isReadable());
        EXPECT_EQ(asset->firstTrack(MediaAsset::TrackType::Audio), nullptr);
        EXPECT_EQ(asset->duration(), 0.0);
        EXPECT_NE(reported.find("opening the decoder"), std::string::npos) << reported;
    }
}

} // namespace
} // namespace Kinemora::Platform
