#pragma once
// Moves what an encoder has ready into the movie: every packet is stamped for its stream and written
// interleaved. Private to Platform/Media.
#include <cstdint>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Kinemora::Platform::FFmpeg {

// Receives packets until the encoder wants more input (or, after it was flushed, until it is empty) and
// writes them; a packet without a duration gets packetDuration (in the encoder's time base). Throws
// Error on failure.
void writeEncodedPackets(AVCodecContext* encoder, AVFormatContext* movie, AVStream* stream, AVPacket* packet,
                         std::int64_t packetDuration);

} // namespace Kinemora::Platform::FFmpeg
