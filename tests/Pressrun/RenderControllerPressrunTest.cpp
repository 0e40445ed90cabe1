// The render controller with the real render tool: a movie made, and a render cancelled.
#include <gtest/gtest.h>

#include <QFile>

#include <optional>

#include "ExportTestSupport.h"
#include "PhotoMovieSupport.h"
#include "PressrunToolSupport.h"

#include "OrbelFoundation/MainThreadQueue.h"
#include "Platform/Media/MovieProbe.h"
#include "Support/WaitUntil.h"
#include "VireziViruveZurozavoz/Render/RenderController.h"

namespace {

using namespace PhotoMovie;
using Orbel::Rendering::RenderController;

class RenderControllerWithPressrun : public ::testing::Test {
protected:
    void SetUp() override { qputenv(RenderController::RenderToolVariable, PRESSRUN_PROGRAM); }
    void TearDown() override
    {
        qunsetenv(RenderController::RenderToolVariable);
        Orbel::Foundation::ExecuteMainThreadFunctions();
    }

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
        if (cancel)
            controller->cancelRendering();
        ASSERT_TRUE(Kinemora::Testing::waitUntil([this] { return finished; }, PressrunTest::RenderWait));
    }

    TemporaryFolder folder;
    std::optional<RenderController> controller;
    bool finished = false;
    bool succeeded = false;
    float lastProgress = -1;
    QString errorText, exceptionText;
};

TEST_F(RenderControllerWithPressrun, MakesTheMovie)
{
    render(false);
    EXPECT_TRUE(succeeded) << errorText.toStdString() << " " << exceptionText.toStdString();
    EXPECT_EQ(errorText, "");
    EXPECT_EQ(exceptionText, "");
    EXPECT_EQ(lastProgress, 1.0f);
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

} // namespace
