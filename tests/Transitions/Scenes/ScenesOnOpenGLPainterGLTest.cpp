// The 3-D transitions drawn on a painter on Qt's OpenGL engine, as the preview paints them: the scene drawn
// on the painter's own context shows what the pixel buffer's scene, read back and placed, shows; where the
// painter does not allow it, nothing is drawn and the pixel buffer draws the scene.
#include "SceneTransitions.h"
#include "TransitionTestSupport.h"

#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/OpenGLContextTestSupport.h"
#include "Imaging/Painter/OpenGLDrawingListScene.h"
#include "Imaging/Painter/QPainterGraphicsContext.h"
#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/GeometryPrimitives.h"
#include "OrbelFoundation/String.h"

#include <gtest/gtest.h>

#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

using namespace TransitionTest;
using namespace Orbel;

namespace {

using FramebufferAttachment = QOpenGLFramebufferObject::Attachment;

class ScenesOnOpenGLPainter : public Kinemora::Testing::OpenGLContextTest {
protected:
    // The device after `draw` on a painter over a framebuffer of the frame's size, filled gray first as the
    // preview's view is.
    QImage painted(FramebufferAttachment attachment, const std::function<void(QPainter&)>& draw)
    {
        QOpenGLFramebufferObject framebuffer(Width, Height, attachment);
        EXPECT_TRUE(framebuffer.bind());
        m_context.functions()->glClearColor(0.5f, 0.5f, 0.5f, 1);
        m_context.functions()->glClear(GL_COLOR_BUFFER_BIT);
        QOpenGLPaintDevice device(Width, Height);
        QPainter painter(&device);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        painter.end();
        return framebuffer.toImage();
    }

    // The model drawn through the painter context with the scene in the pixel buffer.
    QImage paintedThroughPixelBuffer(FramebufferAttachment attachment, const ModelPtr& model)
    {
        qputenv("KINEMORA_PREVIEW_SCENE", "buffer");
        const QImage image = painted(attachment, [&](QPainter& painter) {
            Imaging::drawImageModel(painter, model, geometry::Rectangle(0, 0, Width, Height));
        });
        qunsetenv("KINEMORA_PREVIEW_SCENE");
        return image;
    }
};

// Every channel of every pixel within the tolerance, but for a share of them within `edges`.
::testing::AssertionResult imagesWithin(const QImage& actual, const QImage& expected, int tolerance, double share = 0,
                                        int edges = 0)
{
    int differing = 0;
    int largest = 0;
    QString first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QColor a = actual.pixelColor(x, y);
            const QColor e = expected.pixelColor(x, y);
            const int difference = std::max({std::abs(a.red() - e.red()), std::abs(a.green() - e.green()),
                                             std::abs(a.blue() - e.blue()), std::abs(a.alpha() - e.alpha())});
            if (difference <= tolerance)
                continue;
            largest = std::max(largest, difference);
            if (differing++ == 0)
                first =
                    QString("(%1, %2): %3 for %4").arg(x).arg(y).arg(a.name(QColor::HexArgb), e.name(QColor::HexArgb));
        }
    }
    if (differing == 0 || (differing <= share * expected.width() * expected.height() && largest <= edges))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ by more than " << tolerance << ", by "
                                         << largest << " at most, the first at " << first.toStdString();
}

TEST_F(ScenesOnOpenGLPainter, SceneOnThePaintersContextShowsThePixelBuffersScene)
{
    const struct {
        const wchar_t* name;
        const wchar_t* key;
        boost::any value;
        float progress;
        bool partlyTransparent = false;
    } cases[] = {
        {L"Cube", L"inputSideDirection", 1, 0.3f},
        {L"Cube", L"inputSideDirection", 2, 0.7f},
        {L"Cube", L"inputSideDirection", 3, 0.5f},
        {L"Cube", L"inputSideDirection", 4, 0.2f},
        {L"PageCurl", L"inputAngle", 135.0f, 0.4f},
        {L"PageCurl", L"inputAngle", 60.0f, 0.7f},
        {L"Flip", L"inputSideDirection", 1, 0.3f},
        // Pictures that leave part of the frame transparent, as a collage does.
        {L"PageCurl", L"inputAngle", 135.0f, 0.4f, true},
        {L"Cube", L"inputSideDirection", 1, 0.3f, true},
    };
    for (const FramebufferAttachment attachment :
         {QOpenGLFramebufferObject::CombinedDepthStencil, QOpenGLFramebufferObject::NoAttachment}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(QString::fromWCharArray(c.name).toStdString() + " at " + std::to_string(c.progress)
                         + (attachment == QOpenGLFramebufferObject::NoAttachment ? " without stencil" : ""));
            const auto transition = sceneTransition(c.name).make();
            Foundation::Properties properties = defaultProperties(*transition);
            properties.setPropertyForKey(c.value, c.key);
            // Each picture shown on part of the frame only, the rest transparent, where asked.
            const auto part = [&](const ModelPtr& picture, float x) {
                Imaging::ImageModelFactory* factory = Imaging::ImageModelFactory::instance();
                return c.partlyTransparent ? factory->imageModelCroppedBy(picture, geometry::Rectangle(x, 40, 150, 200))
                                           : picture;
            };
            const ModelPtr model = transition->imageModelWithProperties(part(fromPicture(), 30), part(toPicture(), 200),
                                                                        c.progress, properties);
            const std::list<Imaging::DrawingListEntry> entries = drawingListOf(model);
            ASSERT_FALSE(entries.empty());
            bool drawn = false;
            const QImage onContext = painted(attachment, [&](QPainter& painter) {
                drawn = Imaging::drawDrawingListInFramebuffers(painter, entries, QSize(Width + 1, Height + 1),
                                                               QTransform(), QRectF(0, 0, Width, Height));
            });
            ASSERT_TRUE(drawn);
            // The pixel buffer filters its textures with straight alpha, the engine's are premultiplied: where
            // a picture's edge meets transparency between texels, the two differ.
            EXPECT_TRUE(imagesWithin(onContext, paintedThroughPixelBuffer(attachment, model), 2, 0.005, 32));
        }
    }
}

// Placed through a move, inside a clip, at an opacity: the same pixels as the pixel buffer's scene placed by
// the engine. (Through a scale the two sample a pixel apart at the cube's edges.)
TEST_F(ScenesOnOpenGLPainter, SceneIsPlacedThroughTheTransformInsideTheClipAtTheOpacity)
{
    const auto transition = sceneTransition(L"Cube").make();
    const ModelPtr model =
        transition->imageModelWithProperties(fromPicture(), toPicture(), 0.4f, defaultProperties(*transition));
    const std::list<Imaging::DrawingListEntry> entries = drawingListOf(model);
    // Moved by whole pixels, shown inside a rectangle of whole pixels.
    const QTransform toDevice = QTransform::fromTranslate(40, 30);
    const QRectF clip(60, 50, 150, 90);
    const auto framed = [&](float opacity) {
        Imaging::ImageModelFactory* factory = Imaging::ImageModelFactory::instance();
        geometry::AffineTransform placement;
        placement.translate(40, 30, 0);
        const ModelPtr placed = factory->imageModelTransformedBy(model, placement);
        const ModelPtr cropped = factory->imageModelCroppedBy(placed, geometry::Rectangle(60, 50, 150, 90));
        return opacity < 1 ? factory->imageModelWithAlpha(cropped, opacity) : cropped;
    };
    for (const float opacity : {1.0f, 0.5f}) {
        SCOPED_TRACE(opacity);
        bool drawn = false;
        const QImage onContext = painted(QOpenGLFramebufferObject::NoAttachment, [&](QPainter& painter) {
            painter.setOpacity(opacity);
            drawn =
                Imaging::drawDrawingListInFramebuffers(painter, entries, QSize(Width + 1, Height + 1), toDevice, clip);
        });
        ASSERT_TRUE(drawn);
        EXPECT_TRUE(imagesWithin(
            onContext, paintedThroughPixelBuffer(QOpenGLFramebufferObject::NoAttachment, framed(opacity)), 2));
    }
}

TEST_F(ScenesOnOpenGLPainter, PaintersThatDoNotAllowItAreLeftToThePixelBuffer)
{
    const auto transition = sceneTransition(L"Cube").make();
    const std::list<Imaging::DrawingListEntry> entries = drawingListOf(
        transition->imageModelWithProperties(fromPicture(), toPicture(), 0.4f, defaultProperties(*transition)));
    const QImage untouched = painted(QOpenGLFramebufferObject::NoAttachment, [](QPainter&) {});
    const struct {
        const char* name;
        std::function<void(QPainter&)> prepare;
        QTransform toDevice;
    } cases[] = {
        {"clipped painter", [](QPainter& painter) { painter.setClipRect(QRect(0, 0, 20, 20)); }, QTransform()},
        {"other mode", [](QPainter& painter) { painter.setCompositionMode(QPainter::CompositionMode_Multiply); },
         QTransform()},
        {"projection", [](QPainter&) {}, QTransform(1, 0, 0.001, 0, 1, 0, 0, 0, 1)},
        {"chosen off", [](QPainter&) { qputenv("KINEMORA_PREVIEW_SCENE", "buffer"); }, QTransform()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool drawn = true;
        const QImage image = painted(QOpenGLFramebufferObject::NoAttachment, [&](QPainter& painter) {
            c.prepare(painter);
            drawn = Imaging::drawDrawingListInFramebuffers(painter, entries, QSize(Width + 1, Height + 1), c.toDevice,
                                                           QRectF(0, 0, Width, Height));
        });
        qunsetenv("KINEMORA_PREVIEW_SCENE");
        EXPECT_FALSE(drawn);
        EXPECT_TRUE(image == untouched);
    }
}

} // namespace
