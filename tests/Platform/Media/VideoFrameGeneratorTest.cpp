// Exact frames of movies made by the ffmpeg tool whose frames show their own number: H.264 with
// B-frames and a long GOP, MJPEG, 30 and 30000/1001 frames per second, timestamps that start late.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "MediaFixtures.h"
#include "Platform/Media/MediaAsset.h"
#include "Platform/Media/VideoFrameGenerator.h"
#include "Support/TemporaryFolder.h"

namespace Kinemora::Platform {
namespace {

using namespace Testing;

constexpr double Seconds = 3;

// The rate is given twice, as text and as a number, and the two must agree: the expected frame
// numbers and times below are all worked out from the number. The last value is 0.5 for the movie
// whose timestamps start late.
const NumberedMovie Movies[] = {
    {"H264BFramesLongGop",
     "h264.mp4",
     {"-c:v", "libx264", "-preset", "veryfast", "-bf", "3", "-g", "250", "-sc_threshold", "0"},
     "30",
     30.0,
     0},
    {"H264AtNtscRate",
     "ntsc.mov",
     {"-c:v", "libx264", "-preset", "veryfast", "-bf", "2"},
     "30000/1001",
     30000.0 / 1001,
     0},
    {"Mjpeg", "mjpeg.mov", {"-c:v", "mjpeg", "-q:v", "2"}, "30", 30.0, 0},
    {"StartingLate", "late.mkv", {"-c:v", "libx264", "-preset", "veryfast", "-bf", "3", "-g", "60"}, "30", 30.0, 0.5},
};

// Makes a fresh movie and opens it anew for each test, so the decoder state and decode counts that
// a test checks start from nothing.
class NumberedMovies : public ::testing::TestWithParam<NumberedMovie> {
protected:
    void SetUp() override
    {
        // A skip or a failed assertion here also keeps the test body from running, so the bodies
        // use asset and generator without checking them for null.
        if (!haveFFmpegTool())
            GTEST_SKIP() << "the ffmpeg tool is not installed";
        QString error;
        path = makeNumberedMovie(folder, GetParam(), Seconds, error);
        ASSERT_FALSE(path.isEmpty()) << error.toStdString();
        asset = MediaAsset::open(path.toStdString());
        ASSERT_NE(asset, nullptr);
        generator = VideoFrameGenerator::open(asset);
        ASSERT_NE(generator, nullptr);
        // Rounded because the NTSC rate does not fill three seconds evenly: 3 * 30000 / 1001 is
        // 89.91, which gives 90 frames, the same as at 30 frames per second.
        frames = static_cast<int>(std::lround(Seconds * GetParam().framesPerSecond));
    }

    // Frame 30 starts at 1.0 s at 30 frames per second and at 1.001 s at the NTSC rate. No start
    // offset is added, so the late movie too must count its times from its first picture.
    double startOf(int frame) const { return frame / GetParam().framesPerSecond; }

    TemporaryFolder folder;
    QString path;
    std::shared_ptr<const MediaAsset> asset;
    std::shared_ptr<VideoFrameGenerator> generator;
    int frames = 0;
};

TEST_P(NumberedMovies, TheFrameOfATimeIsTheOneDisplayedThen)
{
    EXPECT_TRUE(asset->isReadable());
    // At the NTSC rate 90 frames last 3.003 s, so a tolerance of one millisecond tells the length
    // of the real frames from the nominal three seconds.
    EXPECT_NEAR(asset->duration(), frames / GetParam().framesPerSecond, 1e-3);
    const MediaAsset::Track* video = asset->firstTrack(MediaAsset::TrackType::Video);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->width, FrameNumberWidth);
    EXPECT_EQ(video->height, FrameNumberHeight);

    const double frameLength = 1 / GetParam().framesPerSecond;
    struct Request {
        double time;
        int frame;
    };
    // A frame holds from its own start up to, but not including, the start of the next. At 30
    // frames per second frame 2 starts at 0.0667 s, so 0.0647 s still shows frame 1 and 0.0833 s
    // shows frame 2. Times before zero or from the end of the last frame on have no picture.
    const int last = frames - 1;
    // Forward in steps, then jumps back and forth; -1: no frame.
    const Request requests[] = {
        {0, 0},
        {startOf(1), 1},
        {startOf(2) - 0.002, 1},
        {startOf(2), 2},
        {startOf(2) + frameLength / 2, 2},
        {startOf(30), 30},
        {startOf(31) - 0.001, 30},
        {startOf(61), 61},
        {startOf(last), last},
        {startOf(last) + frameLength * 0.9, last},
        {startOf(frames), -1},
        {asset->duration() + 1, -1},
        {startOf(3), 3},
        {startOf(72), 72},
        {startOf(5), 5},
        {-0.01, -1},
        {startOf(0), 0},
    };
    for (const Request& request : requests) {
        SCOPED_TRACE(::testing::Message() << "at " << request.time << " s");
        if (request.frame < 0)
            EXPECT_FALSE(captureFrame(*generator, request.time).has_value());
        else
            EXPECT_EQ(frameNumberAt(*generator, request.time), request.frame);
    }
}

TEST_P(NumberedMovies, PlaybackDecodesAboutOneFramePerRequest)
{
    // The extra millisecond lands inside the frame, so rounding of the division cannot pick the
    // frame before it.
    for (int frame = 0; frame < frames; ++frame)
        ASSERT_EQ(frameNumberAt(*generator, startOf(frame) + 0.001), frame);
    // With 90 frames at most 91 may be decoded, which leaves no room for going back to a key frame
    // on each request.
    EXPECT_LE(generator->framesDecoded(), frames + 1);
    // A redraw of the same time decodes nothing.
    const std::int64_t decoded = generator->framesDecoded();
    // The loop asked for this frame a millisecond later, so the time differs but the picture is
    // the same and the count must stand still.
    EXPECT_EQ(frameNumberAt(*generator, startOf(frames - 1)), frames - 1);
    EXPECT_EQ(generator->framesDecoded(), decoded);
}

// A clip played to its end lets the codec go once the last frame is decoded, which the frame before it
// already does (a renderer drawing every other frame may never ask for the last); a later request for an
// earlier frame opens it again and finds the same frames, to the end once more.
TEST_P(NumberedMovies, TheDecoderGoesAtTheLastFrameUntilAnEarlierOne)
{
    const int last = frames - 1;
    // Stops short of the last two frames: with 90 frames it asks for 0 to 87, after which the
    // codec is still needed. The request for 88 is then the one that closes it.
    for (int frame = 0; frame < last - 1; ++frame)
        ASSERT_EQ(frameNumberAt(*generator, startOf(frame) + 0.001), frame);
    EXPECT_TRUE(generator->decoderOpen());
    EXPECT_EQ(frameNumberAt(*generator, startOf(last - 1) + 0.001), last - 1);
    EXPECT_FALSE(generator->decoderOpen());
    EXPECT_EQ(frameNumberAt(*generator, startOf(last)), last);
    EXPECT_FALSE(generator->decoderOpen());

    // The last frame and the time past it need no codec.
    const std::int64_t decoded = generator->framesDecoded();
    // Half a frame after the last one starts still shows it, while startOf(frames) is already past
    // the end.
    EXPECT_EQ(frameNumberAt(*generator, startOf(last) + 0.5 / GetParam().framesPerSecond), last);
    EXPECT_FALSE(captureFrame(*generator, startOf(frames)).has_value());
    EXPECT_EQ(generator->framesDecoded(), decoded);
    EXPECT_FALSE(generator->decoderOpen());

    // The first step back, to frame 87 of 0 to 89, has to open the codec again. The steps to 5 and
    // 0 then go backwards with it already open.
    for (const int frame : {last - 2, 5, 0}) {
        SCOPED_TRACE(::testing::Message() << "back to frame " << frame);
        EXPECT_EQ(frameNumberAt(*generator, startOf(frame)), frame);
        EXPECT_TRUE(generator->decoderOpen());
    }
    // Goes on from frame 0, which the loop above ended on, and must close the codec at the end a
    // second time.
    for (int frame = 1; frame <= last; ++frame)
        ASSERT_EQ(frameNumberAt(*generator, startOf(frame) + 0.001), frame);
    EXPECT_FALSE(generator->decoderOpen());
}

// A movie let go between requests (forward, back, past the last frame) finds each frame again, with the
// codec closed from the release to the next request.
TEST_P(NumberedMovies, ReleasedFramesAreDecodedAgainTheSame)
{
    const int last = frames - 1;
    for (int frame = 0; frame < 10; ++frame)
        ASSERT_EQ(frameNumberAt(*generator, startOf(frame) + 0.001), frame);
    // Covers the next frame in order, a jump ahead, a jump back and the start. The last frame
    // comes twice, so it must be decoded again after a release even though the codec had already
    // closed by itself.
    for (const int frame : {10, 11, 40, 3, last, last, 0, 1}) {
        SCOPED_TRACE(::testing::Message() << "frame " << frame << " after a release");
        generator->release();
        EXPECT_FALSE(generator->decoderOpen());
        EXPECT_EQ(frameNumberAt(*generator, startOf(frame) + 0.001), frame);
    }
    // A full pass after a release must end as an undisturbed one does, with the codec closed at
    // the last frame.
    generator->release();
    for (int frame = 0; frame <= last; ++frame)
        ASSERT_EQ(frameNumberAt(*generator, startOf(frame) + 0.001), frame);
    EXPECT_FALSE(generator->decoderOpen());
}

// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Movies, NumberedMovies, ::testing::ValuesIn(Movies),
                         [](const ::testing::TestParamInfo<NumberedMovie>& movie) { return movie.param.name; });

struct ColourCase {
    const char* name;
    const char* size;
    // How the RGB picture is turned into YUV, and what the file says about it.
    QStringList conversion;
};

TEST(VideoFrameColour, TheFramesMatrixAndRangeGiveBackTheColour)
{
    if (!haveFFmpegTool())
        GTEST_SKIP() << "the ffmpeg tool is not installed";
    // Three clearly different channel values, so swapped channels would show.
    const int red = 0x30, green = 0x70, blue = 0xc0;
    // The untagged pair leaves only the picture size to tell the matrix by. The tagged SD case
    // checks that the tag wins over the size, and the JPEG case that levels from 0 to 255 are not
    // stretched as if they were 16 to 235.
    const ColourCase cases[] = {
        {"HD untagged is BT.709",
         "1280x720",
         {"-vf", "format=rgb24,scale=out_color_matrix=bt709:out_range=tv,format=yuv420p", "-c:v", "libx264", "-qp",
          "4"}},
        {"SD untagged is BT.601",
         "640x480",
         {"-vf", "format=rgb24,scale=out_color_matrix=bt601:out_range=tv,format=yuv420p", "-c:v", "libx264", "-qp",
          "4"}},
        {"SD tagged BT.709",
         "640x480",
         {"-vf", "format=rgb24,scale=out_color_matrix=bt709:out_range=tv,format=yuv420p", "-colorspace", "bt709",
          "-c:v", "libx264", "-qp", "4"}},
        {"Full-range JPEG",
         "640x480",
         {"-vf", "format=rgb24,scale=out_color_matrix=bt601:out_range=pc,format=yuvj420p", "-c:v", "mjpeg", "-q:v",
          "1"}},
    };
    TemporaryFolder folder;
    int index = 0;
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString("colour%1.mov").arg(index++));
        // Each channel is padded to two hex digits, so the source reads
        // color=c=0x3070c0:size=1280x720:rate=30 in the first case.
        const QString source = QString("color=c=0x%1%2%3:size=%4:rate=30")
                                   .arg(red, 2, 16, QChar('0'))
                                   .arg(green, 2, 16, QChar('0'))
                                   .arg(blue, 2, 16, QChar('0'))
                                   .arg(c.size);
        // The order matters to ffmpeg: options apply to the file named after them, so the
        // conversion stands between the input and the output path.
        const QString error =
            runFFmpeg(QStringList{"-f", "lavfi", "-i", source, "-frames:v", "1"} + c.conversion + QStringList{path});
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        const auto generator = VideoFrameGenerator::open(MediaAsset::open(path.toStdString()));
        ASSERT_NE(generator, nullptr);
        const auto frame = captureFrame(*generator, 0);
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ(QString("%1x%2").arg(frame->width).arg(frame->height), c.size);
        // The middle pixel lies away from the edges; at 1280x720 its index is 360 * 1280 + 640 =
        // 461440. A perfect result would be 0xff3070c0.
        const std::uint32_t pixel = frame->argb[std::size_t(frame->height / 2) * frame->width + frame->width / 2];
        EXPECT_EQ(pixel >> 24, 0xffu);
        // Three steps allow for lossy coding and rounding, yet catch a wrong matrix: a BT.601
        // picture read as BT.709 would give a red of about 41 instead of 48.
        EXPECT_NEAR(int((pixel >> 16) & 0xff), red, 3);
        EXPECT_NEAR(int((pixel >> 8) & 0xff), green, 3);
        EXPECT_NEAR(int(pixel & 0xff), blue, 3);
    }
}

TEST(VideoFrameGenerator, FilesWithoutPicturesGiveNoGenerator)
{
    // Needs no movie, so it is checked before the skip and runs without the tool as well.
    EXPECT_EQ(VideoFrameGenerator::open(nullptr), nullptr);
    if (!haveFFmpegTool())
        GTEST_SKIP() << "the ffmpeg tool is not installed";
    TemporaryFolder folder;
    const QString path = folder.filePath("sound.m4a");
    const QString error = runFFmpeg({"-f", "lavfi", "-i", "sine=duration=1", "-c:a", "aac", path});
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The file holds a readable AAC track but no video track, so there is nothing to generate
    // frames from.
    EXPECT_EQ(VideoFrameGenerator::open(MediaAsset::open(path.toStdString())), nullptr);
}

} // namespace
} // namespace Kinemora::Platform
