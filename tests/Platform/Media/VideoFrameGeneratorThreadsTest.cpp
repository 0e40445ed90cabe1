// One frame generator shared by two threads, as the preview and the thumbnail thread share it: each
// gets the frames it asks for while the other moves the decoder elsewhere.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "MediaFixtures.h"
#include "Platform/Media/MediaAsset.h"
#include "Platform/Media/VideoFrameGenerator.h"
#include "Support/TemporaryFolder.h"

namespace Kinemora::Platform {
namespace {

using namespace Testing;

TEST(VideoFrameGeneratorThreads, TwoThreadsGetTheirOwnFrames)
{
    if (!haveFFmpegTool())
        GTEST_SKIP() << "the ffmpeg tool is not installed";
    TemporaryFolder folder;
    const NumberedMovie movie{"H264", "shared.mp4", {"-c:v", "libx264", "-preset", "veryfast", "-g", "30"},
                              "30",   30.0,         0};
    QString error;
    const QString path = makeNumberedMovie(folder, movie, 2, error);
    ASSERT_FALSE(path.isEmpty()) << error.toStdString();
    const auto generator = VideoFrameGenerator::open(MediaAsset::open(path.toStdString()));
    ASSERT_NE(generator, nullptr);

    // One plays forward; the other asks for frames from the end backwards.
    const auto run = [&generator](bool forward, std::vector<int>& wrong) {
        for (int i = 0; i < 60; ++i) {
            const int frame = forward ? i : 59 - i;
            const int shown = frameNumberAt(*generator, frame / 30.0 + 0.001);
            if (shown != frame)
                wrong.push_back(frame);
        }
    };
    std::vector<int> wrongForward;
    std::vector<int> wrongBackward;
    std::thread player(run, true, std::ref(wrongForward));
    std::thread thumbnails(run, false, std::ref(wrongBackward));
    player.join();
    thumbnails.join();
    EXPECT_EQ(wrongForward, std::vector<int>());
    EXPECT_EQ(wrongBackward, std::vector<int>());
}

} // namespace
} // namespace Kinemora::Platform
