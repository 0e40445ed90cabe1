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

constexpr int Width = 1920;
constexpr int Height = 1080;

// Frame `index` of the movie's first video stream as 32-bit B, G, R, A rows.
QByteArray decodedFrame(const QString& movie, int index)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg",
                 {"-v", "error", "-i", movie, "-map", "0:v:0", "-vf", QString("select=eq(n\\,%1)").arg(index),
                  "-sws_flags", "bicubic+accurate_rnd+full_chroma_int", "-frames:v", "1", "-f", "rawvideo", "-pix_fmt",
                  "bgra", "-"});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return {};
    return ffmpeg.readAllStandardOutput();
}

void rendersTheMovie(bool withDisplay)
{
    if (withDisplay && qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display in this environment";
    TemporaryFolder folder;
    const QString place = folder.filePath(QString::fromUtf8("Fériés à Zürich"));
    ASSERT_TRUE(QDir().mkpath(place));
    ASSERT_TRUE(QDir().mkpath(folder.filePath("PlugIns")));
    const auto model = movie(folder, 1);
    const auto format = ExportTest::smallFormat(30, 1, Width, Height);
    const QString modelFile =
        writeArchive(place + "/model.xml", L"model", Orbel::MotionFramework::archivableHandle(model));
    const QString formatFile = writeArchive(place + "/format.xml", L"format", format);
    const QString target = place + "/movie.mov";

    ToolRun run({"render", "--motion-blur", "1", "--format-encoded-utf8", hex(formatFile), "--in-encoded-utf8",
                 hex(modelFile), "--out-encoded-utf8", hex(target), "--plugin-dir-encoded-utf8",
                 hex(folder.filePath("PlugIns"))},
                withDisplay);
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
    EXPECT_EQ(video["width"].toInt(), Width);
    EXPECT_EQ(video["height"].toInt(), Height);
    EXPECT_EQ(video["r_frame_rate"].toString(), "30/1");
    EXPECT_EQ(audio["codec_name"].toString(), "aac");
    const double seconds = video["duration"].toString().toDouble();
    EXPECT_DOUBLE_EQ(seconds, 1.5);
    EXPECT_EQ(video["nb_frames"].toString().toInt(), int(std::lround(seconds * 30)));

    // A frame in the dissolve, decoded, is the one rendered here within a few levels.
    const int index = 20;
    const QByteArray frame = decodedFrame(target, index);
    ASSERT_EQ(frame.size(), Width * Height * 4);
    Orbel::MotionFramework::Exporter exporter(model);
    const QImage expected = Orbel::Imaging::getQImage(
        exporter.imageForTimeInterval(TimeInterval(MediaTime(index / 30.0f), MediaTime((index + 1) / 30.0f)),
                                      Size(Width, Height), boost::make_shared<MotionSession>()));
    ASSERT_EQ(expected.size(), QSize(Width, Height));
    const auto* decoded = reinterpret_cast<const unsigned char*>(frame.constData());
    long total = 0;
    int worst = 0;
    for (int y = 0; y < Height; ++y) {
        const auto* row = expected.constScanLine(y);
        for (int x = 0; x < Width * 4; ++x) {
            if (x % 4 == 3)
                continue;
            const int difference = std::abs(int(row[x]) - int(decoded[y * Width * 4 + x]));
            total += difference;
            worst = std::max(worst, difference);
        }
    }
    EXPECT_LE(double(total) / (Width * Height * 3), 3.0);
    EXPECT_LE(worst, 24);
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
