// What the photo decoder relies on from Qt's image readers.
#include "PhotoFixtures.h"

#include "Support/PixelAssertions.h"
#include "Support/TemporaryFolder.h"

#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <gtest/gtest.h>

namespace Kinemora::Testing {
namespace {

// A decoder that turns the picture itself needs the size as stored together with the
// transformation still to be applied, so both are checked with automatic turning switched off.
TEST(PhotoDecoding, ReaderWithoutAutoTransformKeepsTheStoredSizeOfARotatedPhoto)
{
    TemporaryFolder folder;
    const QString path = writeTaggedJpeg(folder, "rotated.jpg", {6, std::nullopt, std::nullopt}, QSize(40, 20));

    QImageReader raw(path);
    raw.setAutoTransform(false);
    EXPECT_EQ(raw.size(), QSize(40, 20));
    EXPECT_EQ(raw.transformation(), QImageIOHandler::TransformationRotate90);
    const QImage image = raw.read();
    EXPECT_EQ(image.size(), QSize(40, 20));
    // Columns 2 and 37 lie far from the colour border at column 20, and the tolerance of 16 allows
    // for JPEG losses.
    EXPECT_TRUE(pixelNear(image, 2, 10, Qt::red, 16));
    EXPECT_TRUE(pixelNear(image, 37, 10, Qt::blue, 16));

    // The fixture does turn a reader that applies the orientation.
    QImageReader turning(path);
    turning.setAutoTransform(true);
    EXPECT_EQ(turning.read().size(), QSize(20, 40));
}

TEST(PhotoDecoding, TiffAndWebPPhotosRoundTripThroughQt)
{
    QImage written(16, 8, QImage::Format_RGB32);
    written.fill(Qt::red);
    // The temporary painter ends with this statement, so it no longer holds the image when the
    // image is written.
    QPainter(&written).fillRect(8, 0, 8, 8, Qt::blue);

    TemporaryFolder folder;
    for (const char* format : {"tiff", "webp"}) {
        SCOPED_TRACE(format);
        const QString path = folder.filePath(QString("photo.%1").arg(format));
        QImageWriter writer(path, format);
        writer.setQuality(100);
        // A missing image plugin already fails here, with the writer's reason, and ends the test.
        ASSERT_TRUE(writer.write(written)) << writer.errorString().toStdString();

        QImageReader reader(path);
        // The reader is given no format, so it has to find it out by itself.
        EXPECT_EQ(reader.format(), QByteArray(format));
        EXPECT_EQ(reader.size(), written.size());
        const QImage read = reader.read();
        ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
        EXPECT_TRUE(pixelNear(read, 2, 4, Qt::red, 8));
        EXPECT_TRUE(pixelNear(read, 13, 4, Qt::blue, 8));
    }
}

} // namespace
} // namespace Kinemora::Testing
