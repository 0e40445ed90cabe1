/*
 * Builds the exception text from the failed step and FFmpeg's description, and keeps the numeric
 * code beside it for callers.
 */
#include "Platform/Media/FFmpeg/FFmpegError.h"

namespace Kinemora::Platform::FFmpeg {

std::string errorText(const std::string& what, int code)
{
    char reason[256] = {};
    av_strerror(code, reason, sizeof reason);
    return what + ": " + reason;
}

Error::Error(const std::string& what, int code)
    : std::runtime_error(errorText(what, code))
    , m_code(code)
{
}

} // namespace Kinemora::Platform::FFmpeg
