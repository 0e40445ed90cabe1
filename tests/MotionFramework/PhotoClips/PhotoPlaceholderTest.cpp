// The placeholder of a missing photo: its word in the middle, 24 points on a picture 240 high and narrower
// than the photo, and an export draws it without the adaptive blur, which would draw it at the photo's own size
// first (a minute for a damaged photo claiming a height of 53308). A photo whose file is there but does not
// decode is drawn by an export as the placeholder too, at the size it is drawn at.
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Loading/FileImageProxy.h"
#include "Imaging/Models/ImageModel.h"
#include "OrbelFoundation/Data.h"
#include "Support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QtEndian>

#include <string>

using namespace Orbel::MotionFramework;
using Orbel::Foundation::URL;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;

namespace {

// An entry whose photo cannot be had, of that size.
std::shared_ptr<ImageSetEntry> missingPhoto(float width, float height)
{
    const URL url = URL::fromEncoded(L"internal:missing-photo");
    const boost::shared_ptr<Orbel::Imaging::ImageProxy> proxy(
        new Orbel::Imaging::FileImageProxy(Orbel::Foundation::Data(), url, Rectangle(0, 0, width, height)));
    return std::make_shared<ImageSetEntry>(proxy, url);
}

// The white pixels' bounds: the word.
QRect wordBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

TEST(PhotoPlaceholder, TheWordSitsInTheMiddleInProportionToTheHeightAndNarrowerThanThePhoto)
{
    const struct {
        int width;
        int height;
    } photos[] = {{320, 240}, {640, 480}, {60, 1200}};
    for (const auto& photo : photos) {
        SCOPED_TRACE(testing::Message() << photo.width << " x " << photo.height);
        const auto entry = missingPhoto(float(photo.width), float(photo.height));
        ASSERT_FALSE(entry->available());
        const QImage image = Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(entry->imageModel()));
        ASSERT_EQ(image.size(), QSize(photo.width, photo.height));
        const QRect word = wordBounds(image);
        ASSERT_FALSE(word.isEmpty());
        EXPECT_NEAR(word.center().x(), photo.width / 2, 3);
        EXPECT_NEAR(word.center().y(), photo.height / 2, photo.height / 20);
        // 24 points on a picture 240 high, whatever the height (it grew with its square).
        EXPECT_LE(word.height(), photo.height * 15 / 100);
        EXPECT_LE(word.width(), photo.width * 8 / 10);
    }
}

TEST(PhotoPlaceholder, AnExportDrawsItWithoutTheAdaptiveBlur)
{
    const auto entry = missingPhoto(60, 1200);
    ASSERT_FALSE(entry->available());

    // Shrunk ten times, a photo would be blurred.
    const auto session = boost::make_shared<MotionSession>();
    session->setRenderingMode(0);
    session->setFloatValue(6.0f, L"destFrameWidth");
    const auto model = entry->imageModel(Rectangle(0, 0, 60, 1200), 0, Size(6, 120), session);
    ASSERT_TRUE(model);
    EXPECT_EQ(Orbel::Imaging::describe(*model).find("Gaussian2ImageModel"), std::string::npos);
}

// An uncompressed grey TIFF whose header states 90 x 53308 pixels in one strip, of which the file holds
// only the first 16 KB.
QByteArray truncatedTallTiff()
{
    QByteArray bytes("II*\0", 4);
    const auto put16 = [&bytes](quint16 value) {
        const quint16 little = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char*>(&little), 2);
    };
    const auto put32 = [&bytes](quint32 value) {
        const quint32 little = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char*>(&little), 4);
    };
    const auto entry = [&](quint16 tag, quint16 type, quint32 value) {
        put16(tag);
        put16(type);
        put32(1);
        if (type == 3) {
            put16(quint16(value));
            put16(0);
        } else {
            put32(value);
        }
    };
    put32(8);
    const quint16 entries = 9;
    put16(entries);
    const quint32 pixels = 8 + 2 + entries * 12 + 4;
    entry(256, 3, 90);
    entry(257, 4, 53308);
    entry(258, 3, 8);
    entry(259, 3, 1);
    entry(262, 3, 1);
    entry(273, 4, pixels);
    entry(277, 3, 1);
    entry(278, 4, 53308);
    entry(279, 4, 90u * 53308u);
    put32(0);
    bytes.append(QByteArray(16384 - bytes.size(), char(0x80)));
    return bytes;
}

TEST(PhotoPlaceholder, AnExportDrawsAPresentPhotoThatDoesNotDecodeAsItAtTheDestinationSize)
{
    Kinemora::Testing::TemporaryFolder folder;
    const QString path = folder.writeFile("tall.tif", truncatedTallTiff());
    const URL url = URL::fromLocalFile(path.toStdWString().c_str());
    const boost::shared_ptr<Orbel::Imaging::ImageProxy> proxy(new Orbel::Imaging::FileImageProxy(url));
    ASSERT_EQ(proxy->naturalBounds(), Rectangle(0, 0, 90, 53308));
    const auto entry = std::make_shared<ImageSetEntry>(proxy, url);
    ASSERT_TRUE(entry->available());

    // The whole photo into 40 x 160, shrunk by over 300: a photo would be blurred.
    const auto session = boost::make_shared<MotionSession>();
    session->setRenderingMode(0);
    session->setFloatValue(40.0f, L"destFrameWidth");
    const auto model = entry->imageModel(Rectangle(0, 0, 90, 53308), 0, Size(40, 160), session);
    ASSERT_TRUE(model);
    const std::string description = Orbel::Imaging::describe(*model);
    // Drawn blurred, the picture would take minutes.
    ASSERT_EQ(description.find("Gaussian2ImageModel"), std::string::npos) << description;
    const QImage image = Orbel::Imaging::getQImage(Orbel::Imaging::Image::imageFromImageModel(model));
    ASSERT_EQ(image.size(), QSize(40, 160));
    const QRect word = wordBounds(image);
    ASSERT_FALSE(word.isEmpty());
    EXPECT_NEAR(word.center().x(), 20, 3);
    EXPECT_NEAR(word.center().y(), 80, 8);
}

} // namespace
