// The render controller against a stand-in tool (fake-render-tool.sh, chosen through the controller's
// environment override): the command line with its hexadecimal paths, the archives that exist while
// the tool runs and are gone after, the progress it reports, the result of every kind of ending, the
// "Cancel" and "Exit" lines it writes, and the endings without a tool.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <memory>
#include <optional>
#include <signal.h>
#include <string.h>

#include "ExportTestSupport.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "OrbelFoundation/Color.h"
#include "Support/ScopedVariable.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"
#include "VireziViruveZurozavoz/Render/RenderController.h"
#include "VireziViruveZurozavoz/Render/RenderErrorDescription.h"
#include "VireziViruveZurozavoz/Render/RenderToolArchive.h"

namespace {

using Kinemora::Testing::ScopedVariable;
using Kinemora::Testing::TemporaryFolder;
using Kinemora::Testing::waitUntil;
using Orbel::MotionFramework::NewMotionModel;
using Orbel::Rendering::RenderController;
using Orbel::Rendering::RenderErrorDescription;

const QString ProblemMessage = "A  problem occurred while making the movie. Please contact the software vendor.";
const QString SegmentationFaultMessage = QString("The movie could not be made: the render tool Pressrun crashed (%1, "
                                                 "signal 11). Please contact the software vendor.")
                                             .arg(QString::fromLocal8Bit(::strsignal(SIGSEGV)));

struct Result {
    bool success = false;
    QString error;
    QString exception;
};

// One controller run against the stand-in: the temporary folder is a fresh one (its name may be given),
// so that what the run leaves there shows.
class RenderControllerRun : public ::testing::Test {
protected:
    // The stand-in plays the part; the temporary folder is a fresh one of that name.
    void prepare(const QByteArray& part, const QString& temporaryName = "tmp")
    {
        m_temporary = m_folder.filePath(temporaryName);
        ASSERT_TRUE(QDir().mkpath(m_temporary));
        m_tmpdir.emplace("TMPDIR", QFile::encodeName(m_temporary));
        m_part.emplace("FAKE_RENDER_PART", part);
        m_record.emplace("FAKE_RENDER_RECORD", QFile::encodeName(m_folder.filePath("record.txt")));
        m_tool.emplace(RenderController::RenderToolVariable, FAKE_RENDER_TOOL);
    }

    void start(const QString& movieName = "Trip.final.m4v", bool motionBlur = false)
    {
        controller =
            std::make_unique<RenderController>(ExportTest::smallFormat(), m_folder.filePath(movieName), motionBlur);
        QObject::connect(controller.get(), &RenderController::updateRenderingProgress,
                         [this](float progress) { progressReports.push_back(progress); });
        QObject::connect(controller.get(), &RenderController::finished,
                         [this](bool success, const QString& error, const QString& exception) {
                             ++finishedCount;
                             result = Result{success, error, exception};
                         });
        controller->startRendering(NewMotionModel::newMotionModel(16.0f / 9, Orbel::Graphics::Color::black()));
    }

    void waitForEnd()
    {
        ASSERT_TRUE(waitUntil([this] { return finishedCount > 0; }));
    }

    QStringList recorded(const QString& kind) const
    {
        QStringList lines;
        for (const QString& line : QString::fromUtf8(m_folder.readFile("record.txt")).split('\n')) {
            if (line.startsWith(kind + " "))
                lines << line.mid(kind.size() + 1);
        }
        return lines;
    }

    QStringList leftInTemporaryFolder() const { return QDir(m_temporary).entryList(QDir::Files | QDir::Hidden); }

    TemporaryFolder m_folder;
    QString m_temporary;
    std::optional<ScopedVariable> m_tmpdir, m_part, m_record, m_tool;
    std::unique_ptr<RenderController> controller;
    std::vector<float> progressReports;
    int finishedCount = 0;
    Result result;
};

TEST_F(RenderControllerRun, StartsTheToolWithHexPathsOfArchivesThatLiveExactlyAsLongAsTheTool)
{
    prepare("success", QString::fromUtf8("tmp é"));
    start(QString::fromUtf8("Fériés à Zürich.final.m4v"), true);
    waitForEnd();
    EXPECT_TRUE(result.success);

    const QStringList arguments = recorded("argument");
    ASSERT_EQ(arguments.size(), 11);
    EXPECT_EQ(arguments.mid(0, 4), (QStringList{"render", "--motion-blur", "4", "--format-encoded-utf8"}));
    EXPECT_EQ(arguments[5], "--in-encoded-utf8");
    EXPECT_EQ(arguments[7], "--out-encoded-utf8");
    EXPECT_EQ(arguments[9], "--plugin-dir-encoded-utf8");
    // Every path as lower-case hexadecimal UTF-8: the user's suffix gives way to the format's.
    const QString movie = m_folder.filePath(QString::fromUtf8("Fériés à Zürich.final.mov"));
    EXPECT_EQ(arguments[8], QString::fromLatin1(movie.toUtf8().toHex()));
    EXPECT_TRUE(arguments[8].contains("c3a9"));
    // Without a "../PlugIns" beside the executable, its own folder.
    EXPECT_EQ(recorded("path").last(),
              "--plugin-dir-encoded-utf8 " + QDir(QCoreApplication::applicationDirPath()).absolutePath());

    // While the tool ran, the two archives were in the temporary folder, model and format under "root".
    const QStringList paths = recorded("path");
    ASSERT_EQ(paths.size(), 4);
    EXPECT_TRUE(paths[0].startsWith("--format-encoded-utf8 " + m_temporary + "/"));
    EXPECT_TRUE(paths[1].startsWith("--in-encoded-utf8 " + m_temporary + "/"));
    EXPECT_EQ(recorded("archive"), (QStringList{"--format-encoded-utf8 format", "--in-encoded-utf8 model"}));
    // ... and they are gone now.
    EXPECT_EQ(leftInTemporaryFolder(), QStringList());
}

TEST_F(RenderControllerRun, ReportsTheToolsProgressUnclampedAndEndsAtOne)
{
    prepare("success");
    start();
    waitForEnd();
    // "Progress 250" with a carriage return, 1000, 1500; the other lines change nothing.
    EXPECT_EQ(progressReports, (std::vector<float>{0.0f, 0.25f, 1.0f, 1.5f, 1.0f}));
    EXPECT_EQ(recorded("read"), QStringList{"Exit"});
    EXPECT_EQ(finishedCount, 1);
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.exception, "");
    EXPECT_EQ(recorded("argument")[2], "1");
}

struct EndingCase {
    const char* part;
    bool success;
    QString error;
    QString exception;
};

class RenderControllerEnding : public RenderControllerRun, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(RenderControllerEnding, GivesTheResultOfTheToolsEnding)
{
    prepare(GetParam().part);
    start();
    waitForEnd();
    EXPECT_EQ(finishedCount, 1);
    EXPECT_EQ(result.success, GetParam().success);
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_EQ(result.exception, GetParam().exception);
    EXPECT_EQ(progressReports.back(), 1.0f);
    EXPECT_EQ(leftInTemporaryFolder(), QStringList());
    // Every closing line is answered with "Exit"; a tool that closes nothing reads nothing.
    if (QByteArray(GetParam().part) != "configuration" && QByteArray(GetParam().part) != "silent") {
        EXPECT_EQ(recorded("read"), QStringList{"Exit"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, RenderControllerEnding,
    ::testing::Values(
        EndingCase{"success", true, "", ""}, EndingCase{"error-1", false, ProblemMessage, ""},
        EndingCase{"error-2", false, "The volume does not have enough space to make the movie.", ""},
        EndingCase{"error-3", false,
                   "The movie cannot be created due to an I/O error. Make sure the volume is working properly.", ""},
        EndingCase{"error-4", false, "The movie cannot be created. You may not have permissions to save the file.", ""},
        EndingCase{"error-5", false,
                   "The volume cannot be found. You may need to remove a slash (/) from the volume name.", ""},
        EndingCase{"error-6", false, "The connection to the renderer was broken. Please contact the software vendor.",
                   ""},
        // A code without a message, no code at all and no result line: a failure still has a text.
        EndingCase{"error-7", false, ProblemMessage, ""}, EndingCase{"error-x", false, ProblemMessage, ""},
        EndingCase{"silent", false, ProblemMessage, ""},
        EndingCase{"exception", false, ProblemMessage, "Renderer::render / boom in the writer"},
        // "Success", then a crash: the message names it.
        EndingCase{"crash", false, SegmentationFaultMessage, ""},
        // A configuration error: exit code 1.
        EndingCase{"configuration", false, ProblemMessage, ""}),
    [](const ::testing::TestParamInfo<EndingCase>& testParam) {
        QString name = testParam.param.part;
        return name.replace('-', '_').toStdString();
    });

TEST_F(RenderControllerRun, ACancelIsSentToTheToolAndEndsInFailureWithoutMessages)
{
    prepare("cancel");
    start();
    ASSERT_TRUE(waitUntil([this] { return progressReports.size() >= 2; }));
    controller->cancelRendering();
    waitForEnd();
    EXPECT_EQ(recorded("read"), (QStringList{"Cancel", "Exit"}));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.exception, "");
}

TEST_F(RenderControllerRun, AFailedFrameIsNoClosingLineSoACancelStillReachesTheTool)
{
    prepare("frame-exception");
    start();
    // The stand-in reports a half after the failed frame, so the controller has read that line.
    ASSERT_TRUE(waitUntil([this] { return progressReports.size() >= 2 && progressReports.back() == 0.5f; }));
    controller->cancelRendering();
    waitForEnd();
    EXPECT_EQ(recorded("read"), (QStringList{"Cancel", "Exit"}));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.exception, "Renderer::imageForTimeInterval / a frame failed");
}

TEST_F(RenderControllerRun, AToolThatCannotStartEndsWithTheFirstMessageAndNoFiles)
{
    prepare("success");
    const ScopedVariable missing(RenderController::RenderToolVariable, "/no/such/folder/Pressrun");
    start();
    waitForEnd();
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.error, ProblemMessage);
    EXPECT_EQ(progressReports, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(leftInTemporaryFolder(), QStringList());
}

TEST_F(RenderControllerRun, ArchivesThatCannotBeWrittenEndWithTheFirstMessageWithoutStartingTheTool)
{
    prepare("success");
    // A temporary "folder" that is a file: the archives cannot be made.
    ASSERT_TRUE(QDir(m_temporary).removeRecursively());
    m_folder.writeFile("tmp", "not a folder");
    start();
    // Reported from the event loop, not inside the call.
    EXPECT_EQ(finishedCount, 0);
    waitForEnd();
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.error, ProblemMessage);
    EXPECT_FALSE(QFile::exists(m_folder.filePath("record.txt")));
}

TEST_F(RenderControllerRun, AControllerDestroyedWhileTheToolRunsStopsItAndRemovesTheArchives)
{
    prepare("hang");
    start();
    ASSERT_TRUE(waitUntil([this] { return progressReports.size() >= 2; }));
    ASSERT_EQ(leftInTemporaryFolder().size(), 2);
    const QStringList pid = recorded("pid");
    ASSERT_EQ(pid.size(), 1);
    controller.reset();
    EXPECT_EQ(leftInTemporaryFolder(), QStringList());
    EXPECT_EQ(finishedCount, 0);
    // The tool was stopped and reaped.
    EXPECT_NE(::kill(pid[0].toInt(), 0), 0);
}

TEST(RenderControllerChecks, AFormatAndAFileNameAreRequired)
{
    const auto model = NewMotionModel::newMotionModel(16.0f / 9, Orbel::Graphics::Color::black());
    RenderController withoutFormat(nullptr, "/tmp/movie.mov", false);
    EXPECT_THROW(withoutFormat.startRendering(model), std::exception);
    RenderController withoutName(ExportTest::smallFormat(), "", false);
    EXPECT_THROW(withoutName.startRendering(model), std::exception);
}

TEST(RenderToolArchive, HexEncodesUtf8InLowerCase)
{
    EXPECT_EQ(Orbel::Rendering::hexEncodedStringUtf8("abc"), "616263");
    EXPECT_EQ(Orbel::Rendering::hexEncodedStringUtf8(QString::fromUtf8("é")), "c3a9");
    EXPECT_EQ(Orbel::Rendering::hexEncodedStringUtf8(""), "");
}

TEST(RenderErrorDescription, HasNoMessageOutsideOneToSix)
{
    EXPECT_EQ(RenderErrorDescription(1), ProblemMessage);
    EXPECT_EQ(RenderErrorDescription(0), "");
    EXPECT_EQ(RenderErrorDescription(7), "");
}

TEST(RenderErrorDescription, ACrashNamesTheRenderToolAndTheSignal)
{
    EXPECT_EQ(Orbel::Rendering::RenderToolCrashDescription(SIGSEGV), SegmentationFaultMessage);
    EXPECT_EQ(Orbel::Rendering::RenderToolCrashDescription(0),
              "The movie could not be made: the render tool Pressrun "
              "crashed (signal 0). Please contact the software vendor.");
}

} // namespace
