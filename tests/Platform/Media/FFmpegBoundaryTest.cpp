/*
 * Pins down what the program makes of FFmpeg's error codes and log lines. Each error code goes
 * through the text function and the throwing check, which must agree on the wording. The log tests
 * share process-wide state, so their fixture installs the log first and restores the level
 * afterwards. Each of them captures stderr, logs through av_log and compares the whole text, so an
 * extra line fails as well as a missing one.
 */
#include <gtest/gtest.h>

#include <cerrno>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
}

#include "Platform/Media/FFmpeg/FFmpegError.h"
#include "Platform/Media/FFmpeg/FFmpegLog.h"

namespace Kinemora::Platform {
namespace {

TEST(FFmpegError, KeepsFFmpegsReasonAfterWhatWasTried)
{
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {
        {AVERROR(ENOENT), "opening a.wav: No such file or directory"},
        {AVERROR_INVALIDDATA, "opening a.wav: Invalid data found when processing input"},
        {AVERROR_DECODER_NOT_FOUND, "opening a.wav: Decoder not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FFmpeg::errorText("opening a.wav", c.code), c.text);
        try {
            FFmpeg::check(c.code, "opening a.wav");
            // Without this, a check that returned instead of throwing would pass unnoticed.
            ADD_FAILURE() << "no error thrown";
        } catch (const FFmpeg::Error& error) {
            EXPECT_STREQ(error.what(), c.text);
            EXPECT_EQ(error.code(), c.code);
        }
    }
    // FFmpeg's failures are negative; 0 and above are results, such as counts, and come back
    // unchanged.
    EXPECT_EQ(FFmpeg::check(0, "opening a.wav"), 0);
    EXPECT_EQ(FFmpeg::check(17, "opening a.wav"), 17);
}

// FFmpeg's log level is process-wide: each test puts it back.
class FFmpegLog : public testing::Test {
protected:
    void SetUp() override
    {
        FFmpeg::installLog();
        m_level = av_log_get_level();
    }
    void TearDown() override { av_log_set_level(m_level); }

private:
    int m_level = 0;
};

TEST_F(FFmpegLog, EveryLineStartsWithOurPrefixFromWarningsUp)
{
    // The first two calls make one line, as only the second ends in a newline, while one call with
    // two newlines makes two, each with the prefix. "cut short" has no newline and is ended by the
    // report that follows.
    testing::internal::CaptureStderr();
    av_log(nullptr, AV_LOG_WARNING, "a line in %d parts, ", 2);
    av_log(nullptr, AV_LOG_WARNING, "ended here\n");
    av_log(nullptr, AV_LOG_INFO, "information\n");
    av_log(nullptr, AV_LOG_VERBOSE, "details\n");
    av_log(nullptr, AV_LOG_ERROR, "two lines\nError 3\n");
    av_log(nullptr, AV_LOG_FATAL, "Progress 500\n");
    av_log(nullptr, AV_LOG_WARNING, "cut short");
    FFmpeg::report("Success\nException here");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Media: ffmpeg warning: a line in 2 parts, ended here\n"
              "Media: ffmpeg error: two lines\n"
              "Media: ffmpeg error: Error 3\n"
              "Media: ffmpeg fatal: Progress 500\n"
              "Media: ffmpeg warning: cut short\n"
              "Media: Success\n"
              "Media: Exception here\n");
}

TEST_F(FFmpegLog, FollowsFFmpegsLevelAndInstallsOnce)
{
    // Installing again must neither reset the level, which would let the warning through, nor
    // print a line twice.
    av_log_set_level(AV_LOG_ERROR);
    FFmpeg::installLog();
    testing::internal::CaptureStderr();
    av_log(nullptr, AV_LOG_WARNING, "a warning\n");
    av_log(nullptr, AV_LOG_ERROR, "an error\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Media: ffmpeg error: an error\n");

    av_log_set_level(AV_LOG_INFO);
    testing::internal::CaptureStderr();
    av_log(nullptr, AV_LOG_INFO, "information\n");
    av_log(nullptr, AV_LOG_DEBUG, "details\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Media: ffmpeg info: information\n");
}

} // namespace
} // namespace Kinemora::Platform
