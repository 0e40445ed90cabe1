/*
 * Decodes an audio file's sound through FFmpeg and wraps samples as a WAV file. decode is a
 * bounded use of decodeStream: a FrameCollector acts as the sink, drops the lead-in and stops the
 * stream when it has enough. decodeStream picks the first audio track, sets an upper limit and
 * turns FFmpeg errors into false; decodeAudioStream reads packets, decodes, resamples and hands
 * over chunks. Each decode opens the file anew and so starts from its beginning.
 */
#include "Platform/Media/AudioFile.h"

#include <algorithm>
#include <cmath>

#include "Platform/Media/FFmpeg/FFmpegError.h"
#include "Platform/Media/FFmpeg/FFmpegHandles.h"
#include "Platform/Media/FFmpeg/FFmpegLog.h"
#include "Platform/Media/FFmpeg/InputFile.h"

namespace Kinemora::Platform {

namespace {

// Collects stereo frames: drops the first `skip`, keeps up to `wanted` (all when negative).
class FrameCollector {
public:
    FrameCollector(std::int64_t skip, std::int64_t wanted)
        : m_skip(skip)
        , m_wanted(wanted)
    {
    }

    // With m_wanted 0 it is full from the start; with a negative one it never is.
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

AudioFile::AudioFile(std::shared_ptr<const MediaAsset> asset)
    : m_asset(std::move(asset))
{
}

AudioFile::~AudioFile() = default;

std::unique_ptr<AudioFile> AudioFile::open(const std::string& path)
{
    std::shared_ptr<const MediaAsset> asset = MediaAsset::open(path);
    if (!asset)
        return nullptr;
    return std::unique_ptr<AudioFile>(new AudioFile(std::move(asset)));
}

const MediaAsset::Track* AudioFile::lastAudioTrack() const
{
    const MediaAsset::Track* last = nullptr;
    for (const MediaAsset::Track& track : m_asset->tracks())
        if (track.type == MediaAsset::TrackType::Audio)
            last = &track;
    return last;
}

int AudioFile::sampleRate() const
{
    const MediaAsset::Track* track = lastAudioTrack();
    return track ? track->sampleRate : 0;
}

int AudioFile::bitRate() const
{
    const MediaAsset::Track* track = lastAudioTrack();
    return track ? static_cast<int>(track->bitRate) : 0;
}

std::vector<std::int16_t> AudioFile::decode(double start, double length) const
{
    // A start before 0 counts as 0. For start 0.5 and length 2 the collector skips 22050 frames
    // and keeps 88200, which is 176400 samples. The skipped part is still decoded, as there is no
    // seeking.
    FrameCollector collector(std::llround(std::max(0.0, start) * SampleRate),
                             length < 0 ? -1 : std::llround(length * SampleRate));
    // The result is not looked at: false can also mean that the full collector stopped the stream.
    decodeStream(SampleRate, [&collector](const std::int16_t* frames, int count) {
        collector.add(frames, count);
        return !collector.full();
    });
    return std::move(collector.result);
}

namespace {

// AudioFile::decodeStream's work, handing over at most maximumFrames; throws the FFmpeg errors that it
// reports.
bool decodeAudioStream(const std::string& path, int index, int sampleRate, std::int64_t maximumFrames,
                       const AudioFile::FrameSink& sink)
{
    const FFmpeg::InputFormatPtr format = FFmpeg::openInput(path);
    if (index < 0 || index >= static_cast<int>(format->nb_streams))
        return false;
    const FFmpeg::CodecContextPtr decoder = FFmpeg::openDecoder(format->streams[index], path);
    if (decoder->sample_rate < MediaAsset::MinimumSampleRate || decoder->sample_rate > MediaAsset::MaximumSampleRate)
        throw FFmpeg::Error("reading the sound of " + path + " at " + std::to_string(decoder->sample_rate) + " Hz",
                            AVERROR_INVALIDDATA);

    FFmpeg::ChannelLayout inLayout;
    // The resampler needs a definite layout, so a decoder that names no channel order gets the
    // default one for its channel count, taken as at least 1.
    if (decoder->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || decoder->ch_layout.nb_channels <= 0)
        av_channel_layout_default(inLayout.get(), std::max(1, decoder->ch_layout.nb_channels));
    else
        FFmpeg::check(av_channel_layout_copy(inLayout.get(), &decoder->ch_layout), "copying a channel layout");
    // Mono stays mono through the resampler and is doubled below, at unity gain.
    const int outChannels = inLayout->nb_channels >= 2 ? 2 : 1;
    FFmpeg::ChannelLayout outLayout;
    av_channel_layout_default(outLayout.get(), outChannels);
    SwrContext* rawResampler = nullptr;
    const int made = swr_alloc_set_opts2(&rawResampler, outLayout.get(), AV_SAMPLE_FMT_S16, sampleRate, inLayout.get(),
                                         decoder->sample_fmt, decoder->sample_rate, 0, nullptr);
    // Takes ownership before the check, so that a throw does not leak the resampler.
    const FFmpeg::ResamplerPtr resampler(rawResampler);
    const std::string resamplerWhat = "setting up the resampler for " + path;
    FFmpeg::check(made, resamplerWhat.c_str());
    FFmpeg::check(swr_init(resampler.get()), resamplerWhat.c_str());

    bool going = true;
    bool stopped = false; // by the sink
    std::int64_t handedOver = 0;
    std::vector<std::int16_t> buffer;
    std::vector<std::int16_t> stereo;
    // Resamples one decoded frame and hands it to the sink; a null frame draws out what the
    // resampler still holds. Returns the frames produced, before the limit is applied, or a value
    // of 0 or below when there are none; going tells the loops below whether to carry on.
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
        // Damaged packets can decode to more sound than the file lasts; what lies past that is dropped.
        const int kept = static_cast<int>(std::min<std::int64_t>(frames, maximumFrames - handedOver));
        handedOver += kept;
        if (kept > 0 && !sink(chunk, kept))
            stopped = true;
        going = !stopped && handedOver < maximumFrames;
        return frames;
    };

    const FFmpeg::PacketPtr packet(FFmpeg::allocated(av_packet_alloc(), "making a packet"));
    const FFmpeg::FramePtr frame(FFmpeg::allocated(av_frame_alloc(), "making a frame"));
    const auto receiveFrames = [&] {
        // A negative result means that the decoder wants another packet, has ended or has failed;
        // in each case there is nothing more to take now.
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
        // Packets of other streams hold a reference too, so the release stands outside the
        // condition.
        av_packet_unref(packet.get());
    }
    // A read error ends the sound where it stopped, as the end of the file would.
    if (read < 0 && read != AVERROR_EOF)
        FFmpeg::report(FFmpeg::errorText("reading " + path, read));
    // The order matters: the null packet makes the decoder give up its delayed frames, these pass
    // through the resampler, and only then is the resampler emptied. Without this the end of the
    // sound could be missing.
    if (going) {
        avcodec_send_packet(decoder.get(), nullptr);
        receiveFrames();
        while (going && convert(nullptr) > 0) {}
    }
    return !stopped;
}

} // namespace

bool AudioFile::decodeStream(int sampleRate, const FrameSink& sink) const
{
    const MediaAsset::Track* track = m_asset->firstTrack(MediaAsset::TrackType::Audio);
    if (sampleRate <= 0 || !track)
        return false;
    // The asset's duration is what its packets hold; a second more leaves room for a decoder's padding.
    const std::int64_t maximumFrames = std::llround((m_asset->duration() + 1.0) * sampleRate);
    // Only FFmpeg::Error is caught; another exception, such as one from the sink, passes to the
    // caller. The sink may have taken frames before false is returned.
    try {
        return decodeAudioStream(m_asset->path(), track->stream, sampleRate, maximumFrames, sink);
    } catch (const FFmpeg::Error& error) {
        FFmpeg::report(error.what());
        return false;
    }
}

std::vector<std::uint8_t> wavFileBytes(const std::vector<std::int16_t>& samples, int sampleRate, int channels)
{
    std::vector<std::uint8_t> bytes;
    // Writes the low size bytes, lowest first, as RIFF wants: 44100 in 4 bytes becomes 44 AC 00
    // 00.
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    const auto text = [&bytes](const char* word) { bytes.insert(bytes.end(), word, word + 4); };
    // The RIFF sizes are 32 bits: a longer sound is cut at the largest size they can state.
    const std::uint64_t maxData = 0xffffffffull - 36;
    // Clearing the low two bits of the limit, 4294967259, gives 4294967256, so a cut falls between
    // whole 16-bit stereo frames.
    const std::uint64_t dataBytes = std::min<std::uint64_t>(samples.size() * 2, maxData & ~std::uint64_t(3));
    bytes.reserve(44 + dataBytes); // the header and the samples, written without a reallocation
    text("RIFF");
    // The size counts what follows its own field: the 44 header bytes less the first 8, plus the
    // samples.
    put(static_cast<std::uint32_t>(36 + dataBytes), 4);
    text("WAVE");
    text("fmt ");
    put(16, 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(channels), 2);
    put(static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second, then bytes per frame: 176400 and 4 for 44100 Hz stereo.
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
