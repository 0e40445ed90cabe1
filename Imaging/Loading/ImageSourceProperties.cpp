/*
 * Answers questions about one photo path from two sources: a QImageReader kept in the private data
 * gives readability and size, while the platform's metadata reader gives orientation and date.
 * Whether the path is a regular file is settled once, at construction, and each use of the image
 * reader is gated by that flag.
 */
#include "Imaging/Loading/ImageSourceProperties.h"

#include "Imaging/Images/DecodeBudget.h"

#include "OrbelFoundation/DateTime.h"
#include "OrbelFoundation/FileInfo.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "Platform/Files/RegularFile.h"
#include "Platform/PhotoMetadata/PhotoMetadata.h"

#include <boost/make_shared.hpp>

#include <QDateTime>
#include <QImageReader>

namespace Orbel::Imaging {

struct ImageSourceProperties::PrivateData {
    explicit PrivateData(const QString& path)
        : regularFile(Kinemora::Platform::isRegularFile(path))
        , reader(path)
    {
    }

    // The reader opens the file lazily; it is never asked about anything else (a FIFO would block it).
    bool regularFile;
    QImageReader reader;

    // The size the header declares; invalid when it cannot be told.
    QSize declaredSize() { return regularFile ? reader.size() : QSize(); }
};

ImageSourceProperties::ImageSourceProperties(const Foundation::String& path)
    : m_path(path)
    , m_data(boost::make_shared<PrivateData>(Foundation::getQString(path)))
    , m_orientation(0)
{
}

bool ImageSourceProperties::valid() const
{
    // The flag must be tested first, because canRead() opens the file.
    if (!m_data->regularFile || !m_data->reader.canRead())
        return false;
    const QSize size = m_data->declaredSize();
    // An unknown size arrives as -1 by -1, the value of a default QSize, so the budget check has
    // to refuse negative sides.
    return fitsDecodeBudget(size.width(), size.height());
}

geometry::Size ImageSourceProperties::naturalSize() const
{
    const QSize size = m_data->declaredSize();
    if (size.width() <= 0 || size.height() <= 0)
        return geometry::Size(0, 0);
    return geometry::Size(static_cast<float>(size.width()), static_cast<float>(size.height()));
}

int ImageSourceProperties::orientation() const
{
    // Zero can stand for "not read yet" because real orientations start at 1.
    if (m_orientation != 0)
        return m_orientation;
    // The metadata layer already reads a missing, damaged or out-of-range orientation as 1.
    m_orientation = Kinemora::Platform::readPhotoMetadata(Foundation::getQString(m_path)).orientation;
    return m_orientation;
}

Foundation::DateTime ImageSourceProperties::dateTimeOriginal() const
{
    QDateTime date = Kinemora::Platform::readPhotoMetadata(Foundation::getQString(m_path)).dateTaken;
    if (!date.isValid())
        date = Foundation::getQDateTime(Foundation::FileInfo(m_path).modificationDate());
    if (!date.isValid())
        return Foundation::makeDateTime(date);
    date = date.toLocalTime();
    // Taking off the time's own milliseconds drops the fraction: 12:30:45.678 becomes
    // 12:30:45.000.
    return Foundation::makeDateTime(date.addMSecs(-date.time().msec()));
}

} // namespace Orbel::Imaging
