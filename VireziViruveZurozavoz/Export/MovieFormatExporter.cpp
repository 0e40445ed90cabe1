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

int MovieFormatExporter::prepareTemporaryFile()
{
    // The checks keep the lines they are reported with.
    DoThrowAt(ORBEL_SOURCE_NAME, 25, !m_filename.isEmpty());
    const QFileInfo target(Foundation::getQString(m_filename));
    // A file, folder or link that has the temporary name is somebody's: a unique name takes its place.
    const Kinemora::Platform::NewFile made = Kinemora::Platform::createNewFile(
        Foundation::getQString(temporaryFilenameFor(m_filename)),
        QDir(target.absolutePath()).filePath(target.completeBaseName() + QStringLiteral("-temp-")),
        QStringLiteral(".") + target.suffix());
    if (made.descriptor < 0)
        return made.error;
    ::close(made.descriptor);
    m_temporaryFilename = Foundation::makeString(made.path);
    return 0;
}

int MovieFormatExporter::finishTemporaryFile()
{
    DoThrowAt(ORBEL_SOURCE_NAME, 45, !m_filename.isEmpty());
    // rename(2) replaces the target in one step: there is always a whole movie under its name.
    const QByteArray from = QFile::encodeName(Foundation::getQString(m_temporaryFilename));
    const QByteArray to = QFile::encodeName(Foundation::getQString(m_filename));
    return std::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

MovieFormatExporter::~MovieFormatExporter() = default;

Foundation::String MovieFormatExporter::temporaryFilenameFor(const Foundation::String& filename)
{
    const QFileInfo target(Foundation::getQString(filename));
    const QString name = QString("%2-temp.%3").arg(target.completeBaseName(), target.suffix());
    return Foundation::makeString(QDir(target.absolutePath()).filePath(name));
}

unsigned int movieExportResultForErrno(int errorNumber)
{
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
        return 0;
    }
}

} // namespace Orbel::Rendering
