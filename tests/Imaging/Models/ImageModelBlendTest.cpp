// The blend with a mask, pixel for pixel: where the mask is opaque the foreground, where it is clear the
// background, each in its own place.
#include "ImageModelTestSupport.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/ImageModel.h"
#include "Support/PixelAssertions.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <functional>

using Kinemora::Testing::factory;
using Kinemora::Testing::imagesNear;
using ModelPtr = boost::shared_ptr<Orbel::Imaging::ImageModel>;

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 4;
constexpr int kBoundary = 8; // the half-and-half mask is opaque left of this column

ModelPtr modelOf(const std::function<QColor(int x, int y)>& color)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            image.setPixelColor(x, y, color(x, y));
    }
    return factory().imageModelFromImage(Orbel::Imaging::makeImage(image));
}

QImage renderBlend(const ModelPtr& model)
{
    return Orbel::Imaging::getQImage(model->image()).convertToFormat(QImage::Format_ARGB32);
}

// Every column and row differs from its neighbours, so a picture moved by a pixel shows.
QColor foregroundColor(int x, int y)
{
    return QColor(x * 16, y * 60, 40);
}

QColor backgroundColor(int x, int y)
{
    return QColor(200 - y * 40, 30, 255 - x * 16);
}

TEST(ImageModelBlendTest, OpaqueMaskGivesTheForegroundAndClearMaskTheBackgroundExactly)
{
    struct Case {
        const char* name;
        std::function<int(int x)> maskAlpha;
        std::function<bool(int x)> showsForeground;
    };
    const Case cases[] = {
        {"opaque", [](int) { return 255; }, [](int) { return true; }},
        {"clear", [](int) { return 0; }, [](int) { return false; }},
        {"half and half", [](int x) { return x < kBoundary ? 255 : 0; }, [](int x) { return x < kBoundary; }},
    };
    const ModelPtr foreground = modelOf(foregroundColor);
    const ModelPtr background = modelOf(backgroundColor);
    const QImage foregroundImage = renderBlend(foreground);
    const QImage backgroundImage = renderBlend(background);
    ASSERT_EQ(foregroundImage.size(), QSize(kWidth, kHeight));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto maskAlpha = c.maskAlpha;
        const ModelPtr mask = modelOf([maskAlpha](int x, int) { return QColor(255, 255, 255, maskAlpha(x)); });
        QImage expected = backgroundImage.copy();
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (c.showsForeground(x))
                    expected.setPixel(x, y, foregroundImage.pixel(x, y));
            }
        }
        EXPECT_TRUE(
            imagesNear(renderBlend(factory().imageModelBlendedWithMask(foreground, mask, background)), expected, 0));
    }
}

} // namespace
