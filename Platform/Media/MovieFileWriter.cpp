/*
 * Muxes a QuickTime movie through FFmpeg while worker threads convert and encode. Both
 * constructors meet in open, which sets up the context, tracks, output file, header and threads in
 * that order; appendFrame and appendAudio hand work to the threads, and finish drains them before
 * the trailer is written. These steps go through PrivateData::run, which keeps the first FFmpeg
 * failure and repeats it to later calls. The member order of PrivateData matters as well, since it
 * decides what is freed first.
 */
#include "Platform/Media/MovieFileWriter.h"

#include <stdexcept>
#include <utility>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include "Platform/Media/FFmpeg/AllocationBudget.h"
#include "Platform/Media/FFmpeg/AudioTrackEncoder.h"
#include "Platform/Media/FFmpeg/FFmpegError.h"
#include "Platform/Media/FFmpeg/FFmpegHandles.h"
#include "Platform/Media/FFmpeg/FFmpegLog.h"
#include "Platform/Media/FFmpeg/MovieOutputFile.h"
#include "Platform/Media/FFmpeg/VideoEncodingThreads.h"
#include "Platform/Media/FFmpeg/VideoFrameConverter.h"
#include "Platform/Media/FFmpeg/VideoTrackEncoder.h"
#include "Platform/Media/MovieWriteError.h"

namespace Kinemora::Platform {

namespace {

// The errno inside an AVERROR code; 0 for FFmpeg's own codes.
int errnoOf(int code)
{
    // A system errno is a small negative code: -28 gives 28 (ENOSPC on Linux). FFmpeg's own tags
    // lie far below -4096 and give 0, as does a code of 0 or more.
    return code < 0 && code > -4096 ? -code : 0;
}

} // namespace

struct MovieFileWriter::PrivateData {
    MovieVideoSettings video;
    // Declared before the movie: the movie's context is freed first.
    std::unique_ptr<FFmpeg::MovieOutputFile> file;
    FFmpeg::OutputFormatWithOwnIOPtr movie;
    std::unique_ptr<FFmpeg::VideoTrackEncoder> videoTrack;
    std::unique_ptr<FFmpeg::AudioTrackEncoder> audioTrack;
    // Declared after the tracks: its threads end before the tracks are freed.
    std::unique_ptr<FFmpeg::VideoEncodingThreads> threads;
    std::optional<MovieWriteError> failure;
    bool finished = false;

    // Also runs when open threw halfway, so threads and videoTrack may still be null here.
    ~PrivateData()
    {
        // Encoders with threads of their own may still hold frames of ours: they end with the encoder,
        // before the frames are freed.
        if (threads)
            threads->abandon();
        videoTrack.reset();
    }

    // Runs a step; the first failure is kept and thrown again by every later step.
    template <typename Step>
    void run(Step&& step)
    {
        // Checked before finished, so a failed movie reports its failure and not a misuse.
        if (failure)
            throw *failure;
        if (finished)
            throw std::logic_error("the movie is already finished");
        // Only FFmpeg::Error is recorded; another exception passes through and leaves the next
        // step free to run.
        try {
            step();
        } catch (const FFmpeg::Error& error) {
            // The file's own errno wins over the one in the error code: with 28 from the file and
            // a code without an errno, the caller still gets 28.
            const int fileFailure = file ? file->failure() : 0;
            failure.emplace(error.what(), fileFailure ? fileFailure : errnoOf(error.code()));
            throw *failure;
        }
    }
};

MovieFileWriter::MovieFileWriter(const std::string& path, const MovieVideoSettings& video,
                                 const std::optional<MovieAudioSettings>& audio, WriteFailure writeFailure)
    : m_data(std::make_unique<PrivateData>())
{
    open(path, -1, video, audio, std::move(writeFailure));
}

MovieFileWriter::MovieFileWriter(int descriptor, const std::string& name, const MovieVideoSettings& video,
                                 const std::optional<MovieAudioSettings>& audio, WriteFailure writeFailure)
    : m_data(std::make_unique<PrivateData>())
{
    open(name, descriptor, video, audio, std::move(writeFailure));
}

void MovieFileWriter::open(const std::string& name, int descriptor, const MovieVideoSettings& video,
                           const std::optional<MovieAudioSettings>& audio, WriteFailure writeFailure)
{
    FFmpeg::installLog();
    FFmpeg::installAllocationBudget();
    m_data->video = video;
    m_data->run([&] {
        AVFormatContext* movie = nullptr;
        FFmpeg::check(avformat_alloc_output_context2(&movie, nullptr, "mov", nullptr), "setting up the movie");
        // Owned at once, so a throw from any later step frees the context.
        m_data->movie.reset(movie);
        // The tracks come before the header because avformat_write_header needs the streams in
        // place.
        m_data->videoTrack = std::make_unique<FFmpeg::VideoTrackEncoder>(movie, video);
        if (audio)
            m_data->audioTrack = std::make_unique<FFmpeg::AudioTrackEncoder>(movie, *audio);
        m_data->file = descriptor >= 0
            ? std::make_unique<FFmpeg::MovieOutputFile>(descriptor, name, std::move(writeFailure))
            : std::make_unique<FFmpeg::MovieOutputFile>(name, std::move(writeFailure));
        // The header already goes out through pb, so the file must be attached first.
        movie->pb = m_data->file->context();
        AVDictionary* options = nullptr;
        // Without it the muxer raises small time scales to 10000 or more.
        av_dict_set_int(&options, "video_track_timescale", video.timescale, 0);
        const int written = avformat_write_header(movie, &options);
        // Freed before the check, which may throw.
        av_dict_free(&options);
        FFmpeg::check(written, ("writing the header of " + name).c_str());
        const int conversionThreads = FFmpeg::VideoEncodingThreads::defaultConversionThreads();
        // Enough frames to keep every thread busy, in a bounded number of bytes.
        m_data->threads = std::make_unique<FFmpeg::VideoEncodingThreads>(
            video, *m_data->videoTrack, m_data->audioTrack.get(), conversionThreads, std::size_t(conversionThreads) + 2,
            QueuedBytes);
    });
}

MovieFileWriter::~MovieFileWriter() = default;

void MovieFileWriter::appendFrame(const MovieFrame& frame)
{
    m_data->run([&] {
        FFmpeg::checkMovieFrame(frame);
        m_data->threads->pushFrame(frame);
    });
}

void MovieFileWriter::appendAudio(const std::int16_t* samples, std::size_t frameCount)
{
    // The empty step still throws a kept failure, or the logic error after finish, so a silent
    // movie reports them too.
    if (!m_data->audioTrack) {
        m_data->run([] {});
        return;
    }
    m_data->run([&] { m_data->threads->pushSound(samples, frameCount); });
}

void MovieFileWriter::finish()
{
    m_data->run([&] {
        // The threads must be done before this thread touches the encoders. Flushing the video
        // comes next, then the sound up to the video's end (90 ticks at a time scale of 30 are 3
        // seconds), and the trailer only after the last packets.
        m_data->threads->finish();
        m_data->videoTrack->flush();
        if (m_data->audioTrack)
            m_data->audioTrack->finish(m_data->videoTrack->endTicks(), m_data->video.timescale);
        FFmpeg::check(av_write_trailer(m_data->movie.get()), ("writing the end of " + m_data->file->path()).c_str());
        m_data->file->close();
        // Set last: if a step above fails, the failure is kept instead.
        m_data->finished = true;
    });
}

std::int64_t MovieFileWriter::framesWritten() const
{
    return m_data->threads ? m_data->threads->times().frames : 0;
}

MovieFileWriter::Times MovieFileWriter::times() const
{
    if (!m_data->threads)
        return {};
    const FFmpeg::VideoEncodingThreads::Times times = m_data->threads->times();
    // Filled by position, so the order must follow the header's Times; the two doubles could be
    // swapped without an error.
    return Times{times.conversionSeconds, times.encodingSeconds, times.frames, times.mostQueuedBytes};
}

} // namespace Kinemora::Platform
