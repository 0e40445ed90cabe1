#include "Imaging/Loading/ImageSourceProperties.h"

#include "OrbelFoundation/DateTime.h"
#include "OrbelFoundation/FileInfo.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "Platform/PhotoMetadata/PhotoMetadata.h"

#include <boost/make_shared.hpp>

#include <QDateTime>
#include <QImageReader>

namespace Orbel::Imaging {

struct ImageSourceProperties::PrivateData {
    explicit PrivateData(const QString& path)
        : reader(path)
    {
    }

    QImageReader reader;
};

ImageSourceProperties::ImageSourceProperties(const Foundation::String& path)
    : m_path(path)
    , m_data(boost::make_shared<PrivateData>(Foundation::getQString(path)))
    , m_orientation(0)
{
}

bool ImageSourceProperties::valid() const
{
    return m_data->reader.canRead();
}

geometry::Size ImageSourceProperties::naturalSize() const
{
    const QSize size = m_data->reader.size();
    return geometry::Size(static_cast<float>(size.width()), static_cast<float>(size.height()));
}

int ImageSourceProperties::orientation() const
{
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
    return Foundation::makeDateTime(date.addMSecs(-date.time().msec()));
}

} // namespace Orbel::Imaging
