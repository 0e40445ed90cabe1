// Writing a movie from a scripted source of frames: the frames' intervals, progress, cancel, a missing
// frame, failures of the file, and what becomes of the target and the temporary file in each case.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>

#include <QDir>
#include <QFile>

#include "ExportTestSupport.h"
#include "Platform/Media/MovieProbe.h"
#include "Platform/Media/MovieWriteError.h"
#include "Support/FailedCheck.h"
#include "Support/TemporaryFolder.h"
#include "VireziViruveZurozavoz/Export/AVMovieFormatExporter.h"

namespace {

using namespace ExportTest;
using Kinemora::Testing::TemporaryFolder;
using Orbel::Foundation::makeString;

// Runs whole exports into a fresh folder and checks the result or exception, the calls the frame
// source recorded, and which files remain. The exporter pulls frames from ScriptedFrames, which
// notes the interval and progress of each and can be told to cancel or to withhold a frame.
// Failures of the file are injected through a callback on the exporter. The folder is declared
// first because both paths are made from it, and so it also outlives the exporter and the frames.
struct Export {
    TemporaryFolder folder;
    QString target = folder.filePath("movie.mov");
    QString temporary = folder.filePath("movie-temp.mov");
    std::shared_ptr<AVMovieFormatExporter> exporter;
    std::shared_ptr<ScriptedFrames> frames;

    Export(float seconds, int timescale = 30, std::int64_t frameDuration = 1)
        : exporter(std::static_pointer_cast<AVMovieFormatExporter>(
            smallFormat(timescale, frameDuration)->movieFormatExporter(nullptr, makeString(target))))
        , frames(std::make_shared<ScriptedFrames>(seconds))
    {
        // A plain pointer back to the exporter, without a share in its ownership; this struct
        // keeps both alive for the whole run.
        frames->exporter = exporter.get();
    }

    // The second argument is the sound mix; passing null gives a movie without an audio track.
    unsigned int run() { return exporter->exportToFile(frames, nullptr); }
    void writeOldTarget() const { folder.writeFile("movie.mov", "old movie"); }
    QByteArray targetBytes() const { return folder.readFile("movie.mov"); }
};

TEST(AVMovieFormatExporter, OneFrameEveryFrameDurationWhileTheTruncatedTicksLast)
{
    struct Case {
        int timescale;
        std::int64_t frameDuration;
        float seconds;
        int frames;
    };
    // The length is first cut to whole ticks, then a frame starts at every multiple of the
    // duration below that. 2.51 s at 30 is 75.3 ticks, so 75 frames. 0.99 s at 600 is about 594
    // ticks; with 20 ticks a frame the last starts at 580, so there are still 30 frames, the last
    // one cut short.
    for (const Case& c :
         {Case{30, 1, 2.5f, 75}, Case{600, 20, 1.0f, 30}, Case{30, 1, 2.51f, 75}, Case{600, 20, 0.99f, 30}}) {
        SCOPED_TRACE(testing::Message() << c.timescale << " " << c.frameDuration << " " << c.seconds);
        Export e(c.seconds, c.timescale, c.frameDuration);
        ASSERT_EQ(e.run(), MovieExportWritten);
        ASSERT_EQ(int(e.frames->intervals.size()), c.frames);
        const float step = float(c.frameDuration) / float(c.timescale);
        for (int k = 0; k < c.frames; ++k) {
            // Each start is worked out from the index in double precision. Adding the step again
            // and again would gather rounding errors over 75 frames.
            EXPECT_FLOAT_EQ(e.frames->intervals[k].first, float(double(k * c.frameDuration) / c.timescale)) << k;
            EXPECT_FLOAT_EQ(e.frames->intervals[k].second, e.frames->intervals[k].first + step) << k;
        }
        const QJsonObject video = Kinemora::Testing::probedStream(Kinemora::Testing::probeMovie(e.target), "video");
        EXPECT_EQ(video["nb_frames"].toString().toInt(), c.frames);
        // The track counts in the format's own timescale, so 600 with 20 ticks a frame stays 1/600
        // and is not reduced to 1/30.
        EXPECT_EQ(video["time_base"].toString(), QString("1/%1").arg(c.timescale));
        EXPECT_FALSE(QFile::exists(e.temporary));
    }
}

TEST(AVMovieFormatExporter, ProgressBeforeEachFrameIsTheFractionWrittenAndOneAtTheEnd)
{
    Export e(0.5f, 30, 3);
    EXPECT_EQ(e.exporter->progress(), 0.0f);
    ASSERT_EQ(e.run(), MovieExportWritten);
    // 15 ticks in frames of 3.
    EXPECT_EQ(e.frames->progress, (std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f, 0.8f}));
    // The last frame is announced at 0.8; 1 is reached only once the run is over.
    EXPECT_EQ(e.exporter->progress(), 1.0f);
}

TEST(AVMovieFormatExporter, ACancelLeavesNoTemporaryFileAndTheTargetAsItWas)
{
    for (const bool oldTarget : {false, true}) {
        // Call 1 cancels before any frame has been delivered, call 4 after three have been.
        for (const int cancelOnCall : {1, 4}) {
            SCOPED_TRACE(testing::Message() << oldTarget << " " << cancelOnCall);
            Export e(1.0f);
            if (oldTarget)
                e.writeOldTarget();
            e.frames->cancelOnCall = cancelOnCall;
            EXPECT_EQ(e.run(), MovieExportCancelled);
            EXPECT_EQ(int(e.frames->intervals.size()), cancelOnCall - 1);
            // Progress ends at 1 after a cancel too, so it tells that the export is over, not that
            // it succeeded.
            EXPECT_EQ(e.exporter->progress(), 1.0f);
            EXPECT_FALSE(QFile::exists(e.temporary));
            EXPECT_EQ(QFile::exists(e.target), oldTarget);
            if (oldTarget) {
                EXPECT_EQ(e.targetBytes(), QByteArray("old movie"));
            }
        }
    }
}

TEST(AVMovieFormatExporter, AnExistingTargetIsReplacedByTheFinishedMovie)
{
    Export e(0.2f);
    e.writeOldTarget();
    ASSERT_EQ(e.run(), MovieExportWritten);
    EXPECT_FALSE(QFile::exists(e.temporary));
    // The old bytes were no movie at all, so a readable "mov" format proves the replacement. Only
    // the first three letters are compared, which leaves room for a longer name.
    EXPECT_EQ(Kinemora::Testing::probeMovie(e.target)["format"].toObject()["format_name"].toString().left(3), "mov");
}

TEST(AVMovieFormatExporter, AMissingFrameIsAFailedCheckThatKeepsTheOldTarget)
{
    Export e(1.0f);
    e.writeOldTarget();
    e.frames->missingFrame = 3;
    // The whole text is compared, so any change to how this check reports itself appears here.
    EXPECT_EQ(Kinemora::Testing::failedCheckText([&] { e.run(); }),
              "VireziViruveZurozavoz/AVMovieFormatExporter:234: ASSERT FAILED buffer != NULL");
    EXPECT_FALSE(QFile::exists(e.temporary));
    EXPECT_EQ(e.targetBytes(), QByteArray("old movie"));
}

TEST(AVMovieFormatExporter, FileFailuresBecomeResultsAndKeepTheOldTarget)
{
    // Writes past the header fail: frames, sound and the trailer.
    for (const auto& [errorNumber, result] :
         {std::pair{ENOSPC, MovieExportOutOfSpace}, std::pair{EDQUOT, MovieExportOutOfSpace},
          std::pair{EIO, MovieExportInputOutputError}, std::pair{EACCES, MovieExportNotPermitted},
          std::pair{EROFS, MovieExportNotPermitted}}) {
        SCOPED_TRACE(errorNumber);
        Export e(1.0f);
        e.writeOldTarget();
        // The callback is given the position of a write and returns an errno, or 0 to let it pass.
        // Writes at position 0 succeed, so the failure comes when output has already begun. The
        // number is copied by an explicit capture because a structured binding cannot portably be
        // captured by name.
        e.exporter->setWriteFailure(
            [errorNumber = errorNumber](std::int64_t position, std::size_t) { return position > 0 ? errorNumber : 0; });
        EXPECT_EQ(e.run(), unsigned(result));
        EXPECT_FALSE(QFile::exists(e.temporary));
        EXPECT_EQ(e.targetBytes(), QByteArray("old movie"));
    }
}

TEST(AVMovieFormatExporter, OtherFileFailuresAreThrownAndLeaveNoTemporaryFile)
{
    Export e(1.0f);
    // EINVAL has no export result of its own, which is why it surfaces as an exception; the
    // cleanup must happen on that path as well.
    e.exporter->setWriteFailure([](std::int64_t position, std::size_t) { return position > 0 ? EINVAL : 0; });
    EXPECT_THROW(e.run(), Kinemora::Platform::MovieWriteError);
    EXPECT_FALSE(QFile::exists(e.temporary));
    EXPECT_FALSE(QFile::exists(e.target));
}

TEST(AVMovieFormatExporter, AMoveThatFailsForAnotherReasonIsThrownAndKeepsWhatWasThere)
{
    // A folder by the target's name cannot be replaced by a file.
    Export e(0.2f);
    ASSERT_TRUE(QDir(e.folder.path()).mkdir("movie.mov"));
    // Writing succeeds here and only the final move fails. The file inside shows that the folder
    // was not emptied to make room.
    e.folder.writeFile("movie.mov/inside", "kept");
    EXPECT_THROW(e.run(), Kinemora::Platform::MovieWriteError);
    EXPECT_EQ(e.folder.readFile("movie.mov/inside"), QByteArray("kept"));
    EXPECT_FALSE(QFile::exists(e.temporary));
}

TEST(AVMovieFormatExporter, AMissingFolderIsItsOwnResult)
{
    TemporaryFolder folder;
    const auto exporter = smallFormat()->movieFormatExporter(nullptr, makeString(folder.filePath("gone/movie.mov")));
    EXPECT_EQ(exporter->exportToFile(std::make_shared<ScriptedFrames>(0.2f), nullptr), MovieExportFolderMissing);
}

TEST(AVMovieFormatExporter, AMovieWithoutLengthIsWrittenWithoutFrames)
{
    // Zero seconds are zero ticks, so the source is not asked for a single frame, yet a finished
    // file must still appear.
    Export e(0.0f);
    EXPECT_EQ(e.run(), MovieExportWritten);
    EXPECT_TRUE(e.frames->intervals.empty());
    EXPECT_TRUE(QFile::exists(e.target));
    EXPECT_FALSE(QFile::exists(e.temporary));
}

TEST(AVMovieFormatExporter, WithoutAMixTheMovieHasOnlyPictures)
{
    Export e(0.2f);
    ASSERT_EQ(e.run(), MovieExportWritten);
    const QJsonObject probe = Kinemora::Testing::probeMovie(e.target);
    EXPECT_FALSE(Kinemora::Testing::probedStream(probe, "video").isEmpty());
    EXPECT_TRUE(Kinemora::Testing::probedStream(probe, "audio").isEmpty());
}

} // namespace
