#pragma once
// The threads of a movie writer: pictures are converted on several threads, each picture on one, and
// encoded with the sound handed over between them on one more, in the order given. At most `capacity`
// pictures wait or are in work, in at most `capacityBytes` (a picture's pixels until it is converted,
// then its converted frame's); pushing blocks while that many are, or until a picture that does not fit
// is the only one. The first failure on any thread stops them all and is thrown to the caller by its
// next push or by finish.
// Private to Platform/Media. Thread contract: push, finish and times from one thread at a time; the
// tracks are used only by the encoding thread until finish returns or the object is destroyed.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Platform/Media/FFmpeg/FFmpegHandles.h"
#include "Platform/Media/MovieFrame.h"
#include "Platform/Media/MovieWriterSettings.h"

namespace Kinemora::Platform::FFmpeg {

class AudioTrackEncoder;
class VideoFrameConverter;
class VideoTrackEncoder;

class VideoEncodingThreads {
public:
    // Busy time of the threads so far: conversion summed over its threads.
    struct Times {
        double conversionSeconds = 0;
        double encodingSeconds = 0;
        std::int64_t frames = 0;
        // The most bytes the pictures and frames of the queue held at once.
        std::size_t mostQueuedBytes = 0;
    };

    // The audio track may be null.
    VideoEncodingThreads(const MovieVideoSettings& settings, VideoTrackEncoder& video, AudioTrackEncoder* audio,
                         int conversionThreads, std::size_t capacity, std::size_t capacityBytes);
    // Stops the threads; what still waits is dropped.
    ~VideoEncodingThreads();

    VideoEncodingThreads(const VideoEncodingThreads&) = delete;
    VideoEncodingThreads& operator=(const VideoEncodingThreads&) = delete;

    // The picture's owner keeps its pixels until it is converted.
    void pushFrame(MovieFrame picture);
    // Copies frameCount interleaved stereo frames of sound.
    void pushSound(const std::int16_t* samples, std::size_t frameCount);
    // Waits until everything pushed is encoded and stops the threads.
    void finish();
    // Stops the threads at once; what still waits is dropped when the object is destroyed.
    void abandon();

    Times times() const;

    // Conversion threads by default: one for up to four processors the process may run on, then one more
    // per four. A conversion takes about 2 ms at 1080p, yet one thread on 8 processors gave 39-40 frames
    // per second against 42 with two.
    static int defaultConversionThreads();

private:
    enum class State { Waiting, Converting, Ready };
    struct Item {
        MovieFrame picture;
        FramePtr frame;
        std::vector<std::int16_t> sound;
        State state = State::Waiting;
        std::size_t bytes = 0;
    };

    void convertFrames(VideoFrameConverter& converter);
    void encodeItems();
    void encode(Item& item);
    // Keeps the first failure and stops every thread; called with the lock held.
    void fail(std::exception_ptr failure);
    void stop();
    void throwFailure();

    VideoTrackEncoder& m_video;
    AudioTrackEncoder* m_audio;
    const int m_timescale;
    const std::size_t m_capacity;
    const std::size_t m_capacityBytes;
    std::vector<std::unique_ptr<VideoFrameConverter>> m_converters;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    // References stay valid while items are added at the back and taken from the front.
    std::deque<Item> m_items;
    std::size_t m_pictures = 0;
    std::size_t m_queuedBytes = 0;
    std::vector<FramePtr> m_free_frames;
    bool m_closing = false;
    bool m_stopping = false;
    std::exception_ptr m_failure;
    Times m_times;
    std::thread m_encoding_thread;
    std::vector<std::thread> m_conversion_threads;
};

} // namespace Kinemora::Platform::FFmpeg
