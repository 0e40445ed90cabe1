#include "Platform/Media/FFmpeg/InputFile.h"

#include "Platform/Media/FFmpeg/FFmpegError.h"
#include "Platform/Media/FFmpeg/FFmpegLog.h"

namespace Kinemora::Platform::FFmpeg {

InputFormatPtr openInput(const std::string& path, const std::function<void(const AVFormatContext*)>& demuxerDurations)
{
    installLog();
    AVFormatContext* opened = nullptr;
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
    decoder->pkt_timebase = stream->time_base;
    decoder->thread_count = threads;
    check(avcodec_open2(decoder.get(), codec, nullptr), ("opening the decoder for " + path).c_str());
    return decoder;
}

} // namespace Kinemora::Platform::FFmpeg
