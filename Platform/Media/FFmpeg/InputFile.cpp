/*
 * Opens a media file as a demuxer with its streams probed, then builds a decoder from the codec
 * parameters of one stream. A failing step throws with the path in its message, and the handle
 * types release what was made before it.
 */
#include "Platform/Media/FFmpeg/InputFile.h"

#include "Platform/Files/RegularFile.h"
#include "Platform/Media/FFmpeg/AllocationBudget.h"
#include "Platform/Media/FFmpeg/FFmpegError.h"
#include "Platform/Media/FFmpeg/FFmpegLog.h"

#include <QFileInfo>

namespace Kinemora::Platform::FFmpeg {

InputFormatPtr openInput(const std::string& path, const std::function<void(const AVFormatContext*)>& demuxerDurations)
{
    // Both run before FFmpeg opens anything, so they already apply to the demuxer's messages and
    // allocations.
    installLog();
    installAllocationBudget();
    // A FIFO would block here until another process writes to it, and a device never ends. A missing
    // file is left to FFmpeg, which says so.
    const QString name = QString::fromStdString(path);
    if (QFileInfo::exists(name) && !isRegularFile(name))
        throw Error("opening " + path + ", which is not a regular file", AVERROR(EINVAL));
    AVFormatContext* opened = nullptr;
    // On failure FFmpeg frees the context itself and leaves the pointer null, so the handle takes
    // ownership only after the check.
    check(avformat_open_input(&opened, path.c_str(), nullptr, nullptr), ("opening " + path).c_str());
    InputFormatPtr format(opened);
    if (demuxerDurations)
        demuxerDurations(format.get());
    check(avformat_find_stream_info(format.get(), nullptr), ("reading the streams of " + path).c_str());
    return format;
}

CodecContextPtr openDecoder(const AVStream* stream, const std::string& path, int threads)
{
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        throw Error("finding a decoder for " + path, AVERROR_DECODER_NOT_FOUND);
    CodecContextPtr decoder(allocated(avcodec_alloc_context3(codec), "making a decoder"));
    check(avcodec_parameters_to_context(decoder.get(), stream->codecpar),
          ("setting up the decoder for " + path).c_str());
    // Packets carry timestamps in the stream's time base, which the codec parameters do not
    // include. Like the thread count, it is set before the decoder opens.
    decoder->pkt_timebase = stream->time_base;
    decoder->thread_count = threads;
    check(avcodec_open2(decoder.get(), codec, nullptr), ("opening the decoder for " + path).c_str());
    return decoder;
}

} // namespace Kinemora::Platform::FFmpeg
