/*
 * Carries sound through three stages: the resampler converts it to the encoder's format, a FIFO
 * collects it, and frames cut from the FIFO go to the encoder, whose packets are written to the
 * movie straight away. Callers append sound, encode up to a time as often as they like, and finish
 * once at the end. Times arrive as ticks of a timescale and are turned into sample counts, the
 * unit in which the queue, the end and the presentation times are compared.
 */
#include "Platform/Media/FFmpeg/AudioTrackEncoder.h"

#include <algorithm>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
}

#include "Platform/Media/FFmpeg/EncodedPackets.h"
#include "Platform/Media/FFmpeg/FFmpegError.h"

namespace Kinemora::Platform::FFmpeg {

namespace {

// Frames per packet of the PCM codecs, which take any size.
constexpr int PcmFrameSize = 1024;

// AAC ignores bitsPerSample. A PCM depth outside the four listed gives AV_CODEC_ID_NONE, which the
// constructor turns into an invalid-argument Error.
AVCodecID codecFor(const MovieAudioSettings& settings)
{
    if (settings.codec == MovieAudioCodec::Aac)
        return AV_CODEC_ID_AAC;
    switch (settings.bitsPerSample) {
    case 8:
        return AV_CODEC_ID_PCM_U8;
    case 16:
        return AV_CODEC_ID_PCM_S16LE;
    case 24:
        return AV_CODEC_ID_PCM_S24LE;
    case 32:
        return AV_CODEC_ID_PCM_S32LE;
    default:
        return AV_CODEC_ID_NONE;
    }
}

// Planes of samples in one allocation, freed with the object.
class SampleBuffer {
public:
    SampleBuffer(const AVCodecContext* encoder, int count)
    {
        // At least one sample is requested, because FFmpeg refuses to allocate a buffer for none.
        check(av_samples_alloc_array_and_samples(&m_data, nullptr, encoder->ch_layout.nb_channels, std::max(count, 1),
                                                 encoder->sample_fmt, 0),
              "converting sound");
    }
    ~SampleBuffer()
    {
        // The first plane pointer owns the block that holds all planes; the array of pointers is a
        // second allocation, freed after it.
        if (m_data)
            av_freep(&m_data[0]);
        av_freep(&m_data);
    }
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    std::uint8_t** data() const { return m_data; }

private:
    std::uint8_t** m_data = nullptr;
};

} // namespace

AudioTrackEncoder::AudioTrackEncoder(AVFormatContext* movie, const MovieAudioSettings& settings)
    : m_movie(movie)
{
    const AVCodecID codecId = codecFor(settings);
    if (codecId == AV_CODEC_ID_NONE || settings.sampleRate <= 0 || settings.channels <= 0)
        throw Error("setting up the audio track", AVERROR(EINVAL));
    const AVCodec* codec = avcodec_find_encoder(codecId);
    if (!codec)
        throw Error("finding the audio encoder", AVERROR_ENCODER_NOT_FOUND);
    m_encoder.reset(allocated(avcodec_alloc_context3(codec), "setting up the audio encoder"));
    AVCodecContext* encoder = m_encoder.get();
    // The encoder's first listed sample format is used, and the resampler below is set to produce
    // exactly that one.
    encoder->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    encoder->sample_rate = settings.sampleRate;
    av_channel_layout_default(&encoder->ch_layout, settings.channels);
    // One tick is one sample, so a running sample count serves directly as the presentation time.
    encoder->time_base = AVRational{1, settings.sampleRate};
    if (settings.codec == MovieAudioCodec::Aac)
        encoder->bit_rate = settings.bitRate;
    // Some containers keep the codec's header in the file header; the encoder has to be told
    // before it is opened.
    if (movie->oformat->flags & AVFMT_GLOBALHEADER)
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    check(avcodec_open2(encoder, codec, nullptr), "opening the audio encoder");
    // PCM encoders report a frame size of 0, meaning any size will do.
    m_frame_size = encoder->frame_size > 0 ? encoder->frame_size : PcmFrameSize;

    m_stream = allocated(avformat_new_stream(movie, nullptr), "adding the audio track");
    m_stream->time_base = encoder->time_base;
    // Copied after the open, which is when the encoder has filled in its frame size and extra
    // data.
    check(avcodec_parameters_from_context(m_stream->codecpar, encoder), "describing the audio track");

    SwrContext* resampler = nullptr;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    check(swr_alloc_set_opts2(&resampler, &encoder->ch_layout, encoder->sample_fmt, encoder->sample_rate, &stereo,
                              AV_SAMPLE_FMT_S16, SourceSampleRate, 0, nullptr),
          "setting up the audio conversion");
    // Ownership is taken before swr_init, so the context is freed if that call fails.
    m_resampler.reset(resampler);
    check(swr_init(resampler), "setting up the audio conversion");
    // Room for one encoder frame is only the starting size; the FIFO grows when more is written.
    m_queue.reset(allocated(av_audio_fifo_alloc(encoder->sample_fmt, encoder->ch_layout.nb_channels, m_frame_size),
                            "allocating the audio queue"));
    m_frame.reset(allocated(av_frame_alloc(), "allocating an audio frame"));
    m_packet.reset(allocated(av_packet_alloc(), "allocating a packet"));
}

void AudioTrackEncoder::queue(std::uint8_t** data, int count)
{
    if (count > 0 && av_audio_fifo_write(m_queue.get(), reinterpret_cast<void**>(data), count) < count)
        throw Error("queueing sound", AVERROR(ENOMEM));
}

void AudioTrackEncoder::append(const std::int16_t* samples, std::size_t frameCount)
{
    const std::uint8_t* input[1] = {reinterpret_cast<const std::uint8_t*>(samples)};
    while (frameCount > 0) {
        // Pieces of at most 1048576 frames keep the count within an int: 2500000 frames go in as
        // 1048576, 1048576 and 402848.
        const int count = int(std::min<std::size_t>(frameCount, 1 << 20));
        // An upper bound that includes what the resampler held back earlier; swr_convert returns
        // the number really produced, and only that is queued.
        const int capacity = swr_get_out_samples(m_resampler.get(), count);
        SampleBuffer output(m_encoder.get(), capacity);
        queue(output.data(),
              check(swr_convert(m_resampler.get(), output.data(), capacity, input, count), "converting sound"));
        frameCount -= std::size_t(count);
        input[0] += std::size_t(count) * 2 * sizeof(std::int16_t);
    }
}

std::int64_t AudioTrackEncoder::samplesUpTo(std::int64_t endTicks, int timescale) const
{
    // Rounds to the nearest sample: 1001 ticks at a timescale of 30000 and 44100 Hz are 1471.47
    // samples, so 1471.
    return av_rescale_rnd(endTicks, m_encoder->sample_rate, timescale, AV_ROUND_NEAR_INF);
}

void AudioTrackEncoder::encodeQueued(std::int64_t endSample, bool partialLast)
{
    AVCodecContext* encoder = m_encoder.get();
    for (;;) {
        const std::int64_t room = endSample - m_samples_sent;
        const int queued = av_audio_fifo_size(m_queue.get());
        // The smallest of the room before the end, the queued sound and one frame. With an end of
        // 3000, frames of 1024 and 5000 samples queued, it sends 1024, 1024 and then 952, the last
        // only if partialLast is set.
        int count = int(std::min<std::int64_t>({room, std::int64_t(queued), std::int64_t(m_frame_size)}));
        if (count <= 0 || (count < m_frame_size && !partialLast))
            return;
        AVFrame* frame = m_frame.get();
        // The encoder may still hold a reference to the last frame's samples, so each round lets
        // go of them and gets a new buffer.
        av_frame_unref(frame);
        frame->nb_samples = count;
        frame->format = encoder->sample_fmt;
        frame->sample_rate = encoder->sample_rate;
        check(av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout), "encoding sound");
        check(av_frame_get_buffer(frame, 0), "encoding sound");
        if (av_audio_fifo_read(m_queue.get(), reinterpret_cast<void**>(frame->data), count) < count)
            throw Error("encoding sound", AVERROR_BUG);
        frame->pts = m_samples_sent;
        m_samples_sent += count;
        check(avcodec_send_frame(encoder, frame), "encoding sound");
        // Packets are taken out after every frame; an encoder with a full output would refuse the
        // next one, and check would throw.
        writeEncodedPackets(encoder, m_movie, m_stream, m_packet.get(), 0);
    }
}

void AudioTrackEncoder::encodeUpTo(std::int64_t endTicks, int timescale)
{
    encodeQueued(samplesUpTo(endTicks, timescale), false);
}

void AudioTrackEncoder::finish(std::int64_t endTicks, int timescale)
{
    AVCodecContext* encoder = m_encoder.get();
    // What the resampler still holds.
    for (;;) {
        // Null input makes the resampler give up its delayed tail, which must be queued before the
        // missing sound is counted.
        const int capacity = swr_get_out_samples(m_resampler.get(), 0);
        if (capacity <= 0)
            break;
        SampleBuffer output(encoder, capacity);
        const int converted =
            check(swr_convert(m_resampler.get(), output.data(), capacity, nullptr, 0), "converting sound");
        if (converted == 0)
            break;
        queue(output.data(), converted);
    }
    const std::int64_t endSample = samplesUpTo(endTicks, timescale);
    // With an end of 48000, 46080 samples sent and 1000 queued, 920 are missing. A negative result
    // means surplus sound, which stays in the queue unencoded.
    const std::int64_t missing = endSample - m_samples_sent - av_audio_fifo_size(m_queue.get());
    if (missing > 0) {
        SampleBuffer silence(encoder, int(missing));
        // Silence depends on the format: unsigned 8-bit samples rest at 128, so zeroed memory
        // would not do.
        av_samples_set_silence(silence.data(), 0, int(missing), encoder->ch_layout.nb_channels, encoder->sample_fmt);
        queue(silence.data(), int(missing));
    }
    encodeQueued(endSample, true);
    // A null frame puts the encoder into draining; it takes no more sound after this.
    check(avcodec_send_frame(encoder, nullptr), "finishing the sound");
    writeEncodedPackets(encoder, m_movie, m_stream, m_packet.get(), 0);
}

} // namespace Kinemora::Platform::FFmpeg
