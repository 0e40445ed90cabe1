#pragma once
// Writes a QuickTime movie of an AVMovieFormat: one frame of the source every frameDuration ticks from 0
// while the movie lasts, the source asked once per frame whether the user cancelled, and the mix's sound
// up to the end of the last frame. A frame the source cannot give ends the export with a failed check.
// The writer converts and encodes frames on threads of its own while the next ones are rendered.
// Thread contract: as MovieFormatExporter; the source is called on the exporting thread only.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "Platform/Media/MovieFileWriter.h"
#include "VireziViruveZurozavoz/Export/MovieFormatExporter.h"

namespace Orbel::Rendering {

class AVMovieFormat;

class AVMovieFormatExporter : public MovieFormatExporter {
public:
    // As the movie file writer's: asked before every write with its position and length; an errno
    // makes the write fail (tests give the disk a limit this way).
    using WriteFailure = std::function<int(std::int64_t position, std::size_t length)>;

    AVMovieFormatExporter(const boost::shared_ptr<AVMovieFormat>& movieFormat,
                          const std::shared_ptr<MotionFramework::NewMotionModel>& motionModel,
                          const Foundation::String& filename);
    ~AVMovieFormatExporter() override;

    unsigned int exportToFile(const std::shared_ptr<MovieFrameSource>& renderer,
                              const std::shared_ptr<MotionFramework::MixedAudioMovie>& audioMovie) override;

    void setWriteFailure(WriteFailure writeFailure) { m_writeFailure = std::move(writeFailure); }

    // The writer's busy times of the last movie written (benchmarks report them).
    const Kinemora::Platform::MovieFileWriter::Times& writerTimes() const { return m_writerTimes; }

private:
    // Writes the temporary file; returns MovieExportWritten or MovieExportCancelled.
    unsigned int writeMovie(MovieFrameSource& renderer,
                            const std::shared_ptr<MotionFramework::MixedAudioMovie>& audioMovie);

    boost::shared_ptr<AVMovieFormat> m_avMovieFormat;
    WriteFailure m_writeFailure;
    Kinemora::Platform::MovieFileWriter::Times m_writerTimes;
};

} // namespace Orbel::Rendering
