#pragma once
// The version of the FFmpeg libraries the process runs with, as FFmpeg itself reports it (made in
// Platform/Media/FFmpeg, the one place that calls FFmpeg).
// Thread-safe.
#include <string>

namespace Kinemora::Platform {

// FFmpeg's release followed by the versions of its format and codec libraries, such as
// "5.1.9-0+deb12u1 (libavformat 59.27.100, libavcodec 59.37.100)".
std::string ffmpegVersion();

} // namespace Kinemora::Platform
