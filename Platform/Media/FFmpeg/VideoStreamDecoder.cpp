#include "Platform/Media/FFmpeg/VideoStreamDecoder.h"

#include <algorithm>
#include <cmath>

#include "Platform/Media/FFmpeg/FFmpegError.h"
#include "Platform/Media/FFmpeg/InputFile.h"
#include "Platform/Processors/UsableProcessors.h"

namespace Kinemora::Platform::FFmpeg {

namespace {

// A request this close before a frame's start shows that frame: times in seconds rarely hit a
// frame start of 1/30 or 1001/30000 s exactly.
constexpr double StartTolerance = 0.0005;
// Without an index to tell where key frames are, decoding on this far is taken to beat a seek.
constexpr double ForwardReach = 1.0;
// Seeks that land after the time asked for are retried this many times, further back each time.
constexpr int SeekAttempts = 4;

} // namespace

VideoStreamDecoder::VideoStreamDecoder(const std::string& path, int index, double origin, double end)
    : m_format(openInput(path))
    , m_path(path)
    , m_origin(origin)
    , m_end(end)
{
    if (index < 0 || index >= static_cast<int>(m_format->nb_streams))
        throw Error("finding the video of " + path, AVERROR_STREAM_NOT_FOUND);
    m_stream = m_format->streams[index];
    for (unsigned int i = 0; i < m_format->nb_streams; ++i)
        if (static_cast<int>(i) != index)
            m_format->streams[i]->discard = AVDISCARD_ALL;
    m_decoder = openDecoder(m_stream, path, decoderThreads());
    m_packet.reset(allocated(av_packet_alloc(), "making a packet"));
    m_current.reset(allocated(av_frame_alloc(), "making a frame"));
    m_next.reset(allocated(av_frame_alloc(), "making a frame"));
}

int VideoStreamDecoder::decoderThreads()
{
    // The codec's threads hand frames over through atomics the thread sanitizer cannot see inside FFmpeg,
    // so its builds decode on the calling thread.
#if defined(__SANITIZE_THREAD__)
    return 1;
#else
    return decoderThreadsFor(usableProcessorCount());
#endif
}

int VideoStreamDecoder::decoderThreadsFor(int processors)
{
    return std::clamp(processors, 1, MostDecoderThreads);
}

double VideoStreamDecoder::timeOf(const AVFrame* frame) const
{
    std::int64_t pts = frame->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE)
        pts = frame->pts;
    return pts == AV_NOPTS_VALUE ? 0.0 : pts * av_q2d(m_stream->time_base) - m_origin;
}

std::int64_t VideoStreamDecoder::ticksAt(double seconds) const
{
    return static_cast<std::int64_t>(std::floor((seconds + m_origin) / av_q2d(m_stream->time_base)));
}

bool VideoStreamDecoder::decodeNext(AVFrame* frame)
{
    if (!m_decoder)
        return false;
    for (;;) {
        const int received = avcodec_receive_frame(m_decoder.get(), frame);
        if (received >= 0) {
            ++m_decoded;
            return true;
        }
        if (received != AVERROR(EAGAIN))
            return false;
        if (av_read_frame(m_format.get(), m_packet.get()) < 0) {
            if (m_draining)
                return false;
            m_draining = true;
            avcodec_send_packet(m_decoder.get(), nullptr);
            continue;
        }
        // A packet the decoder refuses is skipped; the decoder logs why.
        if (m_packet->stream_index == m_stream->index)
            avcodec_send_packet(m_decoder.get(), m_packet.get());
        av_packet_unref(m_packet.get());
    }
}

void VideoStreamDecoder::advanceTo(double seconds)
{
    for (;;) {
        if (!m_has_next) {
            if (m_at_end)
                return;
            m_has_next = decodeNext(m_next.get());
            // Nothing follows the frames in hand: the codec's threads, state and frame pools go until a
            // request before them seeks.
            if (!m_has_next || endsTheStream(m_next.get())) {
                m_at_end = true;
                m_decoder.reset();
            }
            if (!m_has_next)
                return;
        }
        if (timeOf(m_next.get()) > seconds + StartTolerance)
            return;
        std::swap(m_current, m_next);
        m_has_current = true;
        m_has_next = false;
    }
}

void VideoStreamDecoder::seekBefore(double seconds)
{
    const std::int64_t ticks = ticksAt(seconds);
    if (av_seek_frame(m_format.get(), m_stream->index, ticks, AVSEEK_FLAG_BACKWARD) < 0)
        avformat_seek_file(m_format.get(), m_stream->index, INT64_MIN, ticks, ticks, 0);
    if (m_decoder)
        avcodec_flush_buffers(m_decoder.get());
    else
        m_decoder = openDecoder(m_stream, m_path, decoderThreads());
    m_has_current = m_has_next = m_draining = m_at_end = false;
}

void VideoStreamDecoder::release()
{
    m_decoder.reset();
    av_frame_unref(m_current.get());
    av_frame_unref(m_next.get());
    m_has_current = m_has_next = m_draining = m_at_end = false;
}

bool VideoStreamDecoder::worthSeeking(double seconds) const
{
    // The latest frame in hand: decoding on starts after it.
    const double from = timeOf(m_has_next ? m_next.get() : m_current.get());
    const int entry = av_index_search_timestamp(m_stream, ticksAt(seconds), AVSEEK_FLAG_BACKWARD);
    if (entry < 0)
        return seconds - from > ForwardReach;
    // A key frame after the frames in hand and by the time asked for: decoding starts best there.
    const AVIndexEntry* key = avformat_index_get_entry(m_stream, entry);
    return key && key->timestamp * av_q2d(m_stream->time_base) - m_origin > from + StartTolerance;
}

bool VideoStreamDecoder::settledAt(double seconds) const
{
    return m_has_current && timeOf(m_current.get()) <= seconds + StartTolerance
        && (m_has_next ? timeOf(m_next.get()) > seconds + StartTolerance : m_at_end);
}

bool VideoStreamDecoder::endsTheStream(const AVFrame* frame) const
{
    // A frame without a duration is known to be the last only when no other follows.
    return frame->pkt_duration > 0
        && timeOf(frame) + double(frame->pkt_duration) * av_q2d(m_stream->time_base) >= m_end - StartTolerance;
}

const AVFrame* VideoStreamDecoder::frameAt(double seconds)
{
    if (!(seconds >= 0) || seconds >= m_end)
        return nullptr;
    if (settledAt(seconds))
        return m_current.get();
    const bool forward = m_has_current && timeOf(m_current.get()) <= seconds + StartTolerance;
    if (forward && !worthSeeking(seconds)) {
        advanceTo(seconds);
        return m_has_current ? m_current.get() : nullptr;
    }
    double seekTime = seconds;
    for (int attempt = 0; attempt < SeekAttempts; ++attempt) {
        seekBefore(seekTime);
        advanceTo(seconds);
        if (m_has_current)
            return m_current.get();
        if (seekTime <= 0)
            break;
        // Landed after the time: a container without an exact index. Go further back.
        seekTime = attempt + 2 < SeekAttempts ? seconds - std::ldexp(1.0, attempt) : 0.0;
    }
    // Before the stream's first frame: that frame is shown.
    if (m_has_next) {
        std::swap(m_current, m_next);
        m_has_current = true;
        m_has_next = false;
        return m_current.get();
    }
    return nullptr;
}

} // namespace Kinemora::Platform::FFmpeg
