#include "Imaging/Images/BitmapSource.h"
#include "Imaging/Images/Image.h"
#include "Imaging/Loading/FileImageProxy.h"
#include "Imaging/Loading/ImageSourceProperties.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/DateTime.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/URL.h"
#include "Support/SpecialFiles.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <vector>

using Kinemora::Testing::endsWithoutBlocking;
using Kinemora::Testing::makeFifo;
using Kinemora::Testing::TemporaryFolder;
using Orbel::Foundation::makeString;
using Orbel::Foundation::URL;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
using namespace Orbel::Imaging;

namespace {

QByteArray bigEndian16(int value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian<quint16>(static_cast<quint16>(value), bytes.data());
    return bytes;
}

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(value, bytes.data());
    return bytes;
}

// The CRC-32 that PNG chunks carry.
quint32 pngCrc(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    const QByteArray typed = type + data;
    return bigEndian32(static_cast<quint32>(data.size())) + typed + bigEndian32(pngCrc(typed));
}

// A PNG of a few dozen bytes whose header declares width by height RGBA pixels (the pixel data is garbage).
QByteArray lyingPng(quint32 width, quint32 height)
{
    const QByteArray header = bigEndian32(width) + bigEndian32(height) + QByteArray::fromHex("0806000000");
    return QByteArray::fromHex("89504e470d0a1a0a") + pngChunk("IHDR", header)
        + pngChunk("IDAT", QByteArray::fromHex("789c0300000001")) + pngChunk("IEND", {});
}

// An 8 by 8 grey JPEG whose frame header is rewritten to declare width by height pixels. The decoder reads
// the missing scan data as grey, so without a budget it decodes a picture of the declared size.
QByteArray lyingJpeg(int width, int height)
{
    QImage grey(8, 8, QImage::Format_Grayscale8);
    grey.fill(128);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(grey.save(&buffer, "jpeg"));
    // Walk the marker segments after the start of image to the baseline frame header.
    int at = 2;
    while (at + 9 < bytes.size() && static_cast<unsigned char>(bytes[at + 1]) != 0xc0)
        at += 2 + qFromBigEndian<quint16>(bytes.constData() + at + 2);
    EXPECT_LT(at + 9, bytes.size());
    bytes.replace(at + 5, 4, bigEndian16(height) + bigEndian16(width));
    return bytes;
}

struct LyingPhoto {
    const char* name;
    QByteArray bytes;
};

std::vector<LyingPhoto> lyingPhotos()
{
    return {
        {"huge.png", lyingPng(20000, 20000)},      {"enormous.png", lyingPng(60000, 60000)},
        {"wide.png", lyingPng(2000000000, 1)},     {"huge.jpg", lyingJpeg(20000, 20000)},
        {"enormous.jpg", lyingJpeg(60000, 60000)}, {"thin.jpg", lyingJpeg(65000, 4000)},
    };
}

TEST(UnreadablePhotoFilesTest, AHeaderClaimingMoreThanTheBudgetIsNotDecoded)
{
    // The budget refuses before any pixel memory is taken; a decode of these would ask for 1.6 to 29 GB.
    TemporaryFolder folder;
    for (const LyingPhoto& photo : lyingPhotos()) {
        SCOPED_TRACE(photo.name);
        const QString path = folder.writeFile(photo.name, photo.bytes);
        EXPECT_FALSE(Image::readImage(makeString(path)));
        EXPECT_FALSE(Image::readImage(Orbel::Foundation::makeData(photo.bytes)));
        EXPECT_FALSE(ImageSourceProperties(makeString(path)).valid());

        // The loader takes the path of any photo it cannot read: the load fails, nothing is drawn.
        const boost::shared_ptr<ImageProxy> proxy =
            boost::make_shared<FileImageProxy>(URL::fromLocalFile(makeString(path)), Rectangle(0, 0, 10, 10));
        EXPECT_FALSE(proxy->reload(true));
        EXPECT_FALSE(proxy->bitmapSource());
    }
}

TEST(UnreadablePhotoFilesTest, TheSameLyingHeaderWithinTheBudgetDecodes)
{
    TemporaryFolder folder;
    const QString path = folder.writeFile("tall.jpg", lyingJpeg(16, 2000));
    const ImageSourceProperties properties(makeString(path));
    EXPECT_TRUE(properties.valid());
    EXPECT_EQ(Size(16, 2000), properties.naturalSize());
    const boost::shared_ptr<Image> image = Image::readImage(makeString(path));
    ASSERT_TRUE(image);
    EXPECT_EQ(16, image->pixelsWide());
    EXPECT_EQ(2000, image->pixelsHigh());
}

TEST(UnreadablePhotoFilesTest, ASizeThatCannotBeToldIsEmptyNeverMinusOne)
{
    TemporaryFolder folder;
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"cut.jpg", QByteArray::fromHex("ffd8ffe1004045786966000049492a00")},
        {"cut.png", QByteArray::fromHex("89504e470d0a1a0a0000000d49484452")},
        {"zero.png", lyingPng(0, 0)},
        {"notes.jpg", QByteArray("not a photo")},
        {"empty.jpg", QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ImageSourceProperties properties(makeString(folder.writeFile(c.name, c.bytes)));
        EXPECT_FALSE(properties.valid());
        EXPECT_EQ(Size(0, 0), properties.naturalSize());
    }
    const ImageSourceProperties missing(makeString(folder.filePath("missing.jpg")));
    EXPECT_FALSE(missing.valid());
    EXPECT_EQ(Size(0, 0), missing.naturalSize());
}

// The reads of a photo's properties and pixels all take it as unreadable.
void readAsUnreadable(const QString& path)
{
    const ImageSourceProperties properties(makeString(path));
    EXPECT_FALSE(properties.valid());
    EXPECT_EQ(Size(0, 0), properties.naturalSize());
    EXPECT_EQ(1, properties.orientation());
    properties.dateTimeOriginal();
    EXPECT_FALSE(Image::readImage(makeString(path)));
}

TEST(UnreadablePhotoFilesTest, SpecialFilesNamedLikePhotosAreUnreadableAndNeverBlock)
{
    TemporaryFolder folder;
    const QString fifo = folder.filePath("pipe.jpg");
    ASSERT_TRUE(makeFifo(fifo));
    const QString device = folder.filePath("zero.jpg");
    ASSERT_TRUE(QFile::link("/dev/zero", device));
    for (const QString& path : {fifo, device, folder.path()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(endsWithoutBlocking(fifo, [&] { readAsUnreadable(path); }));
    }
}

} // namespace
