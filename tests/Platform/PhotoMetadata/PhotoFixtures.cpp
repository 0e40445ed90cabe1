/*
 * Draws a two-coloured JPEG, adds the requested tags through Exiv2 and then opens the file again
 * to check that they were stored. Qt writes the picture first, because Exiv2 only edits the
 * metadata of an existing file.
 */
#include "PhotoFixtures.h"

#include "Platform/PhotoMetadata/Exiv2Guard.h"
#include "Support/TemporaryFolder.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>

namespace Kinemora::Testing {

QString writeTaggedJpeg(const TemporaryFolder& folder, const QString& name, const PhotoTags& tags, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The right part takes what the halving leaves over: a width of 5 gives 2 red and 3 blue
    // columns.
    QPainter(&image).fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), Qt::blue);
    const QString path = folder.filePath(name);
    EXPECT_TRUE(image.save(path, "JPEG", 95)) << path.toStdString();

    // Tests for a set value, not for its content, so an empty date string is still written as a
    // tag.
    if (!tags.exifOrientation && !tags.xmpOrientation && !tags.dateTimeOriginal)
        return path;

    // Declared outside the try block, so it covers all the work with Exiv2, including the handler.
    Kinemora::Platform::Exiv2Guard guard;
    try {
        auto photo = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        photo->readMetadata();
        // Exiv2 takes the stored type from the C++ type, and uint16_t makes it a short.
        if (tags.exifOrientation)
            photo->exifData()["Exif.Image.Orientation"] = static_cast<uint16_t>(*tags.exifOrientation);
        if (tags.dateTimeOriginal)
            photo->exifData()["Exif.Photo.DateTimeOriginal"] = *tags.dateTimeOriginal;
        if (tags.xmpOrientation)
            photo->xmpData()["Xmp.tiff.Orientation"] = *tags.xmpOrientation;
        photo->writeMetadata();

        // Each tag asked for is in the file, so that no case silently turns into "no tag".
        auto check = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        check->readMetadata();
        const Exiv2::ExifData& exif = check->exifData();
        const Exiv2::XmpData& xmp = check->xmpData();
        // findKey() only looks, while operator[] would add the missing tag and make the check pass
        // by itself.
        EXPECT_TRUE(!tags.exifOrientation || exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation")) != exif.end());
        EXPECT_TRUE(!tags.dateTimeOriginal
                    || exif.findKey(Exiv2::ExifKey("Exif.Photo.DateTimeOriginal")) != exif.end());
        EXPECT_TRUE(!tags.xmpOrientation || xmp.findKey(Exiv2::XmpKey("Xmp.tiff.Orientation")) != xmp.end());
    } catch (const std::exception& error) {
        // Does not stop the test; the path is still returned.
        ADD_FAILURE() << "writing the tags of " << path.toStdString() << " failed: " << error.what();
    }
    return path;
}

} // namespace Kinemora::Testing
