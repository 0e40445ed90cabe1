#include "Platform/Media/FFmpeg/FFmpegLog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

extern "C" {
#include <libavutil/log.h>
}

namespace Kinemora::Platform::FFmpeg {

namespace {

// One lock for every write, and whether the next write starts a line: FFmpeg may log a line in parts.
std::mutex writeLock;
int atLineStart = 1;

const char* levelName(int level)
{
    if (level <= AV_LOG_FATAL)
        return "fatal";
    if (level <= AV_LOG_ERROR)
        return "error";
    if (level <= AV_LOG_WARNING)
        return "warning";
    if (level <= AV_LOG_INFO)
        return "info";
    return "debug";
}

// Writes text under the prefix at every line start; the caller holds writeLock.
void writeLines(const std::string& prefix, const char* text, bool lineStart)
{
    std::string out;
    for (const char* c = text; *c; ++c) {
        if (lineStart)
            out += prefix;
        out += *c;
        lineStart = *c == '\n';
    }
    std::fputs(out.c_str(), stderr);
}

void writeFFmpegLine(void* object, int level, const char* format, va_list arguments)
{
    // Above 0xff the level carries colour bits.
    if (level >= 0)
        level &= 0xff;
    if (level > av_log_get_level())
        return;
    std::lock_guard<std::mutex> guard(writeLock);
    const bool lineStart = atLineStart;
    char text[1024];
    const int length = av_log_format_line2(object, level, format, arguments, text, sizeof text, &atLineStart);
    if (length <= 0)
        return;
    writeLines(std::string("Media: ffmpeg ") + levelName(level) + ": ", text, lineStart);
    // A cut message still ends its line.
    if (length >= static_cast<int>(sizeof text) && atLineStart)
        std::fputc('\n', stderr);
}

} // namespace

void installLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        av_log_set_level(AV_LOG_WARNING);
        av_log_set_callback(writeFFmpegLine);
    });
}

void report(const std::string& text)
{
    std::lock_guard<std::mutex> guard(writeLock);
    // A part line of FFmpeg's is ended first.
    if (!atLineStart)
        std::fputc('\n', stderr);
    atLineStart = 1;
    writeLines("Media: ", (text + '\n').c_str(), true);
}

} // namespace Kinemora::Platform::FFmpeg
