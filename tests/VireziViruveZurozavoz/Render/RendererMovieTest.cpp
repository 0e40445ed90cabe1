// The render job end to end: photos panned and zoomed, joined by a dissolve, with a sound clip, written
// as a small movie whose sound lasts exactly as long as its pictures and whose frames are the frame
// renderer's; and a cancel through the controller before the first frame.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <QFile>

#include <algorithm>
#include <cstdlib>

#include "ExportTestSupport.h"
#include "PhotoMovieSupport.h"
#include "RenderTestSupport.h"

#include "Imaging/Images/Image.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Rendering/Exporter.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "Platform/Media/MovieProbe.h"

namespace {

using namespace PhotoMovie;
using ExportTest::smallFormat;
using Orbel::Rendering::Renderer;
using RenderTest::RecordingController;

double streamSeconds(const QJsonObject& probe, const char* type)
{
    return Kinemora::Testing::probedStream(probe, type)["duration"].toString().toDouble();
}

TEST(RendererMovie, PhotosADissolveAndSoundMakeAMovieWhoseSoundEndsWithItsPictures)
{
    // The sound is shorter than the pictures: silence follows it.
    {
        TemporaryFolder folder;
        const auto model = movie(folder, 1);
        ASSERT_NEAR(model->totalExportDuration().seconds(), 1.5f, 1e-4f);
        const QString target = folder.filePath("movie.mov");
        const auto controller = std::make_shared<RecordingController>();
        const auto renderer =
            std::make_shared<Renderer>(model, smallFormat(30, 1, 160, 120), Orbel::Foundation::makeString(target),
                                       boost::make_shared<MotionSession>(), controller);
        renderer->render();
        ASSERT_EQ(controller->results, std::vector<std::string>{"success()"});
        // Before each frame, the fraction written so far.
        ASSERT_EQ(controller->progressReports.size(), 45u);
        for (int k = 0; k < 45; ++k)
            EXPECT_FLOAT_EQ(controller->progressReports[k], float(k) / 45) << k;
        EXPECT_FALSE(QFile::exists(folder.filePath("movie-temp.mov")));

        const QJsonObject probe = Kinemora::Testing::probeMovie(target);
        EXPECT_EQ(Kinemora::Testing::probedStream(probe, "video")["nb_frames"].toString().toInt(), 45);
        EXPECT_DOUBLE_EQ(streamSeconds(probe, "video"), 1.5);
        EXPECT_NEAR(streamSeconds(probe, "audio"), streamSeconds(probe, "video"), 1.0 / 44100 + 1e-6);

        // A frame in the dissolve, decoded, is the frame renderer's within a few levels.
        const int index = 20;
        const QByteArray frames = Kinemora::Testing::decodedFrames(target);
        ASSERT_EQ(frames.size(), 45 * 160 * 120 * 4);
        Orbel::MotionFramework::Exporter exporter(model);
        const auto session = boost::make_shared<MotionSession>();
        const QImage expected = Orbel::Imaging::getQImage(exporter.imageForTimeInterval(
            TimeInterval(MediaTime(index / 30.0f), MediaTime((index + 1) / 30.0f)), Size(160, 120), session));
        const auto* decoded = reinterpret_cast<const unsigned char*>(frames.constData()) + index * 160 * 120 * 4;
        long total = 0;
        int worst = 0;
        for (int y = 0; y < 120; ++y) {
            const auto* row = expected.constScanLine(y);
            for (int x = 0; x < 160 * 4; ++x) {
                if (x % 4 == 3)
                    continue;
                const int difference = std::abs(int(row[x]) - int(decoded[y * 160 * 4 + x]));
                total += difference;
                worst = std::max(worst, difference);
            }
        }
        // H.264 at its default quality: measured 1.9 on average, 11 at worst.
        EXPECT_LE(double(total) / (160 * 120 * 3), 3.0);
        EXPECT_LE(worst, 24);
    }
    Orbel::Foundation::ExecuteMainThreadFunctions();
}

TEST(RendererMovie, ACancelWaitingBeforeTheFirstFrameLeavesNoFiles)
{
    TemporaryFolder folder;
    const auto controller = std::make_shared<RecordingController>();
    controller->input = {"Cancel"};
    const QString target = folder.filePath("movie.mov");
    const auto renderer = std::make_shared<Renderer>(movie(folder, 1), smallFormat(30, 1, 160, 120),
                                                     Orbel::Foundation::makeString(target),
                                                     boost::make_shared<MotionSession>(), controller);
    renderer->render();
    EXPECT_EQ(controller->results, std::vector<std::string>{"error(1)"});
    EXPECT_TRUE(controller->progressReports.empty());
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_FALSE(QFile::exists(folder.filePath("movie-temp.mov")));
    Orbel::Foundation::ExecuteMainThreadFunctions();
}

} // namespace
