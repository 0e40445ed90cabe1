#pragma once
// Writes a motion model into a movie file of one format. The movie is written into a file without a name
// in the target's folder, so a render that ends in any way, killed too, leaves nothing behind; only when
// it is complete is it named like the target ("movie-temp.mov" for "movie.mov", or
// "movie-temp-<six letters>.mov" when something already has that name) and moved over the target, so an
// existing movie survives a cancelled or failed render. Where the file system makes no unnamed files the
// movie is written under that temporary name from the start, and removed on every way out but a kill.
// Only the file the exporter made is ever removed.
// Thread contract: one exportToFile call at a time; progress() may be read during it from the same thread.
#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>

#include "OrbelFoundation/String.h"

namespace Orbel::MotionFramework {
class MixedAudioMovie;
class NewMotionModel;
} // namespace Orbel::MotionFramework

namespace Orbel::Rendering {

class MovieFormat;
class MovieFrameSource;

// The results of exportToFile.
enum MovieExportResult : unsigned int {
    MovieExportWritten = 0,
    MovieExportCancelled = 1,
    MovieExportOutOfSpace = 2,
    MovieExportInputOutputError = 3,
    MovieExportNotPermitted = 4,
    MovieExportFolderMissing = 5,
};

class MovieFormatExporter {
public:
    MovieFormatExporter(const boost::shared_ptr<MovieFormat>& movieFormat,
                        const std::shared_ptr<MotionFramework::NewMotionModel>& motionModel,
                        const Foundation::String& filename);
    virtual ~MovieFormatExporter();

    MovieFormatExporter(const MovieFormatExporter&) = delete;
    MovieFormatExporter& operator=(const MovieFormatExporter&) = delete;

    // Writes the movie with the source's frames and the mix (may be null: no sound) and returns a
    // MovieExportResult. Failures the system reports for the file (a full disk, an I/O error, no
    // permission, a missing folder) are results; every other failure throws.
    virtual unsigned int exportToFile(const std::shared_ptr<MovieFrameSource>& renderer,
                                      const std::shared_ptr<MotionFramework::MixedAudioMovie>& audioMovie) = 0;

    // The fraction written, 0 at the start and 1 at the end.
    float progress() const { return m_progress; }
    const Foundation::String& filename() const { return m_filename; }
    // The name the temporary file was given: empty while it has none (until finishTemporaryFile names
    // it, or from prepareTemporaryFile where the file system makes no unnamed files).
    const Foundation::String& temporaryFilename() const { return m_temporaryFilename; }

    // "%base-temp.%suffix" in the target's folder, the base being everything before the last dot: the
    // temporary name when nothing has it.
    static Foundation::String temporaryFilenameFor(const Foundation::String& filename);

protected:
    // Makes the temporary file anew, unnamed where the file system allows, else never over an existing
    // name; returns the errno of a failure, else 0.
    int prepareTemporaryFile();
    // Names an unnamed temporary file, then moves it over the target in one step; returns the errno of
    // a failure, else 0. Closes the temporary file.
    int finishTemporaryFile();
    // The temporary file, open for writing; -1 before prepareTemporaryFile and once closed.
    int temporaryDescriptor() const { return m_temporaryDescriptor; }
    // What messages call the temporary file: its name, or the folder it will be named in.
    std::string temporaryDescription() const;
    // Closes the temporary file; an unnamed one is gone with it.
    void closeTemporaryFile();

    boost::shared_ptr<MovieFormat> m_movieFormat;
    std::shared_ptr<MotionFramework::NewMotionModel> m_motionModel;
    Foundation::String m_filename;
    Foundation::String m_temporaryFilename;
    int m_temporaryDescriptor = -1;
    bool m_temporaryUnnamed = false;
    std::shared_ptr<MovieFrameSource> m_renderer;
    float m_progress = 0;
};

// The result for a file operation that failed with the errno; 0 when the failure has no result of its own.
unsigned int movieExportResultForErrno(int errorNumber);

} // namespace Orbel::Rendering
