#include "Platform/PhotoMetadata/PhotoMetadata.h"

#include "Platform/Files/RegularFile.h"
#include "Platform/PhotoMetadata/ExifDateTime.h"
#include "Platform/PhotoMetadata/Exiv2Guard.h"

#include <QFile>

#include <exiv2/basicio.hpp>
#include <exiv2/bmffimage.hpp>
#include <exiv2/bmpimage.hpp>
#include <exiv2/cr2image.hpp>
#include <exiv2/crwimage.hpp>
#include <exiv2/epsimage.hpp>
#include <exiv2/error.hpp>
#include <exiv2/exif.hpp>
#include <exiv2/gifimage.hpp>
#include <exiv2/image.hpp>
#include <exiv2/jp2image.hpp>
#include <exiv2/jpgimage.hpp>
#include <exiv2/mrwimage.hpp>
#include <exiv2/orfimage.hpp>
#include <exiv2/pgfimage.hpp>
#include <exiv2/pngimage.hpp>
#include <exiv2/psdimage.hpp>
#include <exiv2/rafimage.hpp>
#include <exiv2/rw2image.hpp>
#include <exiv2/tgaimage.hpp>
#include <exiv2/tiffimage.hpp>
#include <exiv2/webpimage.hpp>
#include <exiv2/xmp_exiv2.hpp>
#include <exiv2/xmpsidecar.hpp>

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace Kinemora::Platform {

namespace {

constexpr char ExifOrientationKey[] = "Exif.Image.Orientation";
constexpr char XmpOrientationKey[] = "Xmp.tiff.Orientation";
constexpr char ExifDateTakenKey[] = "Exif.Photo.DateTimeOriginal";

int checkedOrientation(long value)
{
    return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
}

// The first number of a datum, or nothing when it holds none.
template <typename Datum>
std::optional<long> firstNumber(const Datum& datum)
{
    if (datum.count() == 0)
        return std::nullopt;
    const long value = datum.toLong(0);
    if (!datum.value().ok())
        return std::nullopt;
    return value;
}

int orientationOf(const Exiv2::Image& image)
{
    const Exiv2::ExifData& exif = image.exifData();
    const auto exifDatum = exif.findKey(Exiv2::ExifKey(ExifOrientationKey));
    if (exifDatum != exif.end())
        return checkedOrientation(firstNumber(*exifDatum).value_or(1));

    const Exiv2::XmpData& xmp = image.xmpData();
    const auto xmpDatum = xmp.findKey(Exiv2::XmpKey(XmpOrientationKey));
    if (xmpDatum != xmp.end())
        return checkedOrientation(firstNumber(*xmpDatum).value_or(1));
    return 1;
}

QDateTime dateTakenOf(const Exiv2::Image& image)
{
    const Exiv2::ExifData& exif = image.exifData();
    const auto datum = exif.findKey(Exiv2::ExifKey(ExifDateTakenKey));
    if (datum == exif.end())
        return {};
    return parseExifDateTime(QString::fromStdString(datum->toString()));
}

// The picture formats of the metadata reader; its movie formats (Matroska, QuickTime, RIFF, ASF) are
// left out.
bool isPhotoType(int type)
{
    namespace T = Exiv2::ImageType;
    switch (type) {
    case T::jpeg:
    case T::exv:
    case T::crw:
    case T::tiff:
    case T::mrw:
    case T::png:
    case T::cr2:
    case T::raf:
    case T::orf:
    case T::xmp:
    case T::gif:
    case T::psd:
    case T::tga:
    case T::bmp:
    case T::jp2:
    case T::rw2:
    case T::pgf:
    case T::eps:
    case T::bmff:
    case T::webp:
        return true;
    default:
        return false;
    }
}

bool meansNotAnImage(int code)
{
    switch (code) {
    case Exiv2::kerFileContainsUnknownImageType:
    case Exiv2::kerNotAnImage:
    case Exiv2::kerUnsupportedImageType:
    case Exiv2::kerNotAJpeg:
        return true;
    default:
        return false;
    }
}

PhotoMetadata failure(PhotoMetadataStatus status, const char* message)
{
    PhotoMetadata metadata;
    metadata.status = status;
    metadata.error = QString::fromLocal8Bit(message);
    return metadata;
}

} // namespace

PhotoMetadata readPhotoMetadata(const QString& path)
{
    // Checked before taking the process-wide Exiv2 lock: a FIFO would block every other reader too.
    if (!isRegularFile(path))
        return failure(PhotoMetadataStatus::Unreadable, "not a regular file");
    try {
        Exiv2Guard guard;
        // A plain file: ImageFactory::open(path) would also read "-" from standard input and fetch URLs.
        const std::string file = QFile::encodeName(path).toStdString();
        // Exiv2 0.27 hands files over in std::auto_ptr only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        Exiv2::BasicIo::AutoPtr io(new Exiv2::FileIo(file));
        // Only picture formats reach a parser: those of movies can abort the process or run for minutes.
        const int type = Exiv2::ImageFactory::getType(*io);
        if (type != Exiv2::ImageType::none && !isPhotoType(type))
            throw Exiv2::Error(Exiv2::kerFileContainsUnknownImageType, file);
        auto image = Exiv2::ImageFactory::open(io);
#pragma GCC diagnostic pop
        if (!image.get())
            throw Exiv2::Error(Exiv2::kerFileContainsUnknownImageType, file);
        image->readMetadata();

        PhotoMetadata metadata;
        metadata.status = PhotoMetadataStatus::Read;
        metadata.orientation = orientationOf(*image);
        metadata.dateTaken = dateTakenOf(*image);
        return metadata;
    } catch (const Exiv2::Error& error) {
        return failure(meansNotAnImage(error.code()) ? PhotoMetadataStatus::NotAnImage
                                                     : PhotoMetadataStatus::Unreadable,
                       error.what());
    } catch (const std::exception& error) {
        // Damaged metadata can also surface as a standard exception (a bad allocation, an index out of range).
        return failure(PhotoMetadataStatus::Unreadable, error.what());
    }
}

} // namespace Kinemora::Platform
