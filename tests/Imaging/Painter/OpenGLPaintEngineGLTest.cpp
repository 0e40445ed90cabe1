// Bitmaps drawn as reduced, tiled textures, and drawing lists inside a painter on an OpenGL paint engine.
#include "DrawingListTestSupport.h"
#include "Imaging/Images/BitmapTextureTiles.h"
#include "Imaging/Images/ImageBitmapSource.h"
#include "Imaging/ImagingTestSupport.h"
#include "Imaging/PainterTestSupport.h"
#include "Support/PixelAssertions.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLPaintDevice>
#include <QPaintEngine>

#include <memory>

namespace Kinemora::Testing {
namespace {

using Orbel::Imaging::BitmapTextureTile;

TEST(BitmapTextureTilesTest, ReductionIsTheLargestPowerOfTwoNotAboveTheShrink)
{
    const struct {
        double pixelScale;
        unsigned int factor;
    } cases[] = {{1, 1}, {3, 1}, {0.9, 1}, {0.5, 2}, {0.3, 2}, {0.26, 2}, {0.25, 4}, {0.2, 4}, {1e-30, 1u << 30}};
    for (const auto& c : cases)
        EXPECT_EQ(Orbel::Imaging::textureReductionFactor(c.pixelScale), c.factor) << c.pixelScale;
}

TEST(BitmapTextureTilesTest, TilesRunFromTheTopRowWithBottomOffsetsInYUp)
{
    const std::vector<BitmapTextureTile> tiles = Orbel::Imaging::bitmapTextureTiles(5, 7, 3);
    const BitmapTextureTile expected[] = {
        {0, 0, 3, 3, 4}, {3, 0, 2, 3, 4}, {0, 3, 3, 3, 1}, {3, 3, 2, 3, 1}, {0, 6, 3, 1, 0}, {3, 6, 2, 1, 0},
    };
    ASSERT_EQ(tiles.size(), std::size(expected));
    for (size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tiles[i].x, expected[i].x);
        EXPECT_EQ(tiles[i].y, expected[i].y);
        EXPECT_EQ(tiles[i].columns, expected[i].columns);
        EXPECT_EQ(tiles[i].rows, expected[i].rows);
        EXPECT_EQ(tiles[i].bottom, expected[i].bottom);
    }
    EXPECT_EQ(Orbel::Imaging::bitmapTextureTiles(4, 4, 8).size(), 1u);
    EXPECT_TRUE(Orbel::Imaging::bitmapTextureTiles(0, 4, 8).empty());
    EXPECT_TRUE(Orbel::Imaging::bitmapTextureTiles(4, 4, 0).empty());
}

// A painter on Qt's OpenGL paint engine, as in the preview's OpenGL widget: a context of its own drawing
// into a framebuffer object. Only where the Qt platform has OpenGL.
class OpenGLPainterTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        if (IsSkipped())
            return;
        m_surface.create();
        if (!m_context.create() || !m_context.makeCurrent(&m_surface))
            GTEST_SKIP() << "the Qt platform has no OpenGL";
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        m_framebuffer = std::make_unique<QOpenGLFramebufferObject>(kSide, kSide, format);
        ASSERT_TRUE(m_framebuffer->bind());
        m_context.functions()->glClearColor(0, 0, 0, 0);
        m_context.functions()->glClear(GL_COLOR_BUFFER_BIT);
        m_device = std::make_unique<QOpenGLPaintDevice>(kSide, kSide);
        m_painter = std::make_unique<QPainter>(m_device.get());
        ASSERT_EQ(m_painter->paintEngine()->type(), QPaintEngine::OpenGL2);
        m_graphics = Orbel::Imaging::makeGraphicsContextForQPainter(m_painter.get());
    }

    void TearDown() override
    {
        if (m_painter && m_painter->isActive())
            m_painter->end();
        m_painter.reset();
        m_device.reset();
        if (m_framebuffer) {
            m_context.makeCurrent(&m_surface);
            m_framebuffer.reset();
        }
        m_context.doneCurrent();
    }

    QImage finish()
    {
        m_painter->end();
        return m_framebuffer->toImage();
    }

    static constexpr int kSide = 64;
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
    std::unique_ptr<QOpenGLFramebufferObject> m_framebuffer;
    std::unique_ptr<QOpenGLPaintDevice> m_device;
    std::unique_ptr<QPainter> m_painter;
    boost::shared_ptr<GraphicsContext> m_graphics;
};

TEST_F(OpenGLPainterTest, ShrunkBitmapIsDrawnFromItsReducedCopy)
{
    const auto source =
        boost::make_shared<Orbel::Imaging::ImageBitmapSource>(Orbel::Imaging::makeImage(quadrantImage(128, 128)));
    // The reduced copy the texture path asks for, marked so that its use shows.
    QImage& reduced = Orbel::Imaging::getQImage(source->copy(0, 0, 64, 64, 2));
    ASSERT_EQ(reduced.size(), QSize(64, 64));
    for (int x = 0; x < 64; ++x)
        reduced.setPixelColor(x, 0, Qt::magenta);

    const ModelPtr model = ImageModelFactory::instance()->imageModelFromBitmapSource(source);
    m_graphics->drawImageModel(transformedModel(model, scaling(0.5f, 0.5f), Orbel::geometry::Rectangle(0, 0, 64, 64)));
    const QImage image = finish();

    // The painter runs top row first in model units: the bitmap's top row (at y = 64) is the lowest.
    EXPECT_TRUE(pixelNear(image, 10, 10, Qt::blue, 2));
    EXPECT_TRUE(pixelNear(image, 50, 10, Qt::yellow, 2));
    EXPECT_TRUE(pixelNear(image, 10, 50, Qt::red, 2));
    EXPECT_TRUE(pixelNear(image, 50, 50, Qt::green, 2));
    EXPECT_TRUE(pixelNear(image, 20, 63, Qt::magenta, 2));
}

TEST_F(OpenGLPainterTest, DrawingListKeepsThePaintersContextCurrent)
{
    const ModelPtr list = drawingListModel({plainEntry(imageModel(solidImage(32, 64, Qt::blue)))}, 64, 64);
    m_graphics->drawImageModel(list);
    EXPECT_EQ(QOpenGLContext::currentContext(), &m_context);
    m_painter->fillRect(QRect(48, 0, 16, 16), Qt::red);
    const QImage image = finish();

    EXPECT_TRUE(pixelNear(image, 10, 30, Qt::blue, 0));
    EXPECT_TRUE(pixelNear(image, 40, 30, QColor(0, 0, 0, 0), 0));
    EXPECT_TRUE(pixelNear(image, 56, 8, Qt::red, 0));
}

} // namespace
} // namespace Kinemora::Testing
