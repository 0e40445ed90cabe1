// The platform video source's thumbnail, built on the thumbnail pool while the main thread closes and
// reopens the movie: a build keeps the frame reader it started with, and the thumbnail that comes in
// shows the movie's first frame.
#include <gtest/gtest.h>

#include "MediaFixtures.h"
#include "ThumbnailTestSupport.h"

#include <QImage>

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModel.h"
#include "MotionFramework/Video/AVVideoSource.h"
#include "MotionFramework/Video/VideoClip.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "Support/PixelAssertions.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

using Kinemora::Testing::pixelNear;
using Kinemora::Testing::waitUntil;
using Orbel::Foundation::makeString;
using Orbel::Foundation::URL;
using namespace Orbel::MotionFramework;

TEST(AVVideoSourceThumbnail, BuildsSurviveTheMovieBeingClosedAndReopened)
{
    if (!Kinemora::Testing::haveFFmpegTool())
        GTEST_SKIP() << "the ffmpeg tool is missing";
    const Kinemora::Testing::TemporaryFolder folder;
    const QString path = folder.filePath("green.mov");
    const QString error = Kinemora::Testing::runFFmpeg(
        {"-f", "lavfi", "-i", "color=c=0x00ff00:s=160x90:r=30:d=1", "-c:v", "mjpeg", "-q:v", "2", path});
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();

    const URL url = URL::fromLocalFile(makeString(path));
    const auto source = std::dynamic_pointer_cast<AVVideoSource>(VideoSource::makeFileVideoSourceWithURL(url));
    const auto clip = VideoClip::newVideoClip(source, 16.0f / 9.0f);
    int announced = 0;
    clip->imageSourceChangedSignal().connect([&](std::shared_ptr<NewClip>, bool) { ++announced; });
    for (int round = 0; round < 8; ++round) {
        // A new loader each time: nothing until its build has run.
        clip->setAspectRatio(round % 2 ? 16.0f / 9.0f : 4.0f / 3.0f);
        EXPECT_FALSE(source->thumbnailImageModel()) << round;
        if (round % 2)
            source->unprepare();
        else
            source->setURL(url);
    }
    ASSERT_TRUE(waitUntil([&] { return source->thumbnailImageModel() != nullptr && announced > 0; },
                          Kinemora::Testing::DefaultWaitLimit,
                          [] { Orbel::Foundation::ExecuteMainThreadFunctions(); }));
    const QImage thumbnail =
        Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(source->thumbnailImageModel())).copy();
    EXPECT_EQ(thumbnail.size(), QSize(128, 72));
    EXPECT_TRUE(pixelNear(thumbnail, 64, 36, Qt::green, 12));
    ThumbnailTest::drainThumbnailPool();
    Orbel::Foundation::ExecuteMainThreadFunctions();
}
