// Bitmaps drawn as reduced, tiled textures, drawing lists inside a painter on an OpenGL paint engine,
// fills done as clears, dissolves mixed in framebuffer objects, and straight-alpha images on a window
// surface without depth or stencil.
#include "DrawingListTestSupport.h"
#include "Imaging/Images/BitmapTextureTiles.h"
#include "Imaging/Images/ImageBitmapSource.h"
#include "Imaging/ImagingTestSupport.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/OpenGLContextTestSupport.h"
#include "Imaging/Painter/OpenGLLayerMix.h"
#include "Imaging/Painter/OpenGLRectangleClear.h"
#include "Imaging/Painter/Shadow.h"
#include "Imaging/PainterTestSupport.h"
#include "OrbelFoundation/AttributedString.h"
#include "OrbelFoundation/Font.h"
#include "OrbelFoundation/String.h"
#include "Support/PixelAssertions.h"

#include <QFont>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLPaintDevice>
#include <QPaintEngine>
#include <QSurfaceFormat>
#include <QWindow>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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

using FramebufferAttachment = QOpenGLFramebufferObject::Attachment;

// A framebuffer object of `side` pixels a side with depth and stencil, or the attachment given (and the
// samples asked for), bound and cleared to transparent; null where it cannot be bound.
std::unique_ptr<QOpenGLFramebufferObject>
boundClearFramebuffer(QOpenGLContext& context, int side, int samples = 0,
                      FramebufferAttachment attachment = QOpenGLFramebufferObject::CombinedDepthStencil)
{
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(attachment);
    format.setSamples(samples);
    auto framebuffer = std::make_unique<QOpenGLFramebufferObject>(side, side, format);
    if (!framebuffer->bind())
        return nullptr;
    context.functions()->glClearColor(0, 0, 0, 0);
    context.functions()->glClear(GL_COLOR_BUFFER_BIT);
    return framebuffer;
}

// The pixels of a fresh framebuffer object of `side` pixels a side after `draw` on a painter over it;
// null where none can be bound.
template <typename Draw>
QImage paintedOnFramebuffer(QOpenGLContext& context, int side, const Draw& draw, int samples = 0,
                            FramebufferAttachment attachment = QOpenGLFramebufferObject::CombinedDepthStencil)
{
    const std::unique_ptr<QOpenGLFramebufferObject> framebuffer =
        boundClearFramebuffer(context, side, samples, attachment);
    if (!framebuffer)
        return QImage();
    QOpenGLPaintDevice device(side, side);
    QPainter painter(&device);
    draw(painter);
    painter.end();
    return framebuffer->toImage();
}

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
        return paintedOnFramebuffer(m_context, kSide, [&draw](QPainter& painter) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.fillRect(QRect(0, 0, kSide, kSide / 2), QColor(200, 40, 40));
            painter.fillRect(QRect(0, kSide / 2, kSide / 2, kSide / 2), QColor(40, 40, 200, 128));
            draw(painter);
        });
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

// A dissolve on the OpenGL engine against the same dissolve on the raster engine (which draws the
// movie), each painted over an opaque pattern and followed by a fill of the painter's own, as the preview
// paints.
class OpenGLLayerMixTest : public OpenGLContextTest {
protected:
    // Whatever the renderer, the dissolves here are mixed in framebuffers.
    void SetUp() override
    {
        qputenv(kChoice, "framebuffers");
        OpenGLContextTest::SetUp();
    }

    void TearDown() override
    {
        qunsetenv(kChoice);
        m_context.doneCurrent();
    }

    static constexpr const char* kChoice = "KINEMORA_PREVIEW_DISSOLVE";

    using Drawing = std::function<void(QPainter&)>;

    static void paintAround(QPainter& painter, const Drawing& draw)
    {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, true);
        painter.fillRect(QRect(0, 0, kSide, kSide / 2), QColor(30, 160, 60));
        painter.fillRect(QRect(0, kSide / 2, kSide, kSide / 2), QColor(90, 90, 110));
        painter.save();
        draw(painter);
        painter.restore();
        painter.fillRect(QRect(kSide - 6, kSide - 6, 6, 6), QColor(250, 200, 0));
    }

    QImage paintedOnOpenGL(const Drawing& draw, int samples = 0,
                           FramebufferAttachment attachment = QOpenGLFramebufferObject::CombinedDepthStencil)
    {
        return paintedOnFramebuffer(
                   m_context, kSide, [&draw](QPainter& painter) { paintAround(painter, draw); }, samples, attachment)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    // The dissolves of the table below on a device with the attachment against the raster's.
    void expectDissolvesNearTheRasterOnes(FramebufferAttachment attachment);

    static QImage paintedOnRaster(const Drawing& draw)
    {
        QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintAround(painter, draw);
        painter.end();
        return image;
    }

    static constexpr int kSide = 64;
};

// A smooth picture of 48 x 40 as a bitmap model, so the OpenGL engine draws it as a texture.
ModelPtr gradientPictureModel(int hue, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(48, 40, format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor::fromHsv((hue + x * 2 + y) % 360, 180, 90 + 3 * y));
    }
    const auto source = boost::make_shared<Orbel::Imaging::ImageBitmapSource>(Orbel::Imaging::makeImage(image));
    return ImageModelFactory::instance()->imageModelFromBitmapSource(source);
}

// Compared away from the pictures' edges, which each engine smooths its own way: where both pictures
// show, where one does, where neither does, and the fill drawn after the dissolve.
void OpenGLLayerMixTest::expectDissolvesNearTheRasterOnes(FramebufferAttachment attachment)
{
    using Orbel::geometry::Rectangle;
    using Orbel::Graphics::TransformAndClip;
    const ModelPtr pictureA = transformedModel(gradientPictureModel(0), scaling(1.25f, 1.25f), Rectangle(0, 0, 60, 50));
    const ModelPtr pictureB =
        transformedModel(gradientPictureModel(200), translation(10, 14), Rectangle(10, 14, 48, 40));
    // Drawn through a scale, the engines' own smoothing of a picture already differs by up to 2 levels.
    const ModelPtr shiftedA = transformedModel(gradientPictureModel(0), translation(1, 2), Rectangle(1, 2, 48, 40));
    const ModelPtr translucent = solidModel(Rectangle(4, 4, 40, 30), QColor(200, 30, 30, 128));
    const ModelPtr opaque = solidModel(Rectangle(20, 16, 40, 40), QColor(20, 40, 220));
    const TransformAndClipList clipped{TransformAndClip(
        Orbel::geometry::AffineTransform(), Orbel::Graphics::BezierPath::fromRectangle(Rectangle(8, 6, 30, 44)))};
    const TransformAndClipList enlarged{TransformAndClip(scaling(2, 2))};
    const QTransform upward(1, 0, 0, -1, 0, kSide);
    const struct {
        const char* name;
        ModelPtr from;
        ModelPtr to;
        TransformAndClipList list;
        QTransform transform;
        qreal opacity;
        float weight;
        std::vector<QRect> compared;
    } cases[] = {
        {"pictures", shiftedA, pictureB, {}, QTransform(), 1, 0.3f, {{12, 16, 36, 24}, {3, 4, 44, 8}}},
        {"translucent and partial",
         translucent,
         opaque,
         {},
         QTransform(),
         1,
         0.6f,
         {{6, 6, 36, 8}, {22, 18, 20, 14}, {46, 36, 12, 18}, {48, 4, 14, 10}}},
        {"clipped", pictureA, opaque, clipped, QTransform(), 1, 0.5f, {{10, 8, 26, 40}, {40, 8, 20, 40}}},
        {"y upward at half opacity",
         pictureB,
         translucent,
         {},
         upward,
         0.5,
         0.25f,
         {{12, 12, 44, 16}, {12, 32, 30, 16}, {6, 52, 36, 6}}},
        {"placed enlarged", pictureB, opaque, enlarged, QTransform(), 1, 0.8f, {{22, 30, 16, 30}, {42, 34, 20, 28}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawing dissolve = [&c](QPainter& painter) {
            painter.setTransform(c.transform);
            painter.setOpacity(c.opacity);
            Orbel::Imaging::makeGraphicsContextForQPainter(&painter)->drawDissolveTransition(c.from, c.to, c.list,
                                                                                             c.weight);
        };
        const QImage onOpenGL = paintedOnOpenGL(dissolve, 0, attachment);
        ASSERT_FALSE(onOpenGL.isNull());
        const QImage onRaster = paintedOnRaster(dissolve);
        std::vector<QRect> compared = c.compared;
        compared.emplace_back(kSide - 6, kSide - 6, 6, 6);
        for (const QRect& area : compared)
            EXPECT_TRUE(imagesNear(onOpenGL.copy(area), onRaster.copy(area), 2))
                << "in " << area.x() << ", " << area.y() << ", " << area.width() << " x " << area.height();
    }
}

TEST_F(OpenGLLayerMixTest, DissolveOnOpenGLIsTheRasterDissolveWithinTwoLevels)
{
    expectDissolvesNearTheRasterOnes(QOpenGLFramebufferObject::CombinedDepthStencil);
}

// A device without depth or stencil, as the preview's surface under a software rasterizer: the pictures are
// drawn into colour layers and mixed in two passes of one texture each.
TEST_F(OpenGLLayerMixTest, DissolveOnADeviceWithoutStencilIsTheRasterDissolveWithinTwoLevels)
{
    expectDissolvesNearTheRasterOnes(QOpenGLFramebufferObject::NoAttachment);
}

// A colour layer is not cleared where an opaque image drawn first covers it: each dissolve here follows one
// that filled both layers red, and what the images leave uncovered shows the device as it was.
TEST_F(OpenGLLayerMixTest, ColourLayersAreClearedWhereOpaqueImagesLeaveThem)
{
    using Orbel::geometry::Rectangle;
    const QRectF area(8, 8, 48, 48);
    const auto red = [](QPainter& painter) { painter.fillRect(QRect(0, 0, kSide, kSide), Qt::red); };
    const auto imageDrawing = [](QImage::Format format, const QColor& colour, const QRectF& part,
                                 const TransformAndClipList& list) {
        QImage image(kSide, kSide, format);
        image.fill(colour);
        return [image, part, list](QPainter& painter) {
            Orbel::Imaging::QPainterGraphicsContext graphics(&painter);
            graphics.drawImage(image, part, list, false);
        };
    };
    const QRectF whole(0, 0, kSide, kSide);
    const QRectF leftPart(8, 8, 20, 48);
    const TransformAndClipList leftClip{Orbel::Graphics::TransformAndClip(
        Orbel::geometry::AffineTransform(), Orbel::Graphics::BezierPath::fromRectangle(Rectangle(8, 8, 20, 48)))};
    const struct {
        const char* name;
        QImage::Format format;
        QRectF part;
        TransformAndClipList list;
        bool leftOnly;
    } cases[] = {
        {"covering", QImage::Format_RGB32, whole, {}, false},
        {"covering the left", QImage::Format_RGB32, leftPart, {}, true},
        {"clipped to the left", QImage::Format_RGB32, whole, leftClip, true},
        {"with alpha, on the left", QImage::Format_ARGB32, leftPart, {}, true},
    };
    const QImage untouched = paintedOnOpenGL([](QPainter&) {}, 0, QOpenGLFramebufferObject::NoAttachment);
    ASSERT_FALSE(untouched.isNull());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage filled = paintedOnOpenGL(
            [&](QPainter& painter) { Orbel::Imaging::mixLayersInFramebuffers(painter, area, red, red, 0.5f); }, 0,
            QOpenGLFramebufferObject::NoAttachment);
        ASSERT_TRUE(pixelNear(filled, 40, 20, Qt::red, 1));
        bool mixed = false;
        const QImage image = paintedOnOpenGL(
            [&](QPainter& painter) {
                mixed = Orbel::Imaging::mixLayersInFramebuffers(
                    painter, area, imageDrawing(c.format, QColor(200, 40, 40), c.part, c.list),
                    imageDrawing(c.format, QColor(40, 40, 200), c.part, c.list), 0.25f);
            },
            0, QOpenGLFramebufferObject::NoAttachment);
        ASSERT_TRUE(mixed);
        for (const QPoint& inside : {QPoint(8, 8), QPoint(27, 55), QPoint(12, 40)})
            EXPECT_TRUE(pixelNear(image, inside.x(), inside.y(), QColor(160, 40, 80), 1))
                << inside.x() << "," << inside.y();
        for (const QPoint& right : {QPoint(28, 8), QPoint(40, 20), QPoint(55, 40), QPoint(55, 55)}) {
            const QColor expected = c.leftOnly ? untouched.pixelColor(right) : QColor(160, 40, 80);
            EXPECT_TRUE(pixelNear(image, right.x(), right.y(), expected, 1)) << right.x() << "," << right.y();
        }
    }
}

// A photo of one colour (an RGB32 image, as photos are) drawn through the painter context over `part` of the
// device.
std::function<void(QPainter&)> opaquePhotoDrawing(const QColor& colour, const QRectF& part)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(colour);
    return [image, part](QPainter& painter) {
        Orbel::Imaging::QPainterGraphicsContext graphics(&painter);
        graphics.drawImage(image, part, {}, false);
    };
}

// The colour a × wa + b × wb, channel by channel.
QColor weightedSum(const QColor& a, double wa, const QColor& b, double wb)
{
    const auto channel = [&](int ca, int cb) { return int(std::lround(ca * wa + cb * wb)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

// Pictures that are one opaque photo each (or nothing) are mixed straight onto the device, with no layers;
// a picture with more in it, or a painter below full opacity, keeps the layers. Either way the device shows
// the mix placed over what it held: where both photos show, where one does, where neither does.
TEST_F(OpenGLLayerMixTest, PicturesOfOneOpaquePhotoAreMixedAsTheirLayersWould)
{
    const QRectF area(8, 8, 48, 48);
    const QColor red(200, 40, 40);
    const QColor blue(40, 40, 200);
    const QColor green(30, 220, 30);
    const QRectF left(8, 8, 28, 48);
    const QRectF right(24, 8, 32, 48);
    const auto photoThenFill = [&](QPainter& painter) {
        opaquePhotoDrawing(red, area)(painter);
        painter.fillRect(QRect(8, 8, 10, 10), green);
    };
    const QImage untouched = paintedOnOpenGL([](QPainter&) {}, 0, QOpenGLFramebufferObject::NoAttachment);
    ASSERT_FALSE(untouched.isNull());
    const auto device = [&](const QPoint& at) { return untouched.pixelColor(at); };
    const QPoint fromOnly(12, 30);
    const QPoint both(30, 40);
    const QPoint toOnly(50, 20);
    const QPoint outside(4, 30);
    const struct {
        const char* name;
        Drawing from;
        Drawing to;
        qreal opacity;
        std::vector<std::pair<QPoint, QColor>> expected;
    } cases[] = {
        {"overlapping parts",
         opaquePhotoDrawing(red, left),
         opaquePhotoDrawing(blue, right),
         1,
         {{fromOnly, weightedSum(red, 0.75, device(fromOnly), 0.25)},
          {both, weightedSum(red, 0.75, blue, 0.25)},
          {toOnly, weightedSum(blue, 0.25, device(toOnly), 0.75)},
          {outside, device(outside)}}},
        {"nothing in the second",
         opaquePhotoDrawing(red, left),
         [](QPainter&) {},
         1,
         {{fromOnly, weightedSum(red, 0.75, device(fromOnly), 0.25)}, {toOnly, device(toOnly)}}},
        {"a fill after the photo",
         photoThenFill,
         opaquePhotoDrawing(blue, area),
         1,
         {{QPoint(10, 10), weightedSum(green, 0.75, blue, 0.25)}, {both, weightedSum(red, 0.75, blue, 0.25)}}},
        {"at half opacity",
         opaquePhotoDrawing(red, area),
         opaquePhotoDrawing(blue, area),
         0.5,
         {{both, weightedSum(weightedSum(red, 0.75, blue, 0.25), 0.5, device(both), 0.5)}, {outside, device(outside)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool mixed = false;
        const QImage image = paintedOnOpenGL(
            [&](QPainter& painter) {
                painter.setOpacity(c.opacity);
                mixed = Orbel::Imaging::mixLayersInFramebuffers(painter, area, c.from, c.to, 0.25f);
            },
            0, QOpenGLFramebufferObject::NoAttachment);
        ASSERT_TRUE(mixed);
        for (const auto& [at, colour] : c.expected)
            EXPECT_TRUE(pixelNear(image, at.x(), at.y(), colour, 2)) << at.x() << "," << at.y();
    }
}

// Photos (RGB32 pictures) drawn by our own rectangle and mixed straight onto a device without stencil, against
// the raster dissolve, away from the pictures' edges: moved and enlarged, partly overlapping.
TEST_F(OpenGLLayerMixTest, OpaquePhotosMixedStraightOntoTheDeviceAreTheRasterDissolveWithinTwoLevels)
{
    using Orbel::geometry::Rectangle;
    const ModelPtr moved =
        transformedModel(gradientPictureModel(0, QImage::Format_RGB32), translation(1, 2), Rectangle(1, 2, 48, 40));
    const ModelPtr enlarged = transformedModel(gradientPictureModel(120, QImage::Format_RGB32), scaling(1.25f, 1.25f),
                                               Rectangle(0, 0, 60, 50));
    const ModelPtr aside = transformedModel(gradientPictureModel(240, QImage::Format_RGB32), translation(14, 20),
                                            Rectangle(14, 20, 48, 40));
    const struct {
        const char* name;
        ModelPtr from;
        ModelPtr to;
        float weight;
        std::vector<QRect> compared;
    } cases[] = {
        {"moved and enlarged", moved, enlarged, 0.3f, {{4, 6, 42, 34}, {52, 8, 6, 38}}},
        {"partly overlapping", moved, aside, 0.6f, {{4, 6, 8, 34}, {18, 24, 28, 16}, {52, 44, 8, 14}, {4, 46, 8, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Drawing dissolve = [&c](QPainter& painter) {
            Orbel::Imaging::makeGraphicsContextForQPainter(&painter)->drawDissolveTransition(c.from, c.to, {},
                                                                                             c.weight);
        };
        const QImage onOpenGL = paintedOnOpenGL(dissolve, 0, QOpenGLFramebufferObject::NoAttachment);
        ASSERT_FALSE(onOpenGL.isNull());
        const QImage onRaster = paintedOnRaster(dissolve);
        for (const QRect& area : c.compared)
            EXPECT_TRUE(imagesNear(onOpenGL.copy(area), onRaster.copy(area), 2))
                << "in " << area.x() << ", " << area.y() << ", " << area.width() << " x " << area.height();
    }
}

// A photo drawn by our own rectangle (here as the whole of a dissolve at weight 1) gives the pixels Qt's
// OpenGL engine draws of it: moved, enlarged, shrunk and mirrored.
TEST_F(OpenGLLayerMixTest, APhotoDrawnByOurRectangleHasTheEnginesPixels)
{
    using Orbel::geometry::Rectangle;
    const ModelPtr photo = gradientPictureModel(0, QImage::Format_RGB32);
    Orbel::geometry::AffineTransform mirrored = translation(50, 3);
    mirrored.scale(-1.1f, 1.1f, 1);
    const struct {
        const char* name;
        Orbel::geometry::AffineTransform placement;
    } cases[] = {
        {"moved", translation(1, 2)},
        {"enlarged", scaling(1.2f, 1.3f)},
        {"shrunk", scaling(0.8f, 0.7f)},
        {"mirrored", mirrored},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ModelPtr placed = transformedModel(photo, c.placement, Rectangle(0, 0, kSide, kSide));
        const Drawing byEngine = [&placed](QPainter& painter) {
            Orbel::Imaging::makeGraphicsContextForQPainter(&painter)->drawImageModel(placed);
        };
        const Drawing byOurs = [&byEngine](QPainter& painter) {
            Orbel::Imaging::mixLayersInFramebuffers(
                painter, QRectF(0, 0, kSide, kSide), [](QPainter&) {}, byEngine, 1);
        };
        const QImage ours = paintedOnOpenGL(byOurs, 0, QOpenGLFramebufferObject::NoAttachment);
        const QImage engines = paintedOnOpenGL(byEngine, 0, QOpenGLFramebufferObject::NoAttachment);
        ASSERT_FALSE(ours.isNull());
        EXPECT_TRUE(imagesNear(ours, engines, 1));
    }
}

// The textures of photos are kept between paints: a photo whose pixels changed since, and photos enough to
// push the first ones out (their textures taken over by the next of the same size), each show as they are.
TEST_F(OpenGLLayerMixTest, PhotosKeptAsTexturesShowTheirPixelsAsTheyAreNow)
{
    const QRectF area(8, 8, 48, 48);
    QImage photo(64, 64, QImage::Format_RGB32);
    const auto shown = [&](const QImage& image) {
        const Drawing drawing = [&image, &area](QPainter& painter) {
            Orbel::Imaging::QPainterGraphicsContext graphics(&painter);
            graphics.drawImage(image, area, {}, false);
        };
        return paintedOnOpenGL(
            [&](QPainter& painter) {
                Orbel::Imaging::mixLayersInFramebuffers(
                    painter, area, [](QPainter&) {}, drawing, 1);
            },
            0, QOpenGLFramebufferObject::NoAttachment);
    };
    photo.fill(QColor(200, 40, 40));
    ASSERT_TRUE(pixelNear(shown(photo), 30, 30, QColor(200, 40, 40), 1));
    photo.fill(QColor(40, 40, 200));
    EXPECT_TRUE(pixelNear(shown(photo), 30, 30, QColor(40, 40, 200), 1));
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        QImage other(64, 64, QImage::Format_RGB32);
        other.fill(QColor(30 * n, 250 - 30 * n, 90));
        EXPECT_TRUE(pixelNear(shown(other), 30, 30, QColor(30 * n, 250 - 30 * n, 90), 1));
    }
    EXPECT_TRUE(pixelNear(shown(photo), 30, 30, QColor(40, 40, 200), 1));
}

// On a multisampled device the pictures are drawn with its samples, so an edge between pixels is
// smoothed as on the device itself rather than cut hard.
TEST_F(OpenGLLayerMixTest, EdgesBetweenPixelsAreSmoothedOnAMultisampledDevice)
{
    using Orbel::geometry::Rectangle;
    if (!QOpenGLFramebufferObject::hasOpenGLFramebufferBlit())
        GTEST_SKIP() << "no multisampled framebuffers";
    const ModelPtr from = solidModel(Rectangle(10.5f, 8, 30, 40), QColor(20, 40, 220));
    const ModelPtr to = solidModel(Rectangle(10.5f, 8, 30, 40), QColor(220, 20, 20));
    const Drawing dissolve = [&](QPainter& painter) {
        Orbel::Imaging::makeGraphicsContextForQPainter(&painter)->drawDissolveTransition(from, to, {}, 0.5f);
    };
    const Drawing plain = [](QPainter& painter) { painter.fillRect(QRectF(10.5, 8, 30, 40), QColor(120, 30, 120)); };
    const QImage dissolved = paintedOnOpenGL(dissolve, 4);
    const QImage filled = paintedOnOpenGL(plain, 4);
    ASSERT_FALSE(dissolved.isNull());
    ASSERT_FALSE(filled.isNull());
    // The fill itself shows the device smooths: its edge column is neither the fill nor the background.
    const QColor background = filled.pixelColor(5, 20);
    const QColor edge = filled.pixelColor(10, 20);
    ASSERT_GT(std::abs(edge.red() - background.red()) + std::abs(edge.blue() - background.blue()), 30);
    EXPECT_TRUE(imagesNear(dissolved.copy(8, 10, 6, 36), filled.copy(8, 10, 6, 36), 2));
}

TEST_F(OpenGLLayerMixTest, SoftwareRasterizersKeepTheLayersUnlessTheChoiceIsMade)
{
    EXPECT_TRUE(Orbel::Imaging::prefersFramebufferDissolves());
    qputenv(kChoice, "layers");
    EXPECT_FALSE(Orbel::Imaging::prefersFramebufferDissolves());
    qunsetenv(kChoice);
    const QByteArray renderer(reinterpret_cast<const char*>(m_context.functions()->glGetString(GL_RENDERER)));
    if (renderer.toLower().contains("llvmpipe")) {
        EXPECT_FALSE(Orbel::Imaging::prefersFramebufferDissolves()) << renderer.constData();
    }
    m_context.doneCurrent();
    EXPECT_FALSE(Orbel::Imaging::prefersFramebufferDissolves());
    m_context.makeCurrent(&m_surface);
}

TEST_F(OpenGLLayerMixTest, FramebufferMixDrawsOnlyWhereThePainterAllows)
{
    const auto red = [](QPainter& painter) { painter.fillRect(QRect(0, 0, kSide, kSide), Qt::red); };
    const auto blue = [](QPainter& painter) { painter.fillRect(QRect(0, 0, kSide, kSide), Qt::blue); };
    const QRectF area(8, 40, 32, 16);
    const struct {
        const char* name;
        float weight;
        bool clipped;
        QPainter::CompositionMode mode;
        bool mixed;
        FramebufferAttachment attachment = QOpenGLFramebufferObject::CombinedDepthStencil;
    } cases[] = {
        {"mixed", 0.25f, false, QPainter::CompositionMode_SourceOver, true},
        {"mixed without stencil", 0.25f, false, QPainter::CompositionMode_SourceOver, true,
         QOpenGLFramebufferObject::NoAttachment},
        {"weight past one", 1.5f, false, QPainter::CompositionMode_SourceOver, false},
        {"weight not a number", std::nanf(""), false, QPainter::CompositionMode_SourceOver, false},
        {"clipped painter", 0.25f, true, QPainter::CompositionMode_SourceOver, false},
        {"other mode", 0.25f, false, QPainter::CompositionMode_Multiply, false},
    };
    const QImage untouched = paintedOnOpenGL([](QPainter&) {});
    ASSERT_FALSE(untouched.isNull());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool mixed = false;
        const QImage image = paintedOnOpenGL(
            [&](QPainter& painter) {
                if (c.clipped)
                    painter.setClipRect(QRect(0, 0, 20, 20));
                painter.setCompositionMode(c.mode);
                mixed = Orbel::Imaging::mixLayersInFramebuffers(painter, area, red, blue, c.weight);
            },
            0, c.attachment);
        ASSERT_EQ(mixed, c.mixed);
        if (!c.mixed) {
            EXPECT_TRUE(image == untouched);
            continue;
        }
        EXPECT_TRUE(pixelNear(image, 8, 40, QColor(191, 0, 64), 1));
        EXPECT_TRUE(pixelNear(image, 39, 55, QColor(191, 0, 64), 1));
        // Outside the area the device keeps its pixels.
        EXPECT_TRUE(pixelNear(image, 7, 45, untouched.pixelColor(7, 45), 0));
        EXPECT_TRUE(pixelNear(image, 20, 56, untouched.pixelColor(20, 56), 0));
        EXPECT_TRUE(pixelNear(image, 20, 20, untouched.pixelColor(20, 20), 0));
    }
}

// Straight-alpha images drawn through the painter context on an X window's surface without depth or
// stencil, as the preview's is under a software rasterizer (there Mesa's llvmpipe takes its fast path):
// each colour as it is, a picture placed 1:1 and a part of one zoomed under a clip as a video frame is.
TEST(OpenGLWindowSurfaceTest, StraightImagesKeepTheirColoursWithoutDepthOrStencil)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the X platform";
    constexpr int side = 64;
    QSurfaceFormat format;
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);
    format.setAlphaBufferSize(8);
    QWindow window;
    window.setSurfaceType(QWindow::OpenGLSurface);
    window.setFormat(format);
    window.resize(side, side);
    window.create();
    QOpenGLContext context;
    context.setFormat(format);
    if (!context.create() || !context.makeCurrent(&window))
        GTEST_SKIP() << "no OpenGL context on the window";
    const struct {
        const char* name;
        QColor colour;
        double scale;
    } cases[] = {
        {"placed", QColor(200, 100, 50), 1},
        {"placed grey", QColor(110, 110, 110), 1},
        {"zoomed", QColor(254, 0, 0), 16.0 / 3},
        {"zoomed orange", QColor(255, 128, 0), 16.0 / 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage straight(32, 9, QImage::Format_ARGB32);
        straight.fill(c.colour);
        context.functions()->glClearColor(0.9f, 0.9f, 0.9f, 1);
        context.functions()->glClear(GL_COLOR_BUFFER_BIT);
        {
            QOpenGLPaintDevice device(side, side);
            QPainter painter(&device);
            painter.setRenderHint(QPainter::Antialiasing, true);
            Orbel::Imaging::QPainterGraphicsContext graphics(&painter);
            Orbel::geometry::AffineTransform placement;
            placement.scale(float(c.scale), float(c.scale), 1);
            placement.translate(c.scale > 1 ? -10 : 0, 0, 0);
            // The middle twelve columns, clipped to them, cover the surface's width once zoomed.
            const QRectF part = c.scale > 1 ? QRectF(10, 0, 12, 9) : QRectF(0, 0, 32, 9);
            TransformAndClipList list;
            list.emplace_back(placement,
                              Orbel::Graphics::BezierPath::fromRectangle(Orbel::geometry::Rectangle(
                                  float(part.x()), float(part.y()), float(part.width()), float(part.height()))));
            graphics.drawImage(straight, part, list, true);
        }
        QImage image(side, side, QImage::Format_RGBA8888);
        context.functions()->glReadPixels(0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
        // Read bottom row first: row y is the painter's row side - 1 - y.
        EXPECT_TRUE(pixelNear(image, 5, side - 1 - 4, c.colour, 1))
            << QColor(image.pixel(5, side - 1 - 4)).name().toStdString();
        EXPECT_TRUE(pixelNear(image, 30, side - 1, c.colour, 1))
            << QColor(image.pixel(30, side - 1)).name().toStdString();
    }
    context.doneCurrent();
}

// A faded title on Qt's OpenGL engine: its text drawn at the opacity straight onto the device gives the pixels
// of the same text faded through a layer (the path of any other model), at whole-pixel moves and under a
// scale, with a blurred shadow, and for opacities out of range.
class OpenGLFadedTextTest : public OpenGLContextTest {
protected:
    void TearDown() override { m_context.doneCurrent(); }

    // The framebuffer after the model, faded and then placed, on a painter that smooths as the preview's does.
    QImage painted(const ModelPtr& model, float alpha, const Orbel::geometry::AffineTransform& placement)
    {
        auto* factory = ImageModelFactory::instance();
        const ModelPtr faded = factory->imageModelWithAlpha(model, alpha);
        const ModelPtr placed = transformedModel(faded, placement, Orbel::geometry::Rectangle(0, 0, kSide, kSide));
        return paintedOnFramebuffer(m_context, kSide, [&placed](QPainter& painter) {
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            painter.fillRect(QRect(0, 0, kSide, kSide / 2), QColor(40, 90, 160));
            Orbel::Imaging::makeGraphicsContextForQPainter(&painter)->drawImageModel(placed);
        });
    }

    static constexpr int kSide = 160;
};

TEST_F(OpenGLFadedTextTest, TextAtAnOpacityIsTheTextFadedThroughALayer)
{
    auto* factory = ImageModelFactory::instance();
    Orbel::Graphics::AttributedStringAttributes attributes;
    attributes.font = Orbel::Graphics::makeFont(QFont("DejaVu Sans", 14));
    attributes.hasFont = true;
    attributes.color = colorOf(QColor(250, 230, 20));
    attributes.hasColor = true;
    const Orbel::Graphics::AttributedString text(Orbel::Foundation::String(L"Harbour"), attributes);
    auto shadow = boost::make_shared<Orbel::Imaging::Shadow>();
    shadow->m_offset[0] = 2;
    shadow->m_offset[1] = -2;
    shadow->m_blur = 3;
    shadow->m_color = colorOf(QColor(0, 0, 0, 200));
    Orbel::geometry::AffineTransform turned;
    turned.rotate(20, 0, 0, 1);
    const struct {
        const char* name;
        float alpha;
        Orbel::geometry::AffineTransform placement;
        bool withShadow;
        bool shows;
    } cases[] = {
        {"half, moved by whole pixels", 0.5f, translation(7, -3), false, true},
        {"a third, with its shadow", 0.33f, translation(-2, 5), true, true},
        {"scaled up", 0.6f, scaling(1.37f, 1.37f), true, true},
        {"turned", 0.45f, turned, false, true},
        {"above one", 1.8f, translation(0, 0), true, true},
        {"not a number", std::nanf(""), translation(0, 0), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ModelPtr title =
            factory->imageModelFromText(text, {float(kSide), float(kSide)}, {20, 30}, c.withShadow ? shadow : nullptr);
        // Any other model is faded through a layer: here the same text over a model that draws nothing.
        const ModelPtr layered = factory->imageModelCompositedOver(title, emptyModel(title->extent()),
                                                                   Orbel::Imaging::CompositionModeSourceOver);
        const QImage straight = painted(title, c.alpha, c.placement);
        const QImage throughLayer = painted(layered, c.alpha, c.placement);
        ASSERT_FALSE(straight.isNull());
        EXPECT_TRUE(imagesNear(straight, throughLayer, 1));
        const QImage nothing = painted(emptyModel(title->extent()), c.alpha, c.placement);
        EXPECT_EQ(straight != nothing, c.shows);
    }
}

} // namespace
} // namespace Kinemora::Testing
