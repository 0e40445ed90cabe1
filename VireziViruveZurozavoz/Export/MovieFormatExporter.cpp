/*
 * Manages the temporary file that a movie is written to before it replaces the target.
 * prepareTemporaryFile opens it, a derived exporter writes through the descriptor, and
 * finishTemporaryFile names it if needed and renames it. The descriptor, the temporary name and
 * the unnamed flag describe one file together and must change together. Failures travel as errno
 * values, which movieExportResultForErrno maps to export results.
 */
#include "VireziViruveZurozavoz/Export/MovieFormatExporter.h"

#include <cerrno>
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include "MotionFramework/Composition/MotionModel.h"
#include "OrbelFoundation/Exception.h"
#include "Platform/Files/NewFile.h"
#include "VireziViruveZurozavoz/Export/MovieFrameSource.h"
#include "VireziViruveZurozavoz/Formats/MovieFormat.h"

namespace Orbel::Rendering {

MovieFormatExporter::MovieFormatExporter(const boost::shared_ptr<MovieFormat>& movieFormat,
                                         const std::shared_ptr<MotionFramework::NewMotionModel>& motionModel,
                                         const Foundation::String& filename)
    : m_movieFormat(movieFormat)
    , m_motionModel(motionModel)
    , m_filename(filename)
{
}

namespace {

// The names a temporary file may take: the preferred one when nothing has it, else a unique one.
struct MovieTemporaryNames {
    QString preferred;
    // The unique part goes between stem and suffix: for "movie.mov" these are "movie-temp-", with
    // the folder in front, and ".mov".
    QString unique_stem;
    QString unique_suffix;
};

MovieTemporaryNames movieTemporaryNames(const Foundation::String& filename)
{
    const QFileInfo target(Foundation::getQString(filename));
    return {Foundation::getQString(MovieFormatExporter::temporaryFilenameFor(filename)),
            QDir(target.absolutePath()).filePath(target.completeBaseName() + QStringLiteral("-temp-")),
            QStringLiteral(".") + target.suffix()};
}

} // namespace

int MovieFormatExporter::prepareTemporaryFile()
{
    // The checks keep the lines they are reported with.
    DoThrowAt(ORBEL_SOURCE_NAME, 25, !m_filename.isEmpty());
    // A repeated call must not leak the descriptor of the file before, nor keep its name.
    closeTemporaryFile();
    m_temporaryFilename = Foundation::String();
    const QFileInfo target(Foundation::getQString(m_filename));
    // Unnamed, a killed render leaves nothing; it is named only when whole.
    Kinemora::Platform::NewFile made = Kinemora::Platform::createUnnamedFile(target.absolutePath());
    // Only a file system that cannot make unnamed files leads on to a named one. Other errors,
    // such as a missing folder, are returned at once.
    m_temporaryUnnamed = made.descriptor >= 0;
    if (!m_temporaryUnnamed) {
        if (!Kinemora::Platform::unnamedFilesUnsupported(made.error))
            return made.error;
        // A file, folder or link that has the temporary name is somebody's: a unique name takes its place.
        const MovieTemporaryNames names = movieTemporaryNames(m_filename);
        made = Kinemora::Platform::createNewFile(names.preferred, names.unique_stem, names.unique_suffix);
        if (made.descriptor < 0)
            return made.error;
        m_temporaryFilename = Foundation::makeString(made.path);
    }
    // From here this object owns the descriptor, and closeTemporaryFile is what releases it.
    m_temporaryDescriptor = made.descriptor;
    return 0;
}

int MovieFormatExporter::finishTemporaryFile()
{
    DoThrowAt(ORBEL_SOURCE_NAME, 45, !m_filename.isEmpty());
    // The naming needs the descriptor still open, because an unnamed file disappears when its last
    // descriptor closes. The local NewFile only borrows the descriptor; the member still closes
    // it.
    if (m_temporaryUnnamed) {
        Kinemora::Platform::NewFile named;
        named.descriptor = m_temporaryDescriptor;
        const MovieTemporaryNames names = movieTemporaryNames(m_filename);
        if (const int failure =
                Kinemora::Platform::nameUnnamedFile(named, names.preferred, names.unique_stem, names.unique_suffix)) {
            closeTemporaryFile();
            return failure;
        }
        m_temporaryFilename = Foundation::makeString(named.path);
    }
    closeTemporaryFile();
    // rename(2) replaces the target in one step: there is always a whole movie under its name.
    const QByteArray from = QFile::encodeName(Foundation::getQString(m_temporaryFilename));
    const QByteArray to = QFile::encodeName(Foundation::getQString(m_filename));
    if (std::rename(from.constData(), to.constData()) == 0)
        return 0;
    // Saved at once, since the unlink below may overwrite errno.
    const int failure = errno;
    // The name was given a moment ago: the file under it is ours.
    if (m_temporaryUnnamed)
        ::unlink(from.constData());
    return failure;
}

std::string MovieFormatExporter::temporaryDescription() const
{
    // An unnamed file has no path to report, so its folder stands in for one.
    if (!m_temporaryFilename.isEmpty())
        return QFile::encodeName(Foundation::getQString(m_temporaryFilename)).toStdString();
    const QFileInfo target(Foundation::getQString(m_filename));
    return "the unnamed file in " + QFile::encodeName(target.absolutePath()).toStdString();
}

void MovieFormatExporter::closeTemporaryFile()
{
    if (m_temporaryDescriptor >= 0)
        ::close(m_temporaryDescriptor);
    // Marks the file as closed, so a second call cannot close a number the system has since given
    // to another file.
    m_temporaryDescriptor = -1;
}

MovieFormatExporter::~MovieFormatExporter()
{
    // Covers an exporter destroyed between preparing and finishing.
    closeTemporaryFile();
}

Foundation::String MovieFormatExporter::temporaryFilenameFor(const Foundation::String& filename)
{
    const QFileInfo target(Foundation::getQString(filename));
    // Only the last dot splits the name: "movie.part1.mov" gives "movie.part1-temp.mov". Both
    // arguments are filled in by one call, so a percent sign in the file name is not taken for a
    // placeholder.
    const QString name = QString("%2-temp.%3").arg(target.completeBaseName(), target.suffix());
    return Foundation::makeString(QDir(target.absolutePath()).filePath(name));
}

unsigned int movieExportResultForErrno(int errorNumber)
{
    // An exceeded quota counts as a full disk, and a read-only file system as missing permission.
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return MovieExportOutOfSpace;
    case EIO:
        return MovieExportInputOutputError;
    case EACCES:
    case EPERM:
    case EROFS:
        return MovieExportNotPermitted;
    case ENOENT:
    case ENOTDIR:
        return MovieExportFolderMissing;
    default:
        // Equal to MovieExportWritten, so a caller that already knows of a failure must read 0 as
        // "no result", not as success.
        return 0;
    }
}

} // namespace Orbel::Rendering
