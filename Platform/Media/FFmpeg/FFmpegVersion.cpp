/*
 * Builds one line naming the FFmpeg build and the versions its format and codec libraries report
 * at run time.
 */
#include "Platform/Media/FFmpegVersion.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
}

namespace Kinemora::Platform {

namespace {

std::string ffmpegLibraryVersion(const char* library, unsigned version)
{
    // FFmpeg packs a version as major, minor and micro into one integer, so 0x010203 becomes
    // "1.2.3".
    return std::string(library) + ' ' + std::to_string(AV_VERSION_MAJOR(version)) + '.'
        + std::to_string(AV_VERSION_MINOR(version)) + '.' + std::to_string(AV_VERSION_MICRO(version));
}

} // namespace

std::string ffmpegVersion()
{
    return std::string(av_version_info()) + " (" + ffmpegLibraryVersion("libavformat", avformat_version()) + ", "
        + ffmpegLibraryVersion("libavcodec", avcodec_version()) + ')';
}

} // namespace Kinemora::Platform
