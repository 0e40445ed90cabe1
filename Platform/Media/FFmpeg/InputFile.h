#pragma once
// Opening a media file for reading, and a decoder for one of its streams. Private to Platform/Media.
// Thread contract: each opened file and decoder is used by one thread at a time.
#include <functional>
#include <string>

#include "Platform/Media/FFmpeg/FFmpegHandles.h"

namespace Kinemora::Platform::FFmpeg {

// The file opened with its streams described; throws Error with FFmpeg's reason. When given,
// `demuxerDurations` is called between opening and probing, while the streams' durations are still
// only those the container states.
InputFormatPtr openInput(const std::string& path,
                         const std::function<void(const AVFormatContext*)>& demuxerDurations = {});

// An opened decoder for the stream; throws Error when there is none or it cannot be opened.
CodecContextPtr openDecoder(const AVStream* stream, const std::string& path, int threads = 1);

} // namespace Kinemora::Platform::FFmpeg
