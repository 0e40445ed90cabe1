/*
 * Drains an encoder into the muxer, reusing the caller's packet for each one received.
 */
#include "Platform/Media/FFmpeg/EncodedPackets.h"

#include "Platform/Media/FFmpeg/FFmpegError.h"

namespace Kinemora::Platform::FFmpeg {

void writeEncodedPackets(AVCodecContext* encoder, AVFormatContext* movie, AVStream* stream, AVPacket* packet,
                         std::int64_t packetDuration)
{
    for (;;) {
        const int received = avcodec_receive_packet(encoder, packet);
        // Both codes are normal ends: more input is needed, or the flushed encoder is empty.
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return;
        check(received, "encoding");
        if (packet->duration == 0)
            packet->duration = packetDuration;
        // Must follow the duration default, which is still in encoder ticks: 1024 at 1/48000
        // becomes 1920 at 1/90000.
        av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // Takes the packet's reference, also when it fails.
        check(av_interleaved_write_frame(movie, packet), "writing the movie");
    }
}

} // namespace Kinemora::Platform::FFmpeg
