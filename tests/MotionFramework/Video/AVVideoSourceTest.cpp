// The platform video source over generated movie files: exact frames through the frame renderer, the
// cached frame, thumbnails and their mark while the movie is missing, re-linking after a document load,
// copies, the movie's date and the "file-video-source" element.
#include <gtest/gtest.h>

#include "MediaFixtures.h"
#include "MotionTestSupport.h"

#include <boost/make_shared.hpp>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModel.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Rendering/Exporter.h"
#include "MotionFramework/Video/AVVideoSource.h"
#include "MotionFramework/Video/AVVideoSourcePrivateData.h"
#include "MotionFramework/Video/TestVideoSource.h"
#include "MotionFramework/Video/VideoClip.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/DateTime.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "Support/PixelAssertions.h"
#include "Support/TemporaryFolder.h"
#include "Support/WaitUntil.h"

using namespace MotionTest;
using Kinemora::Testing::pixelNear;
using Kinemora::Testing::TemporaryFolder;
using Kinemora::Testing::waitUntil;
using Orbel::Foundation::makeString;
using Orbel::Foundation::URL;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;

namespace {

// copy() gives the returned picture pixels of its own, so it does not depend on the Image, which
// is only a temporary here.
QImage rendered(const ImageModelPtr& model)
{
    return Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(model)).copy();
}

// The frame number a picture of numbered frames shows.
int numberShown(const QImage& image)
{
    // QImage::pixel gives 32-bit ARGB whatever format the picture is stored in. The values are
    // gathered row by row from the top left, and the width passed below tells the reader where a
    // row ends.
    std::vector<std::uint32_t> argb;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            argb.push_back(image.pixel(x, y));
    return Kinemora::Testing::frameNumberOf(argb, image.width(), image.height());
}

URL fileURL(const QString& path)
{
    return URL::fromLocalFile(makeString(path));
}

// The cast gives null for a source of another class. Most tests use the result at once, so they
// rely on the factory making the platform source for a file URL, even when no file is there.
std::shared_ptr<AVVideoSource> fileSource(const QString& path)
{
    return std::dynamic_pointer_cast<AVVideoSource>(VideoSource::makeFileVideoSourceWithURL(fileURL(path)));
}

class AVVideoSourceTest : public ::testing::Test {
protected:
    // A skip in SetUp keeps the test body from running, so no test has to check for the tool
    // before it makes its movie.
    void SetUp() override
    {
        if (!Kinemora::Testing::haveFFmpegTool())
            GTEST_SKIP() << "the ffmpeg tool is missing";
    }

    // Two seconds of numbered 128x32 frames at 30 fps, H.264 with B-frames.
    QString numberedMovie()
    {
        QString error;
        // With up to three B-frames in a row the decoding order differs from the display order,
        // and with a key frame only every 30 frames most frames need others decoded first. A
        // reader that returned frames as they are decoded would show wrong numbers.
        const Kinemora::Testing::NumberedMovie movie{
            "numbered", "numbered.mp4", {"-c:v", "libx264", "-preset", "veryfast", "-bf", "3", "-g", "30"},
            "30",       30.0,           0};
        const QString path = Kinemora::Testing::makeNumberedMovie(folder, movie, 2.0, error);
        // The check is non-fatal because ASSERT macros return without a value and this method
        // returns a path. Callers stop by themselves when the path is empty.
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return path;
    }

    // Two seconds of green at 160x90 in the named file.
    QString greenMovie(const QString& path)
    {
        // The encoding is lossy, so the decoded green is not exactly 0x00ff00. The tests therefore
        // compare its pixels with a tolerance of 12.
        const QString error = Kinemora::Testing::runFFmpeg(
            {"-f", "lavfi", "-i", "color=c=0x00ff00:s=160x90:r=30:d=2", "-c:v", "mjpeg", "-q:v", "2", path});
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return path;
    }

    // The test framework builds a new fixture object for each test, so a test starts with a folder
    // of its own and can use fixed file names.
    TemporaryFolder folder;
};

// Passed to waitUntil so that functions queued for the main thread can run while the test, which
// is itself on that thread, waits for their effect.
void runMainThreadQueue()
{
    Orbel::Foundation::ExecuteMainThreadFunctions();
}

} // namespace

// The exporter asks for intervals whose ends are n/30 as floats, while the frames are stamped in
// the movie's own time base. Rounding may put a start slightly before its frame, so taking it
// literally could show one frame twice and skip another.
TEST_F(AVVideoSourceTest, AThirtyFrameMovieRendersEveryFrameOnceInAThirtyFrameExport)
{
    const QString path = numberedMovie();
    ASSERT_FALSE(path.isEmpty());
    // An aspect ratio of 4 matches 128x32. Rendered at that same size, the movie fills the picture
    // unscaled and without bars, so the numbers in the frames stay readable.
    const auto model = NewMotionModel::newMotionModel(4.0f, Orbel::Graphics::Color::black());
    const auto source = fileSource(path);
    ASSERT_TRUE(source->ready());
    EXPECT_NEAR(source->duration().seconds(), 2.0f, 1e-3f);
    EXPECT_EQ(source->naturalSize(), Size(128, 32));
    const auto clip = VideoClip::newVideoClip(source, 4.0f);
    model->compositedClip()->addClip(clip, Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);
    Exporter exporter(model);
    const auto session = boost::make_shared<MotionSession>();

    std::vector<int> shown;
    for (int frame = 0; frame < 60; ++frame) {
        // Interval n runs from n/30 to (n+1)/30 and has to show frame n; for n = 45 that is 1.5 s
        // to about 1.533 s. The same session serves the whole run, as in one export.
        const auto image = exporter.imageForTimeInterval(
            TimeInterval(MediaTime(frame / 30.0f), MediaTime((frame + 1) / 30.0f)), Size(128, 32), session);
        ASSERT_TRUE(image) << frame;
        // No copy is needed here, since image stays alive while its pixels are read.
        shown.push_back(numberShown(Orbel::Imaging::getQImage(image)));
    }
    std::vector<int> expected(60);
    for (int frame = 0; frame < 60; ++frame)
        expected[frame] = frame;
    // Comparing the whole sequence catches a repeated, skipped or shifted frame, and a failure
    // prints all the numbers shown.
    EXPECT_EQ(shown, expected);
}

TEST_F(AVVideoSourceTest, RequestsWithinAMillisecondShareOneDecodedFrame)
{
    const QString path = numberedMovie();
    ASSERT_FALSE(path.isEmpty());
    const auto source = fileSource(path);
    Rectangle rectangle;
    // Checks the picture first and then returns the model the source has cached, so callers can
    // compare pointers between requests.
    const auto frameAt = [&](float seconds) {
        const ImageModelPtr model = source->imageModelForTime(MediaTime(seconds), nullptr, Size(128, 32), rectangle,
                                                              4.0f, 0, MotionSessionPtr());
        EXPECT_EQ(rectangle, Rectangle(0, 0, 128, 32));
        EXPECT_EQ(numberShown(rendered(model)), 30) << seconds;
        return source->privateData()->cachedFrameModel();
    };
    // 1.0008 s is 0.8 ms after the cached time and gets the same model. 1.002 s is 2 ms away and
    // gets a new one, though it shows the same frame. Holding first keeps its address from being
    // reused, which makes the pointer comparison reliable.
    const ImageModelPtr first = frameAt(1.0f);
    EXPECT_EQ(frameAt(1.0008f), first);
    const ImageModelPtr later = frameAt(1.002f);
    EXPECT_NE(later, first);

    // Closing the movie forgets the frame; a new reference closes the movie.
    source->unprepare();
    EXPECT_EQ(source->privateData()->cachedFrameModel(), nullptr);
    // No explicit call reopens the movie: asking for a frame after unprepare() is enough. It also
    // fills the cache again, so the next check has something to see cleared.
    frameAt(1.0f);
    source->setMediaReference(
        std::make_shared<MediaReference>(fileURL(folder.filePath("none.mp4")), MediaReference::MEDIA_ROLE_VIDEO));
    EXPECT_EQ(source->privateData()->cachedFrameModel(), nullptr);
    EXPECT_FALSE(source->ready());
}

// A thread that draws a movie whose clip ends early lets go of the movie's last frame and decoder once
// enough of its frames went by without the clip, and a clip drawn again finds its frames.
TEST_F(AVVideoSourceTest, AClipNotDrawnForAWhileLetsGoOfItsFrameAndDecoderUntilItIsDrawnAgain)
{
    const QString path = numberedMovie();
    ASSERT_FALSE(path.isEmpty());
    const auto source = fileSource(path);
    ASSERT_TRUE(source->ready());
    Rectangle rectangle;
    // Half a frame is added so that the time lies in the middle of the frame and rounding cannot
    // move it to a neighbour: frame 12 is asked for at 12.5/30, about 0.417 s, between 0.4 and
    // 0.433.
    const auto drawFrame = [&](int frame) {
        const ImageModelPtr model = source->imageModelForTime(MediaTime((frame + 0.5f) / 30.0f), nullptr, Size(128, 32),
                                                              rectangle, 4.0f, 0, MotionSessionPtr());
        return numberShown(rendered(model));
    };
    const auto& data = *source->privateData();
    constexpr unsigned int kept = AVVideoSource::PrivateData::IdleFramesKept;

    // Drawn every frame, or every other (as on one of two render threads): kept.
    for (int frame = 0; frame < 20; ++frame) {
        // Frames 0 to 9 are all drawn, then only the odd ones, 11 to 19. A single frame without
        // the clip must not release anything, or threads that take turns would reopen the movie
        // over and over.
        if (frame < 10 || frame % 2 == 1)
            ASSERT_EQ(drawFrame(frame), frame);
        // Called once per frame, after the drawing, whether or not the clip was drawn. It is
        // static, so it is not told which sources were used.
        AVVideoSource::releaseIdleFrames();
        ASSERT_NE(data.cachedFrameModel(), nullptr) << frame;
    }
    // Frames without the clip: kept for all but the last of them.
    for (unsigned int idle = 1; idle < kept; ++idle) {
        // Together with the call after this loop there are exactly IdleFramesKept calls without a
        // drawing in between; the frame has to survive all but the last.
        AVVideoSource::releaseIdleFrames();
        ASSERT_NE(data.cachedFrameModel(), nullptr) << idle;
    }
    AVVideoSource::releaseIdleFrames();
    EXPECT_EQ(data.cachedFrameModel(), nullptr);

    // Drawn again, later and earlier: the same frames, and let go once more after it.
    for (const int frame : {45, 46, 12, 59}) {
        // 45 to 46 is the next frame, 12 is a step back and 59 a long jump ahead. The first
        // request also has to open the decoder again.
        EXPECT_EQ(drawFrame(frame), frame);
        AVVideoSource::releaseIdleFrames();
    }
    // The loop above already made the call that belongs to the drawing of frame 59, so these are
    // all idle ones and the last of them releases the frame.
    for (unsigned int idle = 0; idle < kept; ++idle)
        AVVideoSource::releaseIdleFrames();
    EXPECT_EQ(data.cachedFrameModel(), nullptr);
}

TEST_F(AVVideoSourceTest, AMissingMovieKeepsItsFactsAndMarkedThumbnailUntilItIsFoundBesideTheDocument)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath("a"));
    ASSERT_TRUE(QDir(folder.path()).mkpath("b"));
    const QString first_place = greenMovie(folder.filePath("a/clip.mov"));
    const auto clip = VideoClip::newVideoClip(fileSource(first_place), 16.0f / 9.0f);
    // The clip learns the document's path before it is archived, while the movie lies in the same
    // folder. The end of the test moves to folder b and relies on this relation being kept in the
    // archive.
    clip->willSaveToPath(makeString(folder.filePath("a/show.knm53")));

    // The thumbnail is built on the pool and announced on the main thread.
    int announced = 0;
    // Adding the flag counts only the announcements made with true.
    clip->imageSourceChangedSignal().connect([&](std::shared_ptr<NewClip>, bool flag) { announced += flag; });
    // Asking for the thumbnail is what starts its build, so the condition asks again on each try.
    // Both parts are needed: the picture can be there before its announcement has run on the main
    // thread.
    ASSERT_TRUE(waitUntil([&] { return clip->thumbnailImageModelWithSize(Size(128, 128)) && announced > 0; },
                          Kinemora::Testing::DefaultWaitLimit, runMainThreadQueue));
    const QImage built = rendered(clip->videoSource()->thumbnailImageModel());
    // 160x90 fitted into 128x128 is 128x72, so (64, 36) is its centre.
    EXPECT_TRUE(pixelNear(built, 64, 36, Qt::green, 12));

    QByteArray document;
    const auto element = archivedElement(clip, &document);
    const auto source_element = element->child(L"video-source");
    EXPECT_EQ(source_element->attribute(L"type"), String(L"file-video-source"));
    std::vector<String> names;
    for (const auto& child : source_element->children())
        names.push_back(child->name());
    EXPECT_EQ(
        names,
        (std::vector<String>{L"videoSourceAttributes", L"media-reference", L"duration", L"video-size", L"thumbnail"}));

    // The movie and the document move to another folder.
    ASSERT_TRUE(QFile::rename(first_place, folder.filePath("b/clip.mov")));
    // Reading happens after the rename, so the movie is no longer at its stored place and the
    // source has only what the element says.
    const auto read = std::dynamic_pointer_cast<VideoClip>(NewClip::unarchiveClip(element));
    ASSERT_NE(read, nullptr);
    const auto missing = std::dynamic_pointer_cast<AVVideoSource>(read->videoSource());
    ASSERT_NE(missing, nullptr);
    // Duration and size come from the archive here. Were they lost, the clip's out-time and the
    // fitting of its picture would have nothing to rest on.
    EXPECT_NEAR(missing->duration().seconds(), 2.0f, 1e-3f);
    EXPECT_EQ(missing->naturalSize(), Size(160, 90));
    EXPECT_FLOAT_EQ(read->outTime().seconds(), clip->outTime().seconds());
    EXPECT_FALSE(missing->ready());
    EXPECT_FALSE(missing->available());

    // The stored thumbnail, 128x72, with a red disc of 32 pixels 8 from the top and right edges and a
    // white bar across its middle.
    const QImage marked = rendered(missing->thumbnailImageModel());
    // The disc's centre is at x = 128 - 8 - 16 = 104 and y = 8 + 16 = 24, where the bar is white.
    // Rows 12 and 36 are 12 pixels from the centre, inside the radius of 16 but off the bar, so
    // red. Row 60 lies below the disc's end at row 40.
    ASSERT_EQ(marked.size(), QSize(128, 72));
    EXPECT_TRUE(pixelNear(marked, 20, 36, Qt::green, 12));
    EXPECT_TRUE(pixelNear(marked, 104, 24, Qt::white, 12));
    EXPECT_TRUE(pixelNear(marked, 104, 12, Qt::red, 12));
    EXPECT_TRUE(pixelNear(marked, 104, 36, Qt::red, 12));
    EXPECT_TRUE(pixelNear(marked, 104, 60, Qt::green, 12));
    // Frames fall back to that thumbnail.
    EXPECT_TRUE(read->imageModelForTime(MediaTime(0.5f), Size(160, 90), boost::make_shared<MotionSession>()));

    // A copy keeps what the missing movie was known to be.
    const auto copy = std::dynamic_pointer_cast<VideoClip>(read->copy(false));
    // The copy cannot open the movie either, so duration, size and thumbnail data have to be
    // carried over from the source.
    const auto copied = std::dynamic_pointer_cast<AVVideoSource>(copy->videoSource());
    ASSERT_NE(copied, nullptr);
    EXPECT_NEAR(copied->duration().seconds(), 2.0f, 1e-3f);
    EXPECT_EQ(copied->naturalSize(), Size(160, 90));
    EXPECT_FALSE(copied->thumbnailData().isEmpty());
    EXPECT_TRUE(copied->isEqual(missing));

    // Loaded from its new place, the document finds the movie beside it.
    read->didLoadFromPath(makeString(folder.filePath("b/show.knm53")));
    // The reference itself now points to the new place, so the source opens the movie without
    // being replaced.
    EXPECT_EQ(missing->URL(), fileURL(folder.filePath("b/clip.mov")));
    EXPECT_TRUE(missing->ready());
    EXPECT_TRUE(missing->available());
    const QImage frame =
        rendered(read->imageModelForTime(MediaTime(0.5f), Size(160, 90), boost::make_shared<MotionSession>()));
    // A size of 160x90 and not the thumbnail's 128x72 shows that the picture now comes from the
    // movie.
    ASSERT_EQ(frame.size(), QSize(160, 90));
    EXPECT_TRUE(pixelNear(frame, 80, 45, Qt::green, 12));
}

TEST_F(AVVideoSourceTest, AMovieThatCannotBeOpenedHasNoFramesAndTheStoredFacts)
{
    // This source was never read from an archive, so its stored facts are empty: a zero duration
    // and no thumbnail.
    const auto source = fileSource(folder.filePath("nothing-here.mp4"));
    EXPECT_FALSE(source->ready());
    EXPECT_FALSE(source->available());
    EXPECT_EQ(source->duration(), MEDIA_TIME_ZERO);
    EXPECT_FALSE(source->thumbnailImageModel());
    Rectangle rectangle;
    // With neither a movie nor a thumbnail the source still returns a model of the requested size,
    // so whoever composes it need not handle null.
    const ImageModelPtr model =
        source->imageModelForTime(MediaTime(0.5f), nullptr, Size(40, 30), rectangle, 1.0f, 0, MotionSessionPtr());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->extent().size, Size(40, 30));
    EXPECT_FALSE(source->isEqual(std::make_shared<TestVideoSource>()));
    // Equality does not need an open movie: two sources of the same absent file are equal, while a
    // source of another class is not.
    EXPECT_TRUE(source->isEqual(fileSource(folder.filePath("nothing-here.mp4"))));
    EXPECT_EQ(failedCheck([&] { source->copyFrom(std::make_shared<TestVideoSource>(), false); }),
              "ASSERT FAILED av_video_source != NULL");
    EXPECT_EQ(source->className(), String(L"AVVideoSource"));
}

TEST_F(AVVideoSourceTest, AMoviesDateIsTheOneItsContainerStatesElseTheFilesModificationDate)
{
    const QString dated = folder.filePath("dated.mov");
    // The stated time has a fraction, .25 s, and is in UTC. The expected date below is in whole
    // seconds and local time.
    const QString error =
        Kinemora::Testing::runFFmpeg({"-f", "lavfi", "-i", "color=c=blue:s=64x36:r=10:d=0.5", "-c:v", "mjpeg",
                                      "-metadata", "creation_time=2019-05-04T03:02:01.250000Z", dated});
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QString undated = greenMovie(folder.filePath("undated.mp4"));
    // The half second tests that the fraction is dropped: 10:11:12.5 is expected as 10:11:12.
    const QDateTime modified(QDate(2015, 8, 9), QTime(10, 11, 12, 500), Qt::LocalTime);
    QFile file(undated);
    // setFileTime works only on an open file. The time is set after the movie is written, since
    // writing would change it again.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();

    // Reads the date through the clip's metadata, the way other code sees it. The any_cast throws
    // if the clip gives no date or one of another type.
    const auto dateOf = [](const QString& path) {
        const auto clip = VideoClip::newVideoClip(fileSource(path), 1.0f);
        return Orbel::Foundation::getQDateTime(
            boost::any_cast<Orbel::Foundation::DateTime>(clip->metadata().propertyForKey(L"date")));
    };
    EXPECT_EQ(dateOf(dated), QDateTime(QDate(2019, 5, 4), QTime(3, 2, 1), Qt::UTC).toLocalTime());
    EXPECT_EQ(dateOf(undated), QDateTime(QDate(2015, 8, 9), QTime(10, 11, 12), Qt::LocalTime));
}
