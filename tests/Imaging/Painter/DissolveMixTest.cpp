// The one-pass mix of a dissolve's layers against the painter's own mix, and the layers it refuses.
#include "Imaging/Painter/DissolveMix.h"
#include "Support/PixelAssertions.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>

namespace {

using Kinemora::Testing::imagesNear;
using Kinemora::Testing::pixelNear;
using Orbel::Imaging::mixLayerInto;
using Orbel::Imaging::mixOpaqueOrEmptyLayers;
using Orbel::Imaging::mixOpaqueOrEmptyLayersOnto;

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

// A destination of 60 x 50 in a colour of its own, where neither layer has a pixel.
QImage backdrop(QImage::Format format)
{
    QImage image(60, 50, format);
    image.fill(QColor(30, 90, 160));
    return image;
}

// The mix drawn onto the destination as the painter context drew it before: a mixed layer placed over it
// by the painter, under a placement that may scale a hair off a whole-pixel move.
QImage mixedLayerDrawnOver(QImage destination, const QImage& from, const QImage& to, float weight, const QPoint& offset,
                           double scaleY)
{
    QImage mixed(from.size(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(mixOpaqueOrEmptyLayers(from, to, weight, mixed));
    QPainter painter(&destination);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(offset.x(), offset.y());
    painter.scale(1.0, scaleY);
    painter.drawImage(0, 0, mixed);
    painter.end();
    return destination;
}

TEST(DissolveMix, MixedOntoTheDestinationAsTheMixedLayerDrawnOverIt)
{
    const QImage from = letterboxedLayer(0);
    const QImage to = letterboxedLayer(170);
    const QPoint offset(7, 9);
    const QRect whole = from.rect().translated(offset);
    // The painter smooths a straight frame at such a scale within a level of the mix; into a premultiplied
    // one it mixes a little of the letterbox into the rows beside it, so that is checked unscaled.
    const struct {
        QImage::Format format;
        double scaleY;
    } targets[] = {
        {QImage::Format_ARGB32, 1.0000012}, {QImage::Format_ARGB32, 1.0}, {QImage::Format_ARGB32_Premultiplied, 1.0}};
    for (const auto& target : targets) {
        const QImage::Format format = target.format;
        for (const float weight : {0.0f, 0.3f, 0.5f, 1.0f}) {
            SCOPED_TRACE(::testing::Message()
                         << "format " << format << ", scale " << target.scaleY << ", weight " << weight);
            QImage onto = backdrop(format);
            ASSERT_TRUE(mixOpaqueOrEmptyLayersOnto(from, to, weight, onto, whole, offset));
            EXPECT_TRUE(
                imagesNear(onto, mixedLayerDrawnOver(backdrop(format), from, to, weight, offset, target.scaleY), 1));
            // The letterbox keeps the destination's colour; outside the area nothing changes.
            EXPECT_TRUE(pixelNear(onto, 10, 10, QColor(30, 90, 160), 0));
            EXPECT_TRUE(pixelNear(onto, 2, 2, QColor(30, 90, 160), 0));
        }
    }
    // Part of the moved layers: only that part is written.
    QImage part = backdrop(QImage::Format_ARGB32);
    const QRect area(20, 20, 10, 8);
    ASSERT_TRUE(mixOpaqueOrEmptyLayersOnto(from, to, 0.5f, part, area, offset));
    const QImage wholeMix = mixedLayerDrawnOver(backdrop(QImage::Format_ARGB32), from, to, 0.5f, offset, 1.0);
    EXPECT_TRUE(imagesNear(part.copy(area), wholeMix.copy(area), 1));
    EXPECT_TRUE(pixelNear(part, 19, 24, QColor(30, 90, 160), 0));
    EXPECT_TRUE(pixelNear(part, 30, 24, QColor(30, 90, 160), 0));
}

TEST(DissolveMix, RefusesToMixOntoWhatItCannotMixAlikeAndLeavesItAlone)
{
    const QImage from = letterboxedLayer(0);
    const QImage to = letterboxedLayer(170);
    QImage translucent = to;
    // In the last row of the area: refused before any row is written.
    translucent.setPixelColor(7, 24, QColor(10, 20, 30, 128));
    const QPoint offset(7, 9);
    const QRect whole = from.rect().translated(offset);
    const struct {
        const char* name;
        const QImage& to;
        float weight;
        QImage::Format format;
        QRect area;
        QPoint offset;
    } cases[] = {
        {"a translucent pixel", translucent, 0.5f, QImage::Format_ARGB32, whole, offset},
        {"a weight above one", to, 1.5f, QImage::Format_ARGB32, whole, offset},
        {"a weight that is not a number", to, std::nanf(""), QImage::Format_ARGB32, whole, offset},
        {"a destination of 24 bits", to, 0.5f, QImage::Format_RGB888, whole, offset},
        {"an area beyond the moved layers", to, 0.5f, QImage::Format_ARGB32, whole.adjusted(0, 0, 1, 0), offset},
        {"an area beyond the destination", to, 0.5f, QImage::Format_ARGB32, QRect(30, 25, 40, 25), QPoint(30, 25)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage destination = backdrop(c.format);
        const QImage before = destination;
        EXPECT_FALSE(mixOpaqueOrEmptyLayersOnto(from, c.to, c.weight, destination, c.area, c.offset));
        EXPECT_TRUE(destination == before);
    }
}

// An opaque layer of 40 x 30 in colours of its own.
QImage opaqueLayer(int hueShift)
{
    QImage image(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x)
            image.setPixelColor(x, y, QColor::fromHsv((x * 7 + y * 11 + hueShift) % 360, 180, 30 + 7 * y));
    }
    return image;
}

TEST(DissolveMix, MixedIntoTheDestinationAsTheLayersMixWithItsPixelsAsTheFirst)
{
    const QImage to = opaqueLayer(170);
    const QPoint offset(7, 9);
    const QRect area(9, 12, 30, 20);
    for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const float weight : {0.0f, 0.3f, 0.5f, 0.77f, 1.0f}) {
            SCOPED_TRACE(::testing::Message() << "format " << format << ", weight " << weight);
            // The destination holds the first layer's pixels, moved by the offset, over the area.
            const QImage from = opaqueLayer(40);
            QImage expected = backdrop(format);
            QPainter(&expected).drawImage(offset, from);
            QImage destination = expected;
            ASSERT_TRUE(mixOpaqueOrEmptyLayersOnto(from, to, weight, expected, area, offset));
            ASSERT_TRUE(mixLayerInto(to, weight, destination, area, offset));
            EXPECT_TRUE(destination == expected);
        }
    }
}

TEST(DissolveMix, RefusesToMixIntoWhatItCannotAndLeavesItAlone)
{
    const QImage to = opaqueLayer(170);
    const QPoint offset(7, 9);
    const QRect whole = to.rect().translated(offset);
    const struct {
        const char* name;
        const QImage& to;
        float weight;
        QImage::Format format;
        QRect area;
    } cases[] = {
        {"a weight above one", to, 1.5f, QImage::Format_ARGB32, whole},
        {"a weight that is not a number", to, std::nanf(""), QImage::Format_ARGB32, whole},
        {"a destination of 24 bits", to, 0.5f, QImage::Format_RGB888, whole},
        {"an area beyond the moved layer", to, 0.5f, QImage::Format_ARGB32, whole.adjusted(-1, 0, 0, 0)},
        {"an area beyond the destination", to, 0.5f, QImage::Format_ARGB32, QRect(30, 25, 40, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage destination = backdrop(c.format);
        const QImage before = destination;
        EXPECT_FALSE(mixLayerInto(c.to, c.weight, destination, c.area, offset));
        EXPECT_TRUE(destination == before);
    }
}

} // namespace
