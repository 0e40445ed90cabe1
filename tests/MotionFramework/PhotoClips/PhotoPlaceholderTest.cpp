// The placeholder of a missing photo: its word in the middle, 24 points on a picture 240 high and narrower
// than the photo, and an export draws it without the adaptive blur, which would draw it at the photo's own size
// first (a minute for a damaged photo claiming a height of 53308).
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Loading/FileImageProxy.h"
#include "Imaging/Models/ImageModel.h"
#include "OrbelFoundation/Data.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <QImage>
#include <QRect>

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

} // namespace
