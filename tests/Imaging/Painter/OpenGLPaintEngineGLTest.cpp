// Bitmaps drawn as reduced, tiled textures, drawing lists inside a painter on an OpenGL paint engine, and
// fills done as clears.
#include "DrawingListTestSupport.h"
#include "Imaging/Images/BitmapTextureTiles.h"
#include "Imaging/Images/ImageBitmapSource.h"
#include "Imaging/ImagingTestSupport.h"
#include "Imaging/Painter/OpenGLRectangleClear.h"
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

// A framebuffer object of `side` pixels a side with depth and stencil, bound and cleared to transparent;
// null where it cannot be bound.
std::unique_ptr<QOpenGLFramebufferObject> boundClearFramebuffer(QOpenGLContext& context, int side)
{
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    auto framebuffer = std::make_unique<QOpenGLFramebufferObject>(side, side, format);
    if (!framebuffer->bind())
        return nullptr;
    context.functions()->glClearColor(0, 0, 0, 0);
    context.functions()->glClear(GL_COLOR_BUFFER_BIT);
    return framebuffer;
}

// An OpenGL context of its own, current on an offscreen surface. Only where the Qt platform has OpenGL.
class OpenGLContextTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        if (IsSkipped())
            return;
        m_surface.create();
        if (!m_context.create() || !m_context.makeCurrent(&m_surface))
            GTEST_SKIP() << "the Qt platform has no OpenGL";
    }

    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
};

// A painter on Qt's OpenGL paint engine, as in the preview's OpenGL widget: a context of its own drawing
// into a framebuffer object.
class OpenGLPainterTest : public OpenGLContextTest {
protected:
    void SetUp() override
    {
        OpenGLContextTest::SetUp();
        if (IsSkipped())
            return;
        m_framebuffer = boundClearFramebuffer(m_context, kSide);
        ASSERT_TRUE(m_framebuffer);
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

TEST_F(OpenGLPainterTest, DissolveOfOpaqueLayersIsMixedInOnePass)
{
    const Orbel::geometry::Rectangle everywhere(-8, -8, 80, 80);
    m_graphics->drawDissolveTransition(solidModel(everywhere, Qt::red), solidModel(everywhere, Qt::blue), {}, 0.25f);
    const QImage image = finish();

    EXPECT_TRUE(pixelNear(image, 5, 5, QColor(191, 0, 64), 1));
    EXPECT_TRUE(pixelNear(image, 60, 60, QColor(191, 0, 64), 1));
}

// Fills done as scissored clears against the engine's own fills, each on a fresh framebuffer with a
// pattern already drawn: the same pixels where the clear is taken, untouched pixels where it is refused.
class OpenGLRectangleClearTest : public OpenGLContextTest {
protected:
    void TearDown() override { m_context.doneCurrent(); }

    // The framebuffer after the pattern and then `draw` on an antialiased painter, as the preview paints.
    template <typename Draw>
    QImage painted(const Draw& draw)
    {
        const std::unique_ptr<QOpenGLFramebufferObject> framebuffer = boundClearFramebuffer(m_context, kSide);
        if (!framebuffer)
            return QImage();
        QOpenGLPaintDevice device(kSide, kSide);
        QPainter painter(&device);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillRect(QRect(0, 0, kSide, kSide / 2), QColor(200, 40, 40));
        painter.fillRect(QRect(0, kSide / 2, kSide / 2, kSide / 2), QColor(40, 40, 200, 128));
        draw(painter);
        painter.end();
        return framebuffer->toImage();
    }

    static constexpr int kSide = 64;
};

TEST_F(OpenGLRectangleClearTest, ClearsGiveTheFillsPixelsAndRefuseWhatTheyCannotMatch)
{
    const QColor opaque(229, 230, 231);
    const QColor translucent(10, 200, 90, 100);
    const QColor transparent(255, 255, 255, 0);
    const QTransform none;
    const QTransform upward(1, 0, 0, -1, 0, kSide);
    const QTransform turned = QTransform().rotate(30);
    const struct {
        const char* name;
        QRectF rectangle;
        QColor color;
        QPainter::CompositionMode mode;
        QTransform transform;
        qreal opacity;
        bool clipped;
        bool cleared;
    } cases[] = {
        {"opaque over", {8, 4, 40, 48}, opaque, QPainter::CompositionMode_SourceOver, none, 1, false, true},
        {"opaque in place", {0, 0, kSide, kSide}, opaque, QPainter::CompositionMode_Source, none, 1, false, true},
        {"transparent in place", {16, 8, 32, 50}, transparent, QPainter::CompositionMode_Source, none, 1, false, true},
        {"clear", {16, 8, 32, 50}, opaque, QPainter::CompositionMode_Clear, none, 1, false, true},
        {"y upward", {4, 10, 30, 20}, opaque, QPainter::CompositionMode_Source, upward, 1, false, true},
        {"past the edges", {-20, 40, 200, 100}, opaque, QPainter::CompositionMode_SourceOver, none, 1, false, true},
        {"translucent", {8, 4, 40, 48}, translucent, QPainter::CompositionMode_Source, none, 1, false, false},
        {"transparent over", {8, 4, 40, 48}, transparent, QPainter::CompositionMode_SourceOver, none, 1, false, false},
        {"half a pixel", {8.5, 4, 40, 48}, opaque, QPainter::CompositionMode_SourceOver, none, 1, false, false},
        {"turned", {8, 4, 40, 48}, opaque, QPainter::CompositionMode_SourceOver, turned, 1, false, false},
        {"half opacity", {8, 4, 40, 48}, opaque, QPainter::CompositionMode_SourceOver, none, 0.5, false, false},
        {"clipped", {8, 4, 40, 48}, opaque, QPainter::CompositionMode_SourceOver, none, 1, true, false},
        {"multiplied", {8, 4, 40, 48}, opaque, QPainter::CompositionMode_Multiply, none, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto prepare = [&](QPainter& painter) {
            painter.setTransform(c.transform);
            painter.setOpacity(c.opacity);
            if (c.clipped)
                painter.setClipRect(QRectF(0, 0, 20, 20));
        };
        bool cleared = false;
        const QImage byClearing = painted([&](QPainter& painter) {
            prepare(painter);
            cleared = Orbel::Imaging::fillRectangleByClearing(painter, c.rectangle, c.color, c.mode);
        });
        ASSERT_FALSE(byClearing.isNull());
        ASSERT_EQ(cleared, c.cleared);
        const QImage byFilling = painted([&](QPainter& painter) {
            prepare(painter);
            if (!c.cleared)
                return;
            painter.setCompositionMode(c.mode);
            painter.fillRect(c.rectangle, c.color);
        });
        EXPECT_TRUE(byClearing == byFilling);
    }
}

} // namespace
} // namespace Kinemora::Testing
