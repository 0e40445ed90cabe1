// 3-D drawing lists rendered in a pixel buffer and placed through the painter context.
#include "DrawingListTestSupport.h"
#include "Imaging/ImagingTestSupport.h"
#include "Imaging/PainterTestSupport.h"
#include "Support/PixelAssertions.h"

namespace Kinemora::Testing {
namespace {

using Orbel::geometry::Rectangle;
using Orbel::Imaging::DrawingListTexturePoint;

class DrawingListDrawingTest : public GLTest {};

TEST_F(DrawingListDrawingTest, IdentityEntryReproducesOpaqueImageExactly)
{
    const QImage source = asymmetricImage(720, 480);
    const QImage image = renderedDrawingList({plainEntry(imageModel(source))}, 720, 480);
    EXPECT_TRUE(imagesNear(image, source, 0));
}

TEST_F(DrawingListDrawingTest, ResultIsPlacedThroughTheCallersList)
{
    // The painter canvas runs top row first in model units: the image's top (largest y) lands lowest.
    const ModelPtr list = drawingListModel({plainEntry(imageModel(quadrantImage(64, 64)))}, 64, 64);
    Canvas canvas(100, 100);
    canvas.context->drawImageModel(transformedModel(list, translation(10, 5), Rectangle(10, 5, 64, 64)));
    const QImage& image = canvas.finish();

    EXPECT_TRUE(pixelNear(image, 15, 10, Qt::blue, 0));
    EXPECT_TRUE(pixelNear(image, 70, 10, Qt::yellow, 0));
    EXPECT_TRUE(pixelNear(image, 15, 65, Qt::red, 0));
    EXPECT_TRUE(pixelNear(image, 70, 65, Qt::green, 0));
    EXPECT_TRUE(transparentIn(image, QRect(0, 0, 10, 100)));
    EXPECT_TRUE(transparentIn(image, QRect(0, 0, 100, 5)));
    EXPECT_TRUE(transparentIn(image, QRect(74, 0, 26, 100)));
    EXPECT_TRUE(transparentIn(image, QRect(0, 69, 100, 31)));
}

TEST_F(DrawingListDrawingTest, EntryOverLeftHalfLeavesRightHalfTransparent)
{
    const QImage image = renderedDrawingList({plainEntry(imageModel(solidImage(32, 64, Qt::blue)))}, 64, 64);
    ASSERT_EQ(image.size(), QSize(64, 64));
    EXPECT_TRUE(pixelNear(image, 0, 0, Qt::blue, 0));
    EXPECT_TRUE(pixelNear(image, 31, 63, Qt::blue, 0));
    EXPECT_TRUE(transparentIn(image, QRect(32, 0, 32, 64)));
}

TEST_F(DrawingListDrawingTest, DegenerateExtentsDrawNothingAndTheListGoesOn)
{
    // Sides round half up; one pixel or less draws nothing.
    const struct {
        Rectangle extent;
        bool drawn;
    } cases[] = {
        {Rectangle(0, 0, 1, 300), false},    {Rectangle(0, 0, 300, 1), false},   {Rectangle(0, 0, 1.49f, 300), false},
        {Rectangle(0, 0, 300, 0.2f), false}, {Rectangle(0, 0, 1.5f, 300), true}, {Rectangle(0, 0, 300, 1.5f), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.extent.size.width << " x " << c.extent.size.height);
        // A later entry in the corner that no case covers is drawn either way.
        const std::list<DrawingListEntry> entries = {
            plainEntry(solidModel(c.extent, Qt::red)),
            plainEntry(solidModel(Rectangle(290, 290, 10, 10), Qt::green)),
        };
        const QImage image = renderedDrawingList(entries, 300, 300);
        ASSERT_EQ(image.size(), QSize(300, 300));
        EXPECT_TRUE(pixelNear(image, 295, 5, Qt::green, 0));
        if (c.drawn)
            EXPECT_TRUE(pixelNear(image, 0, 299, Qt::red, 0));
        else
            EXPECT_TRUE(transparentIn(image, QRect(0, 0, 280, 300)));
    }
}

TEST_F(DrawingListDrawingTest, MeshDrawsTheLowerRightTriangleOfTheImage)
{
    // Top half red, bottom half blue; the mesh is in device coordinates of the 65 x 65 buffer.
    QImage source = solidImage(64, 64, Qt::blue);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x)
            source.setPixelColor(x, y, Qt::red);
    }
    DrawingListEntry entry = plainEntry(imageModel(source));
    entry.m_texture_points = {
        DrawingListTexturePoint{0, 0, -1, -1, 0},
        DrawingListTexturePoint{1, 0, 1, -1, 0},
        DrawingListTexturePoint{1, 1, 1, 1, 0},
    };
    const QImage image = renderedDrawingList({entry}, 64, 64);
    ASSERT_EQ(image.size(), QSize(64, 64));

    // Rows count down from the canvas's top (y = 63); the triangle lies where y < x.
    EXPECT_TRUE(pixelNear(image, 60, 60, Qt::blue, 0)); // near (1, 0): the image's bottom
    EXPECT_TRUE(pixelNear(image, 60, 8, Qt::red, 0)); // near (1, 1): the image's top
    EXPECT_TRUE(pixelNear(image, 40, 50, Qt::blue, 0));
    EXPECT_TRUE(transparentIn(image, QRect(0, 0, 20, 40)));
    EXPECT_TRUE(transparentIn(image, QRect(0, 0, 40, 20)));
}

TEST_F(DrawingListDrawingTest, OverlappingEntriesAtEqualDepthShowTheFirst)
{
    const std::list<DrawingListEntry> entries = {
        plainEntry(solidModel(Rectangle(0, 0, 40, 40), Qt::red)),
        plainEntry(solidModel(Rectangle(20, 20, 40, 40), Qt::green)),
    };
    const QImage image = renderedDrawingList(entries, 64, 64);
    ASSERT_EQ(image.size(), QSize(64, 64));
    // (x, y) in canvas units is pixel (x, 63 - y).
    EXPECT_TRUE(pixelNear(image, 10, 53, Qt::red, 0));
    EXPECT_TRUE(pixelNear(image, 30, 33, Qt::red, 0));
    EXPECT_TRUE(pixelNear(image, 50, 13, Qt::green, 0));
    EXPECT_TRUE(transparentIn(image, QRect(45, 45, 19, 19)));
}

TEST_F(DrawingListDrawingTest, EntryMatricesMoveTheQuad)
{
    // Model-view and projection apply to the device coordinates of the quad: half a device unit is 32 pixels.
    Orbel::geometry::AffineTransform modelView;
    modelView.translate(0.5, 0, 0);
    Orbel::geometry::AffineTransform projection;
    projection.scale(1, 0.5, 1);
    const std::list<DrawingListEntry> entries = {
        DrawingListEntry(solidModel(Rectangle(0, 0, 32, 64), Qt::blue), modelView, projection),
    };
    const QImage image = renderedDrawingList(entries, 64, 64);
    ASSERT_EQ(image.size(), QSize(64, 64));
    // x and y from 16.25 to 48.25 canvas units (the buffer is 65 wide and high).
    EXPECT_TRUE(pixelNear(image, 32, 32, Qt::blue, 0));
    EXPECT_TRUE(transparentIn(image, QRect(0, 0, 15, 64)));
    EXPECT_TRUE(transparentIn(image, QRect(50, 0, 14, 64)));
    EXPECT_TRUE(transparentIn(image, QRect(0, 0, 64, 14)));
    EXPECT_TRUE(transparentIn(image, QRect(0, 50, 64, 14)));
}

TEST_F(DrawingListDrawingTest, EntryBehindTheLaterOnesDrawsTheSamePixelsMarkedOrNot)
{
    // A background plane farther away than the entries after it: drawn after them only where they are all
    // opaque, which must leave every pixel as drawing it first does.
    Orbel::geometry::AffineTransform farther;
    farther.translate(0, 0, 0.5);
    const ModelPtr background = imageModel(asymmetricImage(64, 64));
    const ModelPtr opaque = solidModel(Rectangle(8, 8, 32, 32), Qt::red);
    const ModelPtr translucent = solidModel(Rectangle(24, 24, 32, 32), QColor(0, 255, 0, 128));
    const ModelPtr whole = imageModel(quadrantImage(64, 64));
    const struct {
        const char* name;
        std::vector<ModelPtr> later;
    } cases[] = {
        {"opaque part", {opaque}},
        {"translucent part", {translucent}},
        {"opaque and translucent", {opaque, translucent}},
        {"opaque whole", {whole}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::list<DrawingListEntry> entries = {
            DrawingListEntry(background, farther, Orbel::geometry::AffineTransform()),
        };
        for (const ModelPtr& model : c.later)
            entries.push_back(plainEntry(model));
        const QImage first = renderedDrawingList(entries, 64, 64);
        entries.front().m_behind_later_entries = true;
        const QImage marked = renderedDrawingList(entries, 64, 64);
        ASSERT_EQ(first.size(), QSize(64, 64));
        EXPECT_TRUE(imagesNear(marked, first, 0));
        // The later entries lie in front, and the background shows where none is.
        if (c.later.front() == opaque)
            EXPECT_TRUE(pixelNear(marked, 20, 40, Qt::red, 0));
        if (c.later.front() != whole)
            EXPECT_TRUE(imagesNear(marked.copy(0, 0, 8, 8), asymmetricImage(64, 64).copy(0, 0, 8, 8), 0));
    }
}

} // namespace
} // namespace Kinemora::Testing
