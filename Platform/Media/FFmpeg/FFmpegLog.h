#pragma once
// FFmpeg's log and our own diagnostics on standard error. Every line written starts with "Media: ",
// so none can be mistaken for a line of the render tool's protocol. Private to Platform/Media.
// Thread contract: thread-safe.
#include <string>

namespace Kinemora::Platform::FFmpeg {

// Sends FFmpeg's messages to standard error as "Media: ffmpeg <level>: <message>", from warnings up
// (av_log_set_level changes the bar). The first call installs; later calls do nothing. Call it before
// the first FFmpeg call that may log.
void installLog();

// Writes text of our own as one diagnostic, every line of it as "Media: <line>".
void report(const std::string& text);

} // namespace Kinemora::Platform::FFmpeg
