// The render controller with the real render tool: a movie made, a render cancelled, and a tool killed
// while it renders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <csignal>
#include <cstring>
#include <optional>

#include <sys/types.h>

#include "ExportTestSupport.h"
#include "PhotoMovieSupport.h"
#include "PressrunToolSupport.h"

#include "OrbelFoundation/MainThreadQueue.h"
#include "Platform/CrashLog/CrashLogWriter.h"
#include "Platform/Media/MovieProbe.h"
#include "Support/WaitUntil.h"
#include "VireziViruveZurozavoz/Render/RenderController.h"

namespace {

using namespace PhotoMovie;
using Orbel::Rendering::RenderController;

// Drives a RenderController with the real tool; the connected lambdas store its reports in the
// members for the tests to read. The folder is declared before the controller so that it outlives
// it.
class RenderControllerWithPressrun : public ::testing::Test {
protected:
    void SetUp() override { qputenv(RenderController::RenderToolVariable, PRESSRUN_PROGRAM); }
    void TearDown() override
    {
        qunsetenv(RenderController::RenderToolVariable);
        Orbel::Foundation::ExecuteMainThreadFunctions();
    }

    // Returns once the controller has reported its end. The ASSERT leaves only this helper, so
    // after a time-out the test's own checks still run, with `succeeded` still false.
    void render(bool cancel)
    {
        controller.emplace(ExportTest::smallFormat(30, 1, 160, 120), folder.filePath("Ünïcødé.m4v"), false);
        QObject::connect(&*controller, &RenderController::updateRenderingProgress,
                         [this](float progress) { lastProgress = progress; });
        QObject::connect(&*controller, &RenderController::finished,
                         [this](bool success, const QString& error, const QString& exception) {
                             finished = true;
                             succeeded = success;
                             errorText = error;
                             exceptionText = exception;
                         });
        controller->startRendering(movie(folder, 1));
        // Cancels before the test has waited for anything; `finished` must come after a cancel
        // too, or the wait below runs its full 240 seconds.
        if (cancel)
            controller->cancelRendering();
        ASSERT_TRUE(Kinemora::Testing::waitUntil([this] { return finished; }, PressrunTest::RenderWait));
    }

    TemporaryFolder folder;
    std::optional<RenderController> controller;
    bool finished = false;
    bool succeeded = false;
    // Outside the range of progress, so a run without any report fails the check for 1.
    float lastProgress = -1;
    QString errorText, exceptionText;
};

TEST_F(RenderControllerWithPressrun, MakesTheMovie)
{
    render(false);
    EXPECT_TRUE(succeeded) << errorText.toStdString() << " " << exceptionText.toStdString();
    EXPECT_EQ(errorText, "");
    EXPECT_EQ(exceptionText, "");
    // The tool's last progress line for these 45 frames is "Progress 977" (44 / 45 in truncated
    // thousandths), so its progress lines alone do not give an exact 1.
    EXPECT_EQ(lastProgress, 1.0f);
    // Asked for as .m4v, made as .mov: outputPath tells the name really used.
    const QString movie = folder.filePath("Ünïcødé.mov");
    EXPECT_EQ(controller->outputPath(), movie);
    const QJsonObject video = Kinemora::Testing::probedStream(Kinemora::Testing::probeMovie(movie), "video");
    EXPECT_EQ(video["nb_frames"].toString().toInt(), 45);
}

TEST_F(RenderControllerWithPressrun, ACancelLeavesNoMovieAndNoMessage)
{
    render(true);
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(errorText, "");
    EXPECT_EQ(exceptionText, "");
    EXPECT_FALSE(QFile::exists(folder.filePath("Ünïcødé.mov")));
    EXPECT_FALSE(QFile::exists(folder.filePath("Ünïcødé-temp.mov")));
}

// A folder with a user's file of the temporary's name, and the render tool stopped at its first frame's
// progress in it, writing "Trip.mov".
class RenderControllerStoppedPressrun : public RenderControllerWithPressrun {
protected:
    QStringList entries() const
    {
        // Hidden entries count too, so a leftover dot file shows. QDir sorts by name, so two lists
        // compare whatever the order of creation.
        return QDir(place->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // The tool's process, stopped; 0 when it ended first.
    qint64 startAndStop()
    {
        place.emplace();
        place->writeFile("Trip-temp.mov", "the user's own file");
        const auto model = movie(*place, 1);
        // Taken after the model is built, so any files that puts in the folder count as there
        // before, and ahead of the controller, so what a render adds shows.
        before = entries();
        finished = false;
        controller.emplace(ExportTest::smallFormat(30, 1, 640, 480), place->filePath("Trip.mov"), false);
        pid = 0;
        QObject::connect(&*controller, &RenderController::updateRenderingProgress, [this](float progress) {
            const auto* tool = controller->findChild<QProcess*>();
            // Stops the tool once, at the first report above 0: with 45 frames that is about 1 /
            // 45. The process id is 0 when no process runs, and kill with 0 would signal the
            // test's own process group.
            if (pid == 0 && progress > 0 && progress < 1 && tool && tool->processId() > 0) {
                pid = tool->processId();
                ::kill(pid_t(pid), SIGSTOP);
            }
        });
        QObject::connect(&*controller, &RenderController::finished,
                         [this](bool success, const QString& error, const QString&) {
                             finished = true;
                             succeeded = success;
                             errorText = error;
                         });
        controller->startRendering(model);
        // An early end stops the wait as well. After a time-out pid is still 0, so the callers'
        // ASSERT_NE catches both.
        Kinemora::Testing::waitUntil([this] { return pid != 0 || finished; }, PressrunTest::RenderWait);
        return finished ? 0 : pid;
    }

    // Nothing beside the movie but what was there, the user's file as it was.
    void expectNothingLeft() const
    {
        EXPECT_EQ(entries(), before);
        // The list of names would not show an overwritten file.
        EXPECT_EQ(place->readFile("Trip-temp.mov"), "the user's own file");
    }

    std::optional<TemporaryFolder> place;
    QStringList before;
    qint64 pid = 0;
};

TEST_F(RenderControllerStoppedPressrun, AToolKilledWhileItRendersIsToldAsItsCrashAndLeavesNothingBesideTheMovie)
{
    for (const int signal_number : {SIGSEGV, SIGABRT, SIGKILL}) {
        SCOPED_TRACE(::strsignal(signal_number));
        ASSERT_NE(startAndStop(), 0) << "the tool ended before it could be stopped";
        // The movie being written has no name.
        expectNothingLeft();

        // SIGSEGV and SIGABRT stay pending in the stopped tool until SIGCONT and then strike
        // before it renders on; SIGKILL needs no SIGCONT. Sent in this order, the signal meets the
        // tool in mid-render.
        ASSERT_EQ(::kill(pid_t(pid), signal_number), 0);
        ::kill(pid_t(pid), SIGCONT);
        ASSERT_TRUE(Kinemora::Testing::waitUntil([this] { return finished; }, PressrunTest::RenderWait));

        EXPECT_FALSE(succeeded);
        EXPECT_EQ(errorText,
                  QString("The movie could not be made: the render tool Pressrun crashed (%1, signal %2). "
                          "Please contact the software vendor.")
                      .arg(QString::fromLocal8Bit(::strsignal(signal_number)))
                      .arg(signal_number));
        expectNothingLeft();
        // A signal the tool can catch leaves its crash log, named after the tool and its process.
        const QStringList logs = QDir(Kinemora::Platform::crashLogFolder())
                                     .entryList({QString("Pressrun_*_%1.crash").arg(pid)}, QDir::Files);
        // SIGKILL cannot be caught, so it leaves no log. The process id in the pattern keeps the
        // logs of other processes out of the count.
        EXPECT_EQ(logs.size(), signal_number == SIGKILL ? 0 : 1) << logs.join(' ').toStdString();
    }
}

TEST_F(RenderControllerStoppedPressrun, AControllerGoneWhileTheToolRendersLeavesNothingBesideTheMovie)
{
    // As when its window closes: the tool is stopped for good.
    ASSERT_NE(startAndStop(), 0) << "the tool ended before it could be stopped";
    // The checks follow without a wait, so the folder must be in order when the destructor
    // returns. A process under SIGSTOP runs no handler, so SIGTERM alone might not end it.
    controller.reset();
    EXPECT_FALSE(finished);
    expectNothingLeft();
}

} // namespace
