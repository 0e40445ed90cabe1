// Frames whose model opens with a colour fill leave their clear to it: the same pixels as a frame cleared
// first, whether the fill covers the frame opaquely or not.
#include "PainterTestSupport.h"

#include "Imaging/Images/Image.h"
#include "Imaging/Models/OpeningFill.h"
#include "Imaging/Painter/QPainterGraphicsContext.h"
#include "Support/PixelAssertions.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>

using namespace Orbel;
using namespace Orbel::Imaging;
using geometry::Rectangle;
using Kinemora::Testing::colorOf;
using Kinemora::Testing::factory;
using Kinemora::Testing::imagesNear;
using Kinemora::Testing::ModelPtr;
using Kinemora::Testing::solidModel;

namespace {

// What Image::imageFromImageModel drew with the frame cleared before the model.
QImage clearedFirst(const ModelPtr& model)
{
    const Rectangle extent = model->extent();
    const float x0 = std::floor(extent.origin.x());
    const float y0 = std::floor(extent.origin.y());
    QImage canvas(int(std::ceil(extent.origin.x() + extent.size.width) - x0),
                  int(std::ceil(extent.origin.y() + extent.size.height) - y0), QImage::Format_ARGB32);
    canvas.fill(0);
    {
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        geometry::AffineTransform toCorner;
        toCorner.translate(-x0, -y0, 0);
        drawImageModel(painter, factory().imageModelTransformedBy(model, toCorner),
                       Rectangle(0, 0, float(canvas.width()), float(canvas.height())));
    }
    return canvas.mirrored(false, true);
}

// The frame, drawn after an image of its size was filled with another colour and freed, so that what it
// does not write shows.
QImage frameOnUsedMemory(const ModelPtr& model, QSize size)
{
    {
        QImage used(size, QImage::Format_ARGB32);
        used.fill(0x7f3f9fdf);
    }
    return getQImage(Image::imageFromImageModel(model));
}

ModelPtr background(const Rectangle& rectangle, const QColor& color)
{
    return factory().imageModelWithColor(rectangle, rectangle.size, colorOf(color), CompositionModeSourceOver);
}

ModelPtr over(const ModelPtr& foreground, const ModelPtr& behind)
{
    return factory().imageModelCompositedOver(foreground, behind, CompositionModeSourceOver);
}

TEST(OpeningFillTest, FrameDrawsWhatItDrewClearedFirst)
{
    const Rectangle frame(0, 0, 64, 48);
    const ModelPtr photo = solidModel(Rectangle(8, 6, 40, 30), QColor(200, 30, 60));
    const struct {
        const char* name;
        ModelPtr model;
    } cases[] = {
        {"opaque background over the frame", over(photo, background(frame, QColor(10, 20, 30)))},
        {"no background", over(photo, solidModel(frame, QColor(10, 20, 30)))},
        {"background short of the frame",
         over(solidModel(Rectangle(10, 30, 50, 18), Qt::red), background(Rectangle(0, 0, 64, 40), Qt::blue))},
        {"background beside a larger foreground",
         over(solidModel(Rectangle(-4, 0, 70, 48), QColor(0, 255, 0, 100)), background(frame, Qt::white))},
        {"translucent background", over(photo, background(frame, QColor(10, 200, 30, 128)))},
        {"transparent background", over(photo, background(frame, QColor(0, 0, 0, 0)))},
        {"background cropped",
         over(photo, factory().imageModelCroppedBy(background(frame, Qt::yellow), Rectangle(4, 4, 50, 30)))},
        {"background off whole pixels",
         over(photo,
              factory().imageModelTransformedBy(background(frame, Qt::cyan),
                                                Kinemora::Testing::translation(0.5f, 0.25f)))},
        {"background alone", background(frame, Qt::magenta)},
    };
    for (const auto& c : cases) {
        const QImage expected = clearedFirst(c.model);
        EXPECT_TRUE(imagesNear(frameOnUsedMemory(c.model, expected.size()), expected, 0)) << c.name;
    }
}

TEST(OpeningFillTest, OpensThroughPlacementsAndSourceOverBackgroundsOnly)
{
    const Rectangle frame(0, 0, 16, 8);
    const ModelPtr fill = background(frame, Qt::red);
    const ModelPtr photo = solidModel(frame, Qt::green);
    EXPECT_TRUE(opensWithColourFill(*fill));
    EXPECT_TRUE(opensWithColourFill(*factory().imageModelCroppedBy(
        factory().imageModelTransformedBy(over(photo, fill), Kinemora::Testing::translation(1, 2)), frame)));
    EXPECT_TRUE(opensWithColourFill(*factory().imageModelClippedBy(fill, Graphics::BezierPath::fromRectangle(frame))));
    EXPECT_FALSE(opensWithColourFill(*photo));
    EXPECT_FALSE(opensWithColourFill(*over(fill, photo)));
    EXPECT_FALSE(opensWithColourFill(*factory().imageModelCompositedOver(photo, fill, CompositionModeMultiply)));
}

} // namespace
