// The render tool makes a movie from the archives its parent writes, with hexadecimal paths in a
// folder with non-ASCII letters and a plug-in folder that holds no plug-ins (Qt's own still load the
// JPEG photos): two photos, a dissolve and a sound clip become a 1080p H.264 movie at 30 frames per
// second with AAC sound whose frames are the ones rendered in-process. Once without a display and once
// on the X display when there is one.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <QDir>
#include <QImage>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ExportTestSupport.h"
#include "PhotoMovieSupport.h"
#include "PressrunFrameSupport.h"
#include "PressrunToolSupport.h"

#include "Imaging/Images/Image.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Rendering/Exporter.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "Platform/Media/MovieProbe.h"

namespace {

using namespace PressrunTest;
using namespace PhotoMovie;

constexpr int RenderWidth = 1920;
constexpr int RenderHeight = 1080;

void rendersTheMovie(bool withDisplay)
{
    if (withDisplay && qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display in this environment";
    TemporaryFolder folder;
    const QString place = folder.filePath(QString::fromUtf8("Fériés à Zürich"));
    ASSERT_TRUE(QDir().mkpath(place));
    ASSERT_TRUE(QDir().mkpath(folder.filePath("PlugIns")));
    const auto model = movie(folder, 1);
    const auto format = ExportTest::smallFormat(30, 1, RenderWidth, RenderHeight);
    const QString modelFile =
        writeArchive(place + "/model.xml", L"model", Orbel::MotionFramework::archivableHandle(model));
    const QString formatFile = writeArchive(place + "/format.xml", L"format", format);
    const QString target = place + "/movie.mov";

    ToolRun run(renderArguments(formatFile, modelFile, target, folder.filePath("PlugIns")), withDisplay);
    ASSERT_TRUE(run.waitForLine("Success")) << run.errorLines().join('\n').toStdString();
    run.write("Exit\n");
    ASSERT_EQ(run.finish(), 0);
    const QStringList lines = run.protocolLines();
    ASSERT_EQ(lines.size(), 46) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.first(), "Progress 0");
    EXPECT_EQ(lines[44], QString("Progress %1").arg(unsigned(float(44.0 / 45) * 1000.0f)));

    const QJsonObject probe = Kinemora::Testing::probeMovie(target);
    const QJsonObject video = Kinemora::Testing::probedStream(probe, "video");
    const QJsonObject audio = Kinemora::Testing::probedStream(probe, "audio");
    EXPECT_EQ(video["codec_name"].toString(), "h264");
    EXPECT_EQ(video["width"].toInt(), RenderWidth);
    EXPECT_EQ(video["height"].toInt(), RenderHeight);
    EXPECT_EQ(video["r_frame_rate"].toString(), "30/1");
    EXPECT_EQ(audio["codec_name"].toString(), "aac");
    const double seconds = video["duration"].toString().toDouble();
    EXPECT_DOUBLE_EQ(seconds, 1.5);
    EXPECT_EQ(video["nb_frames"].toString().toInt(), int(std::lround(seconds * 30)));

    // A frame in the dissolve, decoded, is the one rendered here within a few levels.
    const int index = 20;
    const QByteArray frame = decodedFrame(target, index);
    ASSERT_EQ(frame.size(), RenderWidth * RenderHeight * 4);
    const FrameDifference difference = differenceFromRendered(model, frame, index, RenderWidth, RenderHeight);
    EXPECT_LE(difference.mean, 3.0);
    EXPECT_LE(difference.worst, 24);
    Orbel::Foundation::ExecuteMainThreadFunctions();
}

TEST(PressrunRenderWithoutDisplay, MakesTheMovieOfTheArchives)
{
    rendersTheMovie(false);
}

TEST(PressrunRenderWithDisplay, MakesTheMovieOfTheArchives)
{
    rendersTheMovie(true);
}

} // namespace
