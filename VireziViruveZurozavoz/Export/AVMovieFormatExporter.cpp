/*
 * Renders a movie frame by frame into the base class's temporary file and moves it over the target
 * only once it is complete. exportToFile prepares the file, sets up the cleanup and turns write
 * errors into results; writeMovie runs inside it and follows each picture with the sound up to
 * that frame's end. Both work on the base's descriptor and progress, so prepareTemporaryFile must
 * come before the writer is made and finishTemporaryFile after the writer has finished.
 */
#include "VireziViruveZurozavoz/Export/AVMovieFormatExporter.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include <QScopeGuard>

#include "Imaging/Images/Image.h"
#include "MotionFramework/Audio/AVAudioInterface.h"
#include "MotionFramework/Audio/MixedAudioMovie.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "OrbelFoundation/Exception.h"
#include "Platform/Media/AudioComposition.h"
#include "Platform/Media/AudioMixRenderer.h"
#include "Platform/Media/MovieFileWriter.h"
#include "Platform/Media/MovieWriteError.h"
#include "VireziViruveZurozavoz/Export/MovieFrameFromImage.h"
#include "VireziViruveZurozavoz/Export/MovieFrameIntervals.h"
#include "VireziViruveZurozavoz/Export/MovieFrameSource.h"
#include "VireziViruveZurozavoz/Export/MovieWriterSettingsForFormat.h"
#include "VireziViruveZurozavoz/Export/TemporaryFileRemover.h"
#include "VireziViruveZurozavoz/Formats/AVMovieFormat.h"

namespace Orbel::Rendering {

using Kinemora::Platform::AudioComposition;
using Kinemora::Platform::MovieFileWriter;
using Kinemora::Platform::MovieWriteError;

// The mixed samples go to the writer unconverted, so both sides must agree on rate and channel
// count.
static_assert(MovieFileWriter::SourceSampleRate == AudioComposition::FrameRate
              && MovieFileWriter::SourceChannels == AudioComposition::Channels);

namespace {

// Forgets the source however the export ends.
class RendererHold {
public:
    // Keeps a reference to the caller's pointer, not a copy, so that pointer must outlive this
    // object.
    RendererHold(std::shared_ptr<MovieFrameSource>& held, const std::shared_ptr<MovieFrameSource>& renderer)
        : m_held(held)
    {
        m_held = renderer;
    }
    ~RendererHold() { m_held.reset(); }
    RendererHold(const RendererHold&) = delete;
    RendererHold& operator=(const RendererHold&) = delete;

private:
    std::shared_ptr<MovieFrameSource>& m_held;
};

} // namespace

AVMovieFormatExporter::AVMovieFormatExporter(const boost::shared_ptr<AVMovieFormat>& movieFormat,
                                             const std::shared_ptr<MotionFramework::NewMotionModel>& motionModel,
                                             const Foundation::String& filename)
    : MovieFormatExporter(movieFormat, motionModel, filename)
    , m_avMovieFormat(movieFormat)
{
}

AVMovieFormatExporter::~AVMovieFormatExporter() = default;

unsigned int AVMovieFormatExporter::exportToFile(const std::shared_ptr<MovieFrameSource>& renderer,
                                                 const std::shared_ptr<MotionFramework::MixedAudioMovie>& audioMovie)
{
    DoThrowAt(ORBEL_SOURCE_NAME, __LINE__, renderer != NULL);
    const RendererHold hold(m_renderer, renderer);
    m_progress = 0;
    // Zero means the file was made. The errno mapping also gives 0 when an errno has no result of
    // its own, and 0 is MovieExportWritten, so it must not be returned here: ENOSPC returns
    // MovieExportOutOfSpace, while EMFILE throws.
    if (const int failure = prepareTemporaryFile()) {
        if (const unsigned int result = movieExportResultForErrno(failure))
            return result;
        throw MovieWriteError(std::string("making the temporary file: ") + std::strerror(failure), failure);
    }
    // An unnamed file goes with its descriptor; a named one (no unnamed files here) with the remover.
    const TemporaryFileRemover remover(m_temporaryFilename);
    // Declared after the remover and so run before it: the descriptor is closed first. Once
    // finishTemporaryFile has closed it, this does nothing.
    const auto close = qScopeGuard([this] { closeTemporaryFile(); });

    unsigned int result = MovieExportWritten;
    try {
        result = writeMovie(*renderer, audioMovie);
        // A cancelled movie skips this step, so the target stays untouched. The throw sits inside
        // the try, so a failed move is mapped to a result just as a failed write is.
        if (result == MovieExportWritten) {
            if (const int failure = finishTemporaryFile())
                throw MovieWriteError(std::string("moving the movie into place: ") + std::strerror(failure), failure);
        }
    } catch (const MovieWriteError& error) {
        // Failures the user can act on become results; anything else is a fault of ours.
        result = movieExportResultForErrno(error.errorNumber());
        if (result == MovieExportWritten)
            throw;
    }
    // Also reached after a cancel or a mapped write failure, so a progress of 1 does not prove
    // that a movie was written.
    m_progress = 1;
    return result;
}

unsigned int AVMovieFormatExporter::writeMovie(MovieFrameSource& renderer,
                                               const std::shared_ptr<MotionFramework::MixedAudioMovie>& audioMovie)
{
    const Kinemora::Platform::MovieVideoSettings video = movieVideoSettings(*m_avMovieFormat);
    // Sound can be missing at three points: no mix, no interface or no composition. In each case
    // audio stays empty and the loop below skips its sound step.
    const std::shared_ptr<MotionFramework::AVAudioInterface> sound =
        audioMovie ? audioMovie->avAudioInterface() : nullptr;
    const AudioComposition* composition = sound ? sound->asset() : nullptr;
    std::optional<Kinemora::Platform::MovieAudioSettings> audio;
    if (composition)
        audio = movieAudioSettings(*m_avMovieFormat);

    // Cleared first, so a cancelled or failed movie does not show the times of an earlier one.
    m_writerTimes = {};
    MovieFileWriter writer(temporaryDescriptor(), temporaryDescription(), video, audio, m_writeFailure);

    // Divides the progress below. It is never 0 there, because movieFrameIntervals counts the same
    // ticks and gives no intervals for 0.
    const std::int64_t totalTicks = movieTicks(renderer.duration(), video.timescale);
    const geometry::Size size(float(video.width), float(video.height));
    const std::vector<MotionFramework::TimeInterval> intervals =
        movieFrameIntervals(renderer.duration(), video.timescale, video.frameDuration);
    renderer.willRequestFrames(intervals, size);

    std::int64_t soundFramesWritten = 0;
    for (std::size_t index = 0; index < intervals.size(); ++index) {
        if (renderer.isCancelled())
            return MovieExportCancelled;
        // A null image becomes a frame without pixels, which the check below turns into an
        // exception.
        Kinemora::Platform::MovieFrame frame =
            movieFrameFromImage(renderer.imageForTimeInterval(intervals[index], size), renderer.imageRowOrder());
        const std::uint8_t* buffer = frame.pixels;
        DoThrowAt(ORBEL_SOURCE_NAME, 234, buffer != NULL);
        const std::int64_t frameEnd = std::int64_t(index + 1) * video.frameDuration;

        writer.appendFrame(frame);
        // Drops this loop's hold on the image before the sound is mixed.
        frame = {};

        // The sound follows the pictures to the end of each frame, whatever the encoders buffer.
        if (composition) {
            // Counted from the movie's start, so truncation never adds up. With a 44100 Hz source
            // and frames of 1001 / 30000, the ends are 1471, 2942 and 4414, giving counts of 1471,
            // 1471 and 1472.
            const std::int64_t soundEnd = frameEnd * MovieFileWriter::SourceSampleRate / video.timescale;
            const auto count = std::size_t(soundEnd - soundFramesWritten);
            const std::vector<std::int16_t> samples =
                Kinemora::Platform::renderAudioMix(*composition, sound->audioMix(), soundFramesWritten, count);
            if (count > 0)
                writer.appendAudio(samples.data(), count);
            soundFramesWritten = soundEnd;
        }
        // The last frame may end past the movie: with 100 ticks and frames of 30, the fourth ends
        // at 120, hence the cap at 1.
        m_progress = float(std::min(1.0, double(frameEnd) / double(totalTicks)));
    }
    writer.finish();
    m_writerTimes = writer.times();
    return MovieExportWritten;
}

} // namespace Orbel::Rendering
