// The one-pass mix of a dissolve's layers against the painter's own mix, and the layers it refuses.
#include "Imaging/Painter/DissolveMix.h"
#include "Support/PixelAssertions.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>

namespace {

using Kinemora::Testing::imagesNear;
using Orbel::Imaging::mixOpaqueOrEmptyLayers;

// A straight layer of 40 x 30: a band of colours across its middle rows, transparent above and below,
// as a picture letterboxed in its layer.
QImage letterboxedLayer(int hueShift)
{
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 5; y < 25; ++y) {
        for (int x = 0; x < 40; ++x)
            image.setPixelColor(x, y, QColor::fromHsv((x * 9 + y * 5 + hueShift) % 360, 200, 40 + 5 * y));
    }
    return image;
}

// The painter's dissolve of two straight layers: `to` weighed into a layer of its own, then the sum.
QImage paintersMix(const QImage& from, const QImage& to, float weight)
{
    QImage weighted(from.size(), QImage::Format_ARGB32);
    weighted.fill(Qt::transparent);
    {
        QPainter painter(&weighted);
        painter.setOpacity(weight);
        painter.drawImage(0, 0, to);
    }
    QImage result(from.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setOpacity(1.0 - weight);
    painter.drawImage(0, 0, from);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setOpacity(1.0);
    painter.drawImage(0, 0, weighted);
    return result;
}

TEST(DissolveMix, MixesAsThePainterDoesWithinTwoLevels)
{
    const QImage from = letterboxedLayer(0);
    const QImage to = letterboxedLayer(170);
    for (const float weight : {0.0f, 0.1f, 0.25f, 0.5f, 0.77f, 1.0f}) {
        SCOPED_TRACE(weight);
        QImage mixed(from.size(), QImage::Format_ARGB32_Premultiplied);
        ASSERT_TRUE(mixOpaqueOrEmptyLayers(from, to, weight, mixed));
        EXPECT_TRUE(imagesNear(mixed, paintersMix(from, to, weight), 2));
        EXPECT_EQ(mixed.pixel(3, 2), 0u);
    }
    // The ends are the layers themselves.
    QImage mixed(from.size(), QImage::Format_ARGB32_Premultiplied);
    ASSERT_TRUE(mixOpaqueOrEmptyLayers(from, to, 0.0f, mixed));
    EXPECT_TRUE(mixed == from.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    ASSERT_TRUE(mixOpaqueOrEmptyLayers(from, to, 1.0f, mixed));
    EXPECT_TRUE(mixed == to.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST(DissolveMix, RefusesLayersItCannotMixAlike)
{
    const QImage from = letterboxedLayer(0);
    const QImage to = letterboxedLayer(170);
    QImage translucent = to;
    translucent.setPixelColor(7, 12, QColor(10, 20, 30, 128));
    QImage shifted = to;
    shifted.setPixelColor(7, 2, Qt::red);
    QImage result(from.size(), QImage::Format_ARGB32_Premultiplied);
    QImage straightResult(from.size(), QImage::Format_ARGB32);
    QImage smallResult(10, 10, QImage::Format_ARGB32_Premultiplied);
    const struct {
        const char* name;
        const QImage& to;
        float weight;
        QImage& result;
    } cases[] = {
        {"a translucent pixel", translucent, 0.5f, result},
        {"opaque in one, empty in the other", shifted, 0.5f, result},
        {"a weight above one", to, 1.5f, result},
        {"a weight below zero", to, -0.1f, result},
        {"a weight that is not a number", to, std::nanf(""), result},
        {"a straight result", to, 0.5f, straightResult},
        {"a result of another size", to, 0.5f, smallResult},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(mixOpaqueOrEmptyLayers(from, c.to, c.weight, c.result));
    }
}

} // namespace
