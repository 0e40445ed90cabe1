// Clips and strokes on Qt's OpenGL engine with their need of the stencil told to a watching device: rectangles
// on the device clip by scissor to the pixels the stencil clip of the same path keeps, any other shape and a
// translucent stroke are noted.
#include "Imaging/OpenGLContextTestSupport.h"
#include "Imaging/Painter/OpenGLStencilNeed.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <functional>
#include <memory>

namespace Kinemora::Testing {
namespace {

// Being the paint device and the watch in one object, it counts the stencilNeeded() calls made for
// the painter open on it. painted() makes a new one for each drawing, so a count never carries
// over from one case to the next.
class CountingStencilDevice : public QOpenGLPaintDevice, public Orbel::Imaging::OpenGLStencilWatch {
public:
    explicit CountingStencilDevice(QSize size)
        : QOpenGLPaintDevice(size)
    {
    }
    void stencilNeeded() override { ++needs; }
    int needs = 0;
};

class OpenGLStencilNeedTest : public OpenGLContextTest {
protected:
    // The framebuffer and the device of painted() are locals and are gone by now, so the context
    // is released only after the OpenGL objects that needed it current.
    void TearDown() override { m_context.doneCurrent(); }

    // The pixels of a framebuffer with a stencil buffer after `draw` on an antialiased painter over it,
    // flipped y up as the preview draws, and the needs the device was told of.
    QImage painted(const std::function<void(QPainter&)>& draw, int* needs = nullptr)
    {
        // The stencil attachment is what lets Qt's engine clip to a path at all; without it the
        // reference drawing would have nothing to hold its clip in.
        QOpenGLFramebufferObject framebuffer(kSide, kSide, QOpenGLFramebufferObject::CombinedDepthStencil);
        // A failed bind returns a null image and leaves `needs` as the caller set it, which is why
        // the callers start it at -1, a count no device can report.
        if (!framebuffer.bind())
            return QImage();
        // The memory of a new framebuffer is undefined, so pixels outside the clip compare equal
        // only after this clear to transparent black.
        m_context.functions()->glClearColor(0, 0, 0, 0);
        m_context.functions()->glClear(GL_COLOR_BUFFER_BIT);
        CountingStencilDevice device(QSize(kSide, kSide));
        {
            // The inner scope ends the painter before the count is read and the pixels are
            // fetched, so everything it had queued has been drawn.
            QPainter painter(&device);
            EXPECT_EQ(painter.paintEngine()->type(), QPaintEngine::OpenGL2);
            painter.setRenderHint(QPainter::Antialiasing, true);
            // Together the two calls map user y to 48 - y: user y = 4 lands at device y = 44.
            painter.translate(0, kSide);
            painter.scale(1, -1);
            draw(painter);
        }
        if (needs)
            *needs = device.needs;
        return framebuffer.toImage();
    }

    static constexpr int kSide = 48;
};

TEST_F(OpenGLStencilNeedTest, RectangleClipsKeepThePixelsOfTheStencilClipWithoutIt)
{
    // The edges fall on and around pixel centres. The third rectangle spans x 0.49 to 47.51, just
    // past the centres 0.5 and 47.5, and y 0.51 to 47.49, just short of them. The fourth spans y
    // 7.6 to 7.9, flipped to 40.1 to 40.4, and so holds no centre.
    const QRectF rectangles[] = {
        {4, 4, 20, 30},       {3.25, 5.75, 20.5, 11.4}, {0.49, 0.51, 47.02, 46.98},
        {-10, 7.6, 100, 0.3}, {12.7, 3.3, 0.2, 30},
    };
    for (const QRectF& rectangle : rectangles) {
        SCOPED_TRACE(QString("%1 %2 %3 %4")
                         .arg(rectangle.x())
                         .arg(rectangle.y())
                         .arg(rectangle.width())
                         .arg(rectangle.height())
                         .toStdString());
        QPainterPath path;
        path.moveTo(rectangle.topLeft());
        path.lineTo(rectangle.topRight());
        path.lineTo(rectangle.bottomRight());
        path.lineTo(rectangle.bottomLeft());
        path.closeSubpath();
        // The fill overhangs the canvas on every side, so the clip alone decides which pixels
        // show.
        const auto fill = [](QPainter& painter) { painter.fillRect(QRectF(-5, -5, 60, 60), QColor(200, 40, 90)); };
        // The reference sets the clip on the painter directly, past the function under test.
        const QImage stencilled = painted([&](QPainter& painter) {
            painter.setClipPath(path, Qt::IntersectClip);
            fill(painter);
        });
        int needs = -1;
        const QImage scissored = painted(
            [&](QPainter& painter) {
                Orbel::Imaging::intersectClipWithPath(painter, path);
                fill(painter);
            },
            &needs);
        ASSERT_FALSE(stencilled.isNull());
        EXPECT_EQ(scissored, stencilled);
        EXPECT_EQ(needs, 0);
    }
}

TEST_F(OpenGLStencilNeedTest, OtherClipsAndTranslucentStrokesAreNoted)
{
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(6, 6, 30, 24));
    const QPainterPath square = [] {
        QPainterPath path;
        path.addRect(QRectF(10, 10, 20, 20));
        return path;
    }();
    const struct {
        const char* name;
        std::function<void(QPainter&)> draw;
        // The count must match exactly: a second notice for one drawing fails as much as a missing
        // one.
        int needs;
    } cases[] = {
        {"ellipse clip", [&](QPainter& painter) { Orbel::Imaging::intersectClipWithPath(painter, ellipse); }, 1},
        {"turned square clip",
         [&](QPainter& painter) {
             // At 20 degrees the square's edges run aslant on the device, where a scissor box
             // cannot follow them.
             painter.rotate(20);
             Orbel::Imaging::intersectClipWithPath(painter, square);
         },
         1},
        {"opaque stroke",
         [&](QPainter& painter) { Orbel::Imaging::strokePathNotingStencil(painter, ellipse, QPen(Qt::green, 3)); }, 0},
        {"translucent stroke",
         [&](QPainter& painter) {
             Orbel::Imaging::strokePathNotingStencil(painter, ellipse, QPen(QColor(0, 255, 0, 128), 3));
         },
         1},
        {"stroke at half opacity",
         [&](QPainter& painter) {
             // The pen is opaque here; the painter's opacity alone makes the stroke translucent,
             // so the pen's colour is not enough to decide by.
             painter.setOpacity(0.5);
             Orbel::Imaging::strokePathNotingStencil(painter, ellipse, QPen(Qt::green, 3));
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int needs = -1;
        const QImage image = painted(
            [&](QPainter& painter) {
                c.draw(painter);
                // A fill under the clip just set makes the engine use it, and must not add a need
                // of its own.
                painter.fillRect(QRectF(0, 0, 20, 20), Qt::blue);
            },
            &needs);
        EXPECT_EQ(needs, c.needs);
    }

    // The clip to the ellipse still clips, through the stencil.
    const QImage clipped = painted([&](QPainter& painter) {
        Orbel::Imaging::intersectClipWithPath(painter, ellipse);
        painter.fillRect(QRectF(0, 0, kSide, kSide), Qt::blue);
    });
    // Pixel (2, 2) has its centre at user (2.5, 45.5), outside the ellipse; pixel (21, 30) has it
    // at (21.5, 17.5), beside the ellipse's centre (21, 18).
    EXPECT_EQ(clipped.pixelColor(2, 2).alpha(), 0);
    EXPECT_EQ(clipped.pixelColor(21, kSide - 18), QColor(Qt::blue));
}

} // namespace
} // namespace Kinemora::Testing
