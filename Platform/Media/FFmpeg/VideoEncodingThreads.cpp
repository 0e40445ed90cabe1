/*
 * Runs a queue from the caller through the conversion threads to one encoding thread. Pictures
 * enter as Waiting, become Converting when a converter claims them and Ready once their frame is
 * filled, while sound enters as Ready. The encoder takes only the front item, so output keeps the
 * push order even when conversions finish out of order. One mutex guards the queue, counters,
 * flags and spare frames, and one condition variable announces their changes. Conversion and
 * encoding run outside the lock. Call finish() to encode what is queued, since destruction
 * discards it.
 */
#include "Platform/Media/FFmpeg/VideoEncodingThreads.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

#include "Platform/Media/FFmpeg/AudioTrackEncoder.h"
#include "Platform/Media/FFmpeg/VideoFrameConverter.h"
#include "Platform/Media/FFmpeg/VideoTrackEncoder.h"
#include "Platform/Processors/UsableProcessors.h"

namespace Kinemora::Platform::FFmpeg {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// At 1920x1080 with 7680 bytes a line this is 8,294,400. Sizes are checked only at conversion, so
// abs and max keep a negative value from wrapping to a huge count here.
std::size_t pictureBytes(const MovieFrame& picture)
{
    return std::size_t(std::abs(picture.bytesPerLine)) * std::size_t(std::max(picture.height, 0));
}

// Adds up the allocated buffers rather than the planes, so padding counts too and a buffer shared
// by several planes counts once.
std::size_t frameBytes(const AVFrame& frame)
{
    std::size_t bytes = 0;
    for (const AVBufferRef* buffer : frame.buf) {
        if (buffer)
            bytes += buffer->size;
    }
    return bytes;
}

} // namespace

VideoEncodingThreads::VideoEncodingThreads(const MovieVideoSettings& settings, VideoTrackEncoder& video,
                                           AudioTrackEncoder* audio, int conversionThreads, std::size_t capacity,
                                           std::size_t capacityBytes)
    : m_video(video)
    , m_audio(audio)
    , m_timescale(settings.timescale)
    , m_capacity(std::max<std::size_t>(capacity, 1))
    , m_capacityBytes(capacityBytes)
{
    // All converters exist before the first thread starts, because each thread keeps a reference
    // to its vector element, which growth of the vector would invalidate.
    for (int i = 0; i < std::max(conversionThreads, 1); ++i)
        m_converters.push_back(std::make_unique<VideoFrameConverter>(settings));
    try {
        m_encoding_thread = std::thread([this] { encodeItems(); });
        for (auto& converter : m_converters)
            m_conversion_threads.emplace_back([this, &converter] { convertFrames(*converter); });
    } catch (...) {
        // A thread that could not start: the ones that did are stopped before the error leaves.
        {
            // The destructor does not run when the constructor throws, and destroying a joinable
            // std::thread would end the process.
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        stop();
        throw;
    }
}

VideoEncodingThreads::~VideoEncodingThreads()
{
    abandon();
}

// The item being encoded and conversions under way run to their end; Ready items behind them are
// not encoded.
void VideoEncodingThreads::abandon()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    stop();
}

int VideoEncodingThreads::defaultConversionThreads()
{
    const int processors = usableProcessorCount();
    // Rounds up to one thread per four processors: 4 give 1, 5 give 2, 8 give 2, and 13 or more
    // give 4.
    return std::clamp((processors + 3) / 4, 1, 4);
}

void VideoEncodingThreads::pushFrame(MovieFrame picture)
{
    const std::size_t bytes = pictureBytes(picture);
    std::unique_lock<std::mutex> lock(m_mutex);
    // An empty pipeline admits a picture of any size, otherwise one larger than the byte limit
    // would wait forever. A failure also ends the wait, since no thread would make room any more.
    m_changed.wait(lock, [&] {
        return m_pictures == 0 || (m_pictures < m_capacity && m_queuedBytes + bytes <= m_capacityBytes) || m_failure;
    });
    if (m_failure) {
        // throwFailure locks the same mutex and joins threads that need it, so it must be free by
        // then.
        lock.unlock();
        throwFailure();
    }
    Item item;
    item.picture = std::move(picture);
    item.bytes = bytes;
    m_items.push_back(std::move(item));
    ++m_pictures;
    m_queuedBytes += bytes;
    m_times.mostQueuedBytes = std::max(m_times.mostQueuedBytes, m_queuedBytes);
    m_changed.notify_all();
}

// Sound does not count towards the picture or byte limits, so this does not wait for room. It
// takes its place between the pictures pushed before and after it.
void VideoEncodingThreads::pushSound(const std::int16_t* samples, std::size_t frameCount)
{
    Item item;
    // Two samples, left and right, make one frame: 480 frames copy 960 values. The copy is made
    // before locking to keep the lock short.
    item.sound.assign(samples, samples + frameCount * 2);
    item.state = State::Ready;
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_failure) {
        lock.unlock();
        throwFailure();
    }
    m_items.push_back(std::move(item));
    m_changed.notify_all();
}

void VideoEncodingThreads::finish()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Closing lets the encoder empty the queue, whereas stopping would make it leave at once.
        // The converters must keep running until the encoder has joined, as it may still wait for
        // their frames.
        m_closing = true;
    }
    m_changed.notify_all();
    if (m_encoding_thread.joinable())
        m_encoding_thread.join();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    stop();
    throwFailure();
}

VideoEncodingThreads::Times VideoEncodingThreads::times() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_times;
}

// Callers set m_stopping first, directly or through fail(), and must not hold the lock, or the
// joins would deadlock. Repeated calls are harmless because joined threads are skipped.
void VideoEncodingThreads::stop()
{
    m_changed.notify_all();
    if (m_encoding_thread.joinable())
        m_encoding_thread.join();
    for (auto& thread : m_conversion_threads) {
        if (thread.joinable())
            thread.join();
    }
}

void VideoEncodingThreads::throwFailure()
{
    std::exception_ptr failure;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // The failure is copied, not cleared, so later pushes and finish() throw it again.
        failure = m_failure;
    }
    if (!failure)
        return;
    // Every thread ends before the caller looks at what failed (the file's state among it).
    stop();
    std::rethrow_exception(failure);
}

void VideoEncodingThreads::fail(std::exception_ptr failure)
{
    if (!m_failure)
        m_failure = std::move(failure);
    m_stopping = true;
    m_changed.notify_all();
}

void VideoEncodingThreads::convertFrames(VideoFrameConverter& converter)
{
    for (;;) {
        Item* item = nullptr;
        FramePtr frame;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [&] {
                if (m_stopping)
                    return true;
                // The oldest waiting picture goes first, because the encoder cannot pass the front
                // of the queue.
                const auto waiting = std::find_if(m_items.begin(), m_items.end(),
                                                  [](const Item& each) { return each.state == State::Waiting; });
                item = waiting == m_items.end() ? nullptr : &*waiting;
                return item != nullptr;
            });
            if (m_stopping)
                return;
            // Claimed under the lock, so no other converter takes it. The pointer stays good after
            // unlocking, since the encoder removes an item only once it is Ready.
            item->state = State::Converting;
            if (!m_free_frames.empty()) {
                frame = std::move(m_free_frames.back());
                m_free_frames.pop_back();
            }
        }
        const Clock::time_point start = Clock::now();
        try {
            // An encoder with threads of its own may still hold a reference to a frame it was given.
            if (frame && !av_frame_is_writable(frame.get()))
                frame.reset();
            if (!frame)
                frame = converter.newFrame();
            converter.convert(item->picture, frame.get());
        } catch (...) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            fail(std::current_exception());
            return;
        }
        const double seconds = secondsSince(start);
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            item->frame = std::move(frame);
            // The pixels are no longer needed.
            item->picture = MovieFrame{};
            // The charge moves from pixels to frame: a 1080p picture gives back 8,294,400 bytes,
            // and its 4:2:0 frame adds about 3.1 million. The total may pass the byte limit for a
            // moment if a frame is larger than its source.
            m_queuedBytes -= item->bytes;
            item->bytes = frameBytes(*item->frame);
            m_queuedBytes += item->bytes;
            m_times.mostQueuedBytes = std::max(m_times.mostQueuedBytes, m_queuedBytes);
            item->state = State::Ready;
            m_times.conversionSeconds += seconds;
        }
        m_changed.notify_all();
    }
}

void VideoEncodingThreads::encodeItems()
{
    for (;;) {
        Item item;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [this] {
                // Wakes to stop, to end after the last item, or when the front is Ready. A Ready
                // item further back does not count, which keeps the order.
                return m_stopping || (m_closing && m_items.empty())
                    || (!m_items.empty() && m_items.front().state == State::Ready);
            });
            if (m_stopping || m_items.empty())
                return;
            item = std::move(m_items.front());
            m_items.pop_front();
        }
        try {
            encode(item);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            fail(std::current_exception());
            return;
        }
        {
            // Room is given back only after encoding, so the picture in the encoder still counts
            // towards the capacity. Spare frames are kept for reuse and are no longer part of the
            // queued bytes.
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (item.frame) {
                m_free_frames.push_back(std::move(item.frame));
                --m_pictures;
                m_queuedBytes -= item.bytes;
            }
        }
        m_changed.notify_all();
    }
}

void VideoEncodingThreads::encode(Item& item)
{
    if (item.frame) {
        const Clock::time_point start = Clock::now();
        m_video.encode(item.frame.get());
        const double seconds = secondsSince(start);
        // Encoding is over by now, so the lock covers just the counters that times() reads.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_times.encodingSeconds += seconds;
        ++m_times.frames;
    }
    if (!m_audio)
        return;
    if (!item.sound.empty())
        m_audio->append(item.sound.data(), item.sound.size() / 2);
    // Runs after pictures and sound alike, so the audio track follows the video's end whichever of
    // the two arrived last.
    m_audio->encodeUpTo(m_video.endTicks(), m_timescale);
}

} // namespace Kinemora::Platform::FFmpeg
