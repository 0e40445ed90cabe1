// A gather running while the window's periodic step inserts a finished video import: the thread reads
// only the list of files made before it started, never the document.
#include <gtest/gtest.h>

#include <QDir>

#include "DocumentSupport.h"
#include "GatherMediaRecorder.h"
#include "Kinemora/Dialogs/GatherMediaThread.h"
#include "Kinemora/Document/VideoPromise.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MediaFileSupport.h"
#include "MotionFramework/Video/VideoClip.h"
#include "Support/TemporaryFolder.h"

namespace {

TEST(GatherMediaThreads, AVideoArrivingDuringTheGatherIsNotSeenByTheThread)
{
    if (!Kinemora::Testing::haveFFmpegTool())
        GTEST_SKIP() << "the ffmpeg tool is missing";
    Kinemora::Testing::TemporaryFolder sources;
    Kinemora::Testing::TemporaryFolder gathered;
    const auto model = Kinemora::Testing::newDocument();
    model->addPhotoTrack();
    const auto track = model->firstPhotoTrack();
    constexpr int PhotoCount = 12;
    for (int index = 0; index < PhotoCount; ++index) {
        const QString path = sources.filePath(QStringLiteral("p%1.png").arg(index));
        ASSERT_TRUE(Kinemora::Testing::writePicture(path, {32, 18}));
        ASSERT_TRUE(model->receiveImage(nullptr, Kinemora::Testing::fileURL(path), track, nullptr, true));
    }
    const QString movie = sources.filePath("walk.avi");
    const QString error = Kinemora::Testing::writeMovie(movie);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const auto promise = model->receiveVideo(Kinemora::Testing::fileURL(movie), track, nullptr);

    auto* thread = new GatherMediaThread(model, QDir(gathered.path()));
    Kinemora::Testing::GatherMediaRecorder recorder(thread);
    thread->start();
    // What the periodic step does with a finished import, while the thread copies.
    bool finished = false;
    const auto video = promise->run(model, finished);
    ASSERT_TRUE(video);
    ASSERT_TRUE(recorder.waitForEnd());

    EXPECT_EQ(recorder.changed.size(), PhotoCount);
    EXPECT_TRUE(recorder.failed.isEmpty());
    EXPECT_FALSE(QDir(gathered.filePath("Video")).exists());
    EXPECT_EQ(track->sequenceClipCount(), unsigned(PhotoCount + 1));
}

} // namespace
