#pragma once
// Writes a QuickTime movie: frames at 0, d, 2d, ... ticks of the video settings' time scale, and
// optionally sound given as interleaved 16-bit stereo PCM at 44100 Hz, resampled once to the audio
// settings and written up to the end of the last frame (silence fills what was not given).
// Frames are converted on threads of the writer's own and encoded, with the sound, on one more, so the
// caller can go on to its next frame: appendFrame returns once the frame is queued (it blocks while a few
// frames wait, or QueuedBytes of them). Every failure, of FFmpeg or of a file write, the trailer or the close, throws
// MovieWriteError with the errno kept, from the call that meets it or, for queued work, from a later
// call or finish; after one, every further call throws it again, so a failed movie is never finished.
// Thread contract: one thread at a time per writer.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Media/MovieFrame.h"
#include "Platform/Media/MovieWriterSettings.h"

namespace Kinemora::Platform {

class MovieFileWriter {
public:
    static constexpr int SourceSampleRate = 44100;
    static constexpr int SourceChannels = 2;
    // What the frames waiting for the writer's threads may hold: the pictures' pixels until they are
    // converted, then their converted frames (two 1080p pictures with two converted frames fit). A
    // picture alone in the queue is taken whatever its size.
    static constexpr std::size_t QueuedBytes = 24 * 1024 * 1024;

    // Asked before every write to the file with its position and length: 0 lets it happen, an errno
    // makes it fail with that errno (tests inject a full disk this way).
    using WriteFailure = std::function<int(std::int64_t position, std::size_t length)>;

    // Creates (or truncates) the file and writes the movie's header.
    MovieFileWriter(const std::string& path, const MovieVideoSettings& video,
                    const std::optional<MovieAudioSettings>& audio, WriteFailure writeFailure = {});
    // Writes into a duplicate of descriptor, a file open for writing, emptied first (an unnamed file
    // that gets its name only once the movie is whole); the name is for messages.
    MovieFileWriter(int descriptor, const std::string& name, const MovieVideoSettings& video,
                    const std::optional<MovieAudioSettings>& audio, WriteFailure writeFailure = {});
    // Without finish the file is closed incomplete; removing it is the caller's business.
    ~MovieFileWriter();

    MovieFileWriter(const MovieFileWriter&) = delete;
    MovieFileWriter& operator=(const MovieFileWriter&) = delete;

    // Queues the next frame (its owner keeps the pixels until they are converted). A frame of another
    // size than the movie's is scaled to fit inside it, keeping its aspect, with black bars.
    void appendFrame(const MovieFrame& frame);
    // Takes frameCount interleaved stereo frames; ignored without an audio track.
    void appendAudio(const std::int16_t* samples, std::size_t frameCount);
    // Drains the encoders, writes the trailer and closes the file.
    void finish();

    // Frames encoded so far.
    std::int64_t framesWritten() const;

    // Busy time of the writer's threads so far: converting (summed over its threads) and encoding frames.
    struct Times {
        double conversionSeconds = 0;
        double encodingSeconds = 0;
        std::int64_t frames = 0;
        // The most bytes the waiting frames held at once.
        std::size_t mostQueuedBytes = 0;
    };
    Times times() const;

private:
    // A descriptor of -1 creates or truncates the file at name.
    void open(const std::string& name, int descriptor, const MovieVideoSettings& video,
              const std::optional<MovieAudioSettings>& audio, WriteFailure writeFailure);

    struct PrivateData;
    std::unique_ptr<PrivateData> m_data;
};

} // namespace Kinemora::Platform
