// The movie writer's encoding thread: frames reach the file in the order rendered, a failure of the
// file on that thread reaches the exporting thread as a result, and a cancel with frames still
// waiting stops the thread and leaves no file.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

#include <QColor>
#include <QFile>

#include "ExportTestSupport.h"
#include "Platform/Media/MovieProbe.h"
#include "Support/TemporaryFolder.h"
#include "VireziViruveZurozavoz/Export/AVMovieFormatExporter.h"

namespace {

using namespace ExportTest;
using Kinemora::Testing::TemporaryFolder;
using Orbel::Foundation::makeString;

// Exports small movies and judges the encoding thread by what the exporting thread gets back and
// by what is on disk. The first test decodes the file and checks each frame's colour against its
// index. The other two use larger frames with noise, once with a write limit that acts as a full
// disk and once with a cancel part way. The default size here must match the 32 by 24 used to
// locate pixels in the decoded data.
std::shared_ptr<AVMovieFormatExporter> exporterFor(const QString& target, int width = 32, int height = 24)
{
    return std::static_pointer_cast<AVMovieFormatExporter>(
        smallFormat(30, 1, width, height)->movieFormatExporter(nullptr, makeString(target)));
}

TEST(AVMovieFormatExporterThreads, FramesReachTheFileInTheOrderRendered)
{
    TemporaryFolder folder;
    const QString target = folder.filePath("movie.mov");
    const auto frames = std::make_shared<ScriptedFrames>(1.0f);
    ASSERT_EQ(exporterFor(target)->exportToFile(frames, nullptr), MovieExportWritten);

    const QByteArray decoded = Kinemora::Testing::decodedFrames(target);
    // Four bytes a pixel make 3072 a frame; one second at 30 gives 30 frames stored one after
    // another.
    const int frameBytes = 32 * 24 * 4;
    ASSERT_EQ(decoded.size(), 30 * frameBytes);
    for (int index = 0; index < 30; ++index) {
        // The centre pixel, B, G, R.
        const auto* pixel =
            reinterpret_cast<const unsigned char*>(decoded.constData()) + index * frameBytes + (12 * 32 + 16) * 4;
        // The hue moves 17 degrees a frame, wrapping at 360, and has to follow the same rule as
        // the frame source. Neighbouring frames differ by much more than the 12 allowed for
        // encoding loss, so a swapped pair is caught.
        const QColor expected = QColor::fromHsv((index * 17) % 360, 200, 200);
        EXPECT_LE(std::abs(pixel[2] - expected.red()) + std::abs(pixel[1] - expected.green())
                      + std::abs(pixel[0] - expected.blue()),
                  12)
            << "frame " << index;
    }
}

TEST(AVMovieFormatExporterThreads, AFullDiskWhileEncodingIsAResultOfTheExport)
{
    TemporaryFolder folder;
    const QString target = folder.filePath("movie.mov");
    // With a limit of 1 the very first write of any real length fails; with 20000 some data gets
    // through and the failure comes later.
    for (const std::int64_t limit : {std::int64_t(1), std::int64_t(20000)}) {
        SCOPED_TRACE(limit);
        const auto exporter = exporterFor(target, 160, 120);
        exporter->setWriteFailure([limit](std::int64_t position, std::size_t length) {
            return position + std::int64_t(length) > limit ? ENOSPC : 0;
        });
        const auto frames = std::make_shared<ScriptedFrames>(3.0f);
        frames->noise = true;
        EXPECT_EQ(exporter->exportToFile(frames, nullptr), MovieExportOutOfSpace);
        EXPECT_FALSE(QFile::exists(target));
        EXPECT_FALSE(QFile::exists(folder.filePath("movie-temp.mov")));
    }
}

TEST(AVMovieFormatExporterThreads, ACancelWithFramesWaitingStopsTheEncodingAndLeavesNoFile)
{
    TemporaryFolder folder;
    const QString target = folder.filePath("movie.mov");
    const auto frames = std::make_shared<ScriptedFrames>(2.0f);
    frames->cancelOnCall = 20;
    frames->noise = true;
    EXPECT_EQ(exporterFor(target, 160, 120)->exportToFile(frames, nullptr), MovieExportCancelled);
    // The twentieth call cancels and records no interval; the full movie would have had 60.
    EXPECT_EQ(frames->intervals.size(), 19u);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_FALSE(QFile::exists(folder.filePath("movie-temp.mov")));
}

} // namespace
