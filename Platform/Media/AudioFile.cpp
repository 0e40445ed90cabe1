#include "Platform/Media/AudioFile.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
}

#include "Platform/Media/FFmpeg/FFmpegError.h"
#include "Platform/Media/FFmpeg/FFmpegHandles.h"
#include "Platform/Media/FFmpeg/FFmpegLog.h"

namespace Kinemora::Platform {

namespace {

FFmpeg::InputFormatPtr openFormat(const std::string& path)
{
    FFmpeg::installLog();
    AVFormatContext* context = nullptr;
    FFmpeg::check(avformat_open_input(&context, path.c_str(), nullptr, nullptr), ("opening " + path).c_str());
    FFmpeg::InputFormatPtr format(context);
    FFmpeg::check(avformat_find_stream_info(format.get(), nullptr), ("reading the streams of " + path).c_str());
    return format;
}

std::string tag(const AVDictionary* dictionary, const char* key)
{
    const AVDictionaryEntry* entry = av_dict_get(dictionary, key, nullptr, 0);
    return entry && entry->value ? std::string(entry->value) : std::string();
}

int firstAudioStream(const AVFormatContext* format)
{
    for (unsigned int i = 0; i < format->nb_streams; ++i) {
        if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
            return static_cast<int>(i);
    }
    return -1;
}

// Collects stereo frames: drops the first `skip`, keeps up to `wanted` (all when negative).
class FrameCollector {
public:
    FrameCollector(std::int64_t skip, std::int64_t wanted)
        : m_skip(skip)
        , m_wanted(wanted)
    {
    }

    bool full() const { return m_wanted >= 0 && m_kept >= m_wanted; }

    void add(const std::int16_t* frames, int count)
    {
        for (int i = 0; i < count && !full(); ++i) {
            if (m_skip > 0) {
                --m_skip;
                continue;
            }
            result.push_back(frames[2 * i]);
            result.push_back(frames[2 * i + 1]);
            ++m_kept;
        }
    }

    std::vector<std::int16_t> result;

private:
    std::int64_t m_skip;
    std::int64_t m_wanted;
    std::int64_t m_kept = 0;
};

} // namespace

AudioFile::AudioFile(std::string path)
    : m_path(std::move(path))
{
}

AudioFile::~AudioFile() = default;

std::unique_ptr<AudioFile> AudioFile::open(const std::string& path)
{
    FFmpeg::InputFormatPtr format;
    try {
        format = openFormat(path);
    } catch (const FFmpeg::Error& error) {
        FFmpeg::report(error.what());
        return nullptr;
    }
    std::unique_ptr<AudioFile> file(new AudioFile(path));
    const AVStream* firstAudio = nullptr;
    for (unsigned int i = 0; i < format->nb_streams; ++i) {
        const AVStream* stream = format->streams[i];
        if (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) {
            const AVPacket& picture = stream->attached_pic;
            file->m_artwork.assign(picture.data, picture.data + picture.size);
        } else if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            ++file->m_audio_streams;
            if (!firstAudio)
                firstAudio = stream;
            file->m_sample_rate = stream->codecpar->sample_rate;
            const std::int64_t rate = stream->codecpar->bit_rate > 0 ? stream->codecpar->bit_rate : format->bit_rate;
            file->m_bit_rate = static_cast<int>(rate);
        }
    }
    // Containers keep their tags on the file or (Ogg, for one) on the stream.
    for (const AVDictionary* tags : {static_cast<const AVDictionary*>(format->metadata),
                                     firstAudio ? static_cast<const AVDictionary*>(firstAudio->metadata) : nullptr}) {
        if (file->m_title.empty())
            file->m_title = tag(tags, "title");
        if (file->m_artist.empty())
            file->m_artist = tag(tags, "artist");
        if (file->m_album.empty())
            file->m_album = tag(tags, "album");
    }
    if (firstAudio) {
        if (firstAudio->duration != AV_NOPTS_VALUE && firstAudio->duration > 0)
            file->m_duration = firstAudio->duration * av_q2d(firstAudio->time_base);
        else if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
            file->m_duration = double(format->duration) / AV_TIME_BASE;
    }
    return file;
}

std::vector<std::int16_t> AudioFile::decode(double start, double length) const
{
    FrameCollector collector(std::llround(std::max(0.0, start) * SampleRate),
                             length < 0 ? -1 : std::llround(length * SampleRate));
    decodeStream(SampleRate, [&collector](const std::int16_t* frames, int count) {
        collector.add(frames, count);
        return !collector.full();
    });
    return std::move(collector.result);
}

namespace {

// AudioFile::decodeStream's work; throws the FFmpeg errors that it reports.
bool decodeFirstAudioStream(const std::string& path, int sampleRate, const AudioFile::FrameSink& sink)
{
    const FFmpeg::InputFormatPtr format = openFormat(path);
    const int index = firstAudioStream(format.get());
    if (index < 0)
        return false;
    const AVCodecParameters* parameters = format->streams[index]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    if (!codec)
        throw FFmpeg::Error("finding a decoder for " + path, AVERROR_DECODER_NOT_FOUND);
    const FFmpeg::CodecContextPtr decoder(FFmpeg::allocated(avcodec_alloc_context3(codec), "making a decoder"));
    FFmpeg::check(avcodec_parameters_to_context(decoder.get(), parameters),
                  ("setting up the decoder for " + path).c_str());
    FFmpeg::check(avcodec_open2(decoder.get(), codec, nullptr), ("opening the decoder for " + path).c_str());

    AVChannelLayout inLayout;
    if (decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || decoder->ch_layout.nb_channels <= 0)
        av_channel_layout_default(&inLayout, std::max(1, decoder->ch_layout.nb_channels));
    else
        FFmpeg::check(av_channel_layout_copy(&inLayout, &decoder->ch_layout), "copying a channel layout");
    // Mono stays mono through the resampler and is doubled below, at unity gain.
    const int outChannels = inLayout.nb_channels >= 2 ? 2 : 1;
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, outChannels);
    SwrContext* rawResampler = nullptr;
    const int made = swr_alloc_set_opts2(&rawResampler, &outLayout, AV_SAMPLE_FMT_S16, sampleRate, &inLayout,
                                         decoder->sample_fmt, decoder->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    const FFmpeg::ResamplerPtr resampler(rawResampler);
    const std::string resamplerWhat = "setting up the resampler for " + path;
    FFmpeg::check(made, resamplerWhat.c_str());
    FFmpeg::check(swr_init(resampler.get()), resamplerWhat.c_str());

    bool going = true;
    std::vector<std::int16_t> buffer;
    std::vector<std::int16_t> stereo;
    const auto convert = [&](const AVFrame* frame) {
        const int inFrames = frame ? frame->nb_samples : 0;
        const int capacity = swr_get_out_samples(resampler.get(), inFrames) + 32;
        if (capacity <= 0)
            return 0;
        buffer.resize(static_cast<std::size_t>(capacity) * outChannels);
        auto* out = reinterpret_cast<std::uint8_t*>(buffer.data());
        const int frames =
            swr_convert(resampler.get(), &out, capacity,
                        frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr, inFrames);
        if (frames <= 0)
            return frames;
        const std::int16_t* chunk = buffer.data();
        if (outChannels == 1) {
            stereo.resize(static_cast<std::size_t>(frames) * 2);
            for (int i = 0; i < frames; ++i)
                stereo[2 * i] = stereo[2 * i + 1] = buffer[i];
            chunk = stereo.data();
        }
        going = sink(chunk, frames);
        return frames;
    };

    const FFmpeg::PacketPtr packet(FFmpeg::allocated(av_packet_alloc(), "making a packet"));
    const FFmpeg::FramePtr frame(FFmpeg::allocated(av_frame_alloc(), "making a frame"));
    const auto receiveFrames = [&] {
        while (going && avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
            convert(frame.get());
            av_frame_unref(frame.get());
        }
    };
    int read = 0;
    while (going && (read = av_read_frame(format.get(), packet.get())) >= 0) {
        // A packet the decoder refuses is skipped; the decoder logs why.
        if (packet->stream_index == index && avcodec_send_packet(decoder.get(), packet.get()) >= 0)
            receiveFrames();
        av_packet_unref(packet.get());
    }
    // A read error ends the sound where it stopped, as the end of the file would.
    if (read < 0 && read != AVERROR_EOF)
        FFmpeg::report(FFmpeg::errorText("reading " + path, read));
    if (going) {
        avcodec_send_packet(decoder.get(), nullptr);
        receiveFrames();
        while (going && convert(nullptr) > 0) {}
    }
    return going;
}

} // namespace

bool AudioFile::decodeStream(int sampleRate, const FrameSink& sink) const
{
    if (sampleRate <= 0)
        return false;
    try {
        return decodeFirstAudioStream(m_path, sampleRate, sink);
    } catch (const FFmpeg::Error& error) {
        FFmpeg::report(error.what());
        return false;
    }
}

std::vector<std::uint8_t> wavFileBytes(const std::vector<std::int16_t>& samples, int sampleRate, int channels)
{
    std::vector<std::uint8_t> bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    const auto text = [&bytes](const char* word) { bytes.insert(bytes.end(), word, word + 4); };
    // The RIFF sizes are 32 bits: a longer sound is cut at the largest size they can state.
    const std::uint64_t maxData = 0xffffffffull - 36;
    const std::uint64_t dataBytes = std::min<std::uint64_t>(samples.size() * 2, maxData & ~std::uint64_t(3));
    text("RIFF");
    put(static_cast<std::uint32_t>(36 + dataBytes), 4);
    text("WAVE");
    text("fmt ");
    put(16, 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(sampleRate), 4);
    put(static_cast<std::uint32_t>(sampleRate * channels * 2), 4);
    put(static_cast<std::uint32_t>(channels * 2), 2);
    put(16, 2);
    text("data");
    put(static_cast<std::uint32_t>(dataBytes), 4);
    const auto* raw = reinterpret_cast<const std::uint8_t*>(samples.data());
    bytes.insert(bytes.end(), raw, raw + dataBytes);
    return bytes;
}

} // namespace Kinemora::Platform
