// The render tool's protocol over a small movie (two photos, a dissolve, a sound clip; 45 frames of
// 160 x 120): what the lines on its standard input do, and when it exits.
#include <gtest/gtest.h>

#include <QFile>

#include "ExportTestSupport.h"
#include "PhotoMovieSupport.h"
#include "PressrunToolSupport.h"

#include "MotionFramework/Core/ArchivableHandle.h"
#include "OrbelFoundation/MainThreadQueue.h"

namespace {

using namespace PressrunTest;

struct InputCase {
    const char* name;
    // Written before the job starts; "Exit" is written after the closing line unless the input says.
    QByteArray input;
    QString closingLine;
    // How many "Progress" lines come before it; -1 for every frame's.
    int progressLines;
};

class PressrunInput : public ::testing::TestWithParam<InputCase> {};

TEST_P(PressrunInput, DecidesTheJobsEnding)
{
    PhotoMovie::TemporaryFolder folder;
    const QString model = writeArchive(folder.filePath("model.xml"), L"model",
                                       Orbel::MotionFramework::archivableHandle(PhotoMovie::movie(folder, 1)));
    const QString format =
        writeArchive(folder.filePath("format.xml"), L"format", ExportTest::smallFormat(30, 1, 160, 120));
    const QString movie = folder.filePath("movie.mov");
    ToolRun run({"render", "--in", model, "--out", movie, "--format", format});
    run.write(GetParam().input);
    ASSERT_TRUE(run.waitForLine(GetParam().closingLine)) << run.errorLines().join('\n').toStdString();
    const bool exitSent = GetParam().input.contains("Exit\n");
    if (!exitSent) {
        // The tool waits for "Exit" after its closing line.
        EXPECT_EQ(run.process.state(), QProcess::Running);
        run.write("Exit\n");
    }
    EXPECT_EQ(run.finish(), 0);

    const QStringList lines = run.protocolLines();
    EXPECT_EQ(lines.last(), GetParam().closingLine);
    const int expectedProgress = GetParam().progressLines < 0 ? 45 : GetParam().progressLines;
    EXPECT_EQ(lines.size(), expectedProgress + 1) << lines.join('\n').toStdString();
    for (int i = 0; i < lines.size() - 1; ++i)
        EXPECT_EQ(lines[i], QString("Progress %1").arg(unsigned(float(double(i) / 45) * 1000.0f))) << i;
    EXPECT_EQ(QFile::exists(movie), GetParam().closingLine == "Success");
    EXPECT_FALSE(QFile::exists(folder.filePath("movie-temp.mov")));
    Orbel::Foundation::ExecuteMainThreadFunctions();
}

INSTANTIATE_TEST_SUITE_P(Lines, PressrunInput,
                         ::testing::Values(InputCase{"Cancel", "Cancel\n", "Error 1", 0},
                                           // Not exactly "Cancel": taken and dropped.
                                           InputCase{"CancelWithCarriageReturn", "Cancel\r\n", "Success", -1},
                                           // One check drops the other line, the next cancels.
                                           InputCase{"OtherLineThenCancel", "other\nCancel\n", "Error 1", 1},
                                           // Nothing after "Exit" is read: the job runs to its end.
                                           InputCase{"ExitThenCancel", "Exit\nCancel\n", "Success", -1}),
                         [](const ::testing::TestParamInfo<InputCase>& testParam) {
                             return std::string(testParam.param.name);
                         });

TEST(PressrunInputEnd, ClosedInputEndsTheToolAfterItsJobLikeExit)
{
    PhotoMovie::TemporaryFolder folder;
    const QString model = writeArchive(folder.filePath("model.xml"), L"model",
                                       Orbel::MotionFramework::archivableHandle(PhotoMovie::movie(folder, 1)));
    const QString format =
        writeArchive(folder.filePath("format.xml"), L"format", ExportTest::smallFormat(30, 1, 160, 120));
    ToolRun run({"render", "--in", model, "--out", folder.filePath("movie.mov"), "--format", format});
    run.closeInput();
    EXPECT_EQ(run.finish(), 0);
    EXPECT_EQ(run.protocolLines().last(), "Success");
    Orbel::Foundation::ExecuteMainThreadFunctions();
}

} // namespace
