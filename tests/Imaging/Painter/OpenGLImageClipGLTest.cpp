// Turned photos clipped to their turned frames on Qt's OpenGL engine: drawn as the part of the image inside the
// frame, with no stencil, they show what the engine's own clip to the frame shows; a frame turned apart from
// its photo still clips through the stencil.
#include "Imaging/OpenGLContextTestSupport.h"
#include "Imaging/Painter/OpenGLStencilNeed.h"
#include "Imaging/Painter/QPainterGraphicsContext.h"
#include "Imaging/PainterTestSupport.h"
#include "OrbelFoundation/TransformAndClip.h"

#include <QLinearGradient>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace Kinemora::Testing {
namespace {

using Orbel::geometry::AffineTransform;
using Orbel::geometry::Rectangle;
using Orbel::Graphics::BezierPath;
using Orbel::Graphics::TransformAndClip;

class StencilCountingDevice : public QOpenGLPaintDevice, public Orbel::Imaging::OpenGLStencilWatch {
public:
    explicit StencilCountingDevice(QSize size)
        : QOpenGLPaintDevice(size)
    {
    }
    void stencilNeeded() override { ++needs; }
    int needs = 0;
};

AffineTransform turnedAbout(float degrees, float x, float y)
{
    AffineTransform t;
    t.translate(x, y, 0);
    t.rotate(degrees, 0, 0, 1);
    t.translate(-x, -y, 0);
    return t;
}

// A photo without sharp detail, so that sampling it a hair apart changes no pixel by more than a level or two.
QImage smoothPhoto()
{
    QImage photo(80, 60, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient gradient(0, 0, 80, 60);
    gradient.setColorAt(0, QColor(220, 40, 60));
    gradient.setColorAt(0.5, QColor(60, 200, 90));
    gradient.setColorAt(1, QColor(30, 60, 230));
    painter.fillRect(photo.rect(), gradient);
    return photo;
}

// How many pixels differ from the expected ones by more than 2 in some channel.
int pixelsApart(const QImage& actual, const QImage& expected)
{
    int apart = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QColor a = actual.pixelColor(x, y);
            const QColor e = expected.pixelColor(x, y);
            const int most = std::max({std::abs(a.red() - e.red()), std::abs(a.green() - e.green()),
                                       std::abs(a.blue() - e.blue()), std::abs(a.alpha() - e.alpha())});
            apart += most > 2;
        }
    }
    return apart;
}

class OpenGLImageClipTest : public OpenGLContextTest {
protected:
    void TearDown() override { m_context.doneCurrent(); }

    // The pixels of a framebuffer with a stencil buffer after `draw` on an antialiased painter over it, flipped
    // y up as the preview draws, and the stencil needs the device was told of.
    QImage painted(const std::function<void(QPainter&)>& draw, int* needs = nullptr)
    {
        QOpenGLFramebufferObject framebuffer(kWidth, kHeight, QOpenGLFramebufferObject::CombinedDepthStencil);
        if (!framebuffer.bind())
            return QImage();
        m_context.functions()->glClearColor(0, 0, 0, 0);
        m_context.functions()->glClear(GL_COLOR_BUFFER_BIT);
        StencilCountingDevice device(QSize(kWidth, kHeight));
        {
            QPainter painter(&device);
            EXPECT_EQ(painter.paintEngine()->type(), QPaintEngine::OpenGL2);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.translate(0, kHeight);
            painter.scale(1, -1);
            draw(painter);
        }
        if (needs)
            *needs = device.needs;
        return framebuffer.toImage();
    }

    static constexpr int kWidth = 120;
    static constexpr int kHeight = 96;
};

TEST_F(OpenGLImageClipTest, TurnedPhotoInItsTurnedFrameShowsTheEnginesClipWithoutTheStencil)
{
    const QImage photo = smoothPhoto();
    const QRectF whole(0, 0, photo.width(), photo.height());
    // The photo larger than its frame and moved in it, so that the frame cuts it on every side.
    AffineTransform inFrame;
    inFrame.translate(6, 4, 0);
    inFrame.scale(1.3f, 1.3f, 1);
    AffineTransform turnedInFrame = inFrame;
    turnedInFrame.rotate(7, 0, 0, 1);
    const BezierPath frame = BezierPath::fromRectangle(Rectangle(14, 12, 84, 62));
    // The movie's frame: a rectangle on the device, cutting the turned photo's right side.
    const BezierPath movie = BezierPath::fromRectangle(Rectangle(0, 0, 96, 96));
    const struct {
        const char* name;
        float turn;
        AffineTransform photoInFrame;
        bool inMovie;
        bool mirrored;
        int needs;
    } cases[] = {
        {"turned", 12, inFrame, false, false, 0},
        {"turned the other way, inside the movie's frame", -23, inFrame, true, false, 0},
        {"turned and mirrored", 31, inFrame, false, true, 0},
        {"turned apart from its frame", 12, turnedInFrame, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AffineTransform tilt = turnedAbout(c.turn, 60, 48);
        TransformAndClipList list;
        if (c.inMovie)
            list.emplace_back(AffineTransform(), movie);
        list.emplace_back(tilt, frame);
        list.emplace_back(c.photoInFrame);
        int needs = -1;
        const QImage drawn = painted(
            [&](QPainter& painter) {
                Orbel::Imaging::QPainterGraphicsContext graphics(&painter);
                graphics.drawImage(photo, whole, list, c.mirrored);
            },
            &needs);
        // The engine's own clips, as the painter draws them.
        const QImage clipped = painted([&](QPainter& painter) {
            if (c.inMovie)
                painter.setClipPath(getQPainterPath(movie), Qt::IntersectClip);
            painter.setTransform(getQTransform(tilt), true);
            painter.setClipPath(getQPainterPath(frame), Qt::IntersectClip);
            painter.setTransform(getQTransform(c.photoInFrame), true);
            QRectF target = whole;
            if (c.mirrored) {
                const QTransform flipped(1, 0, 0, -1, 0, photo.height());
                target = flipped.mapRect(whole);
                painter.setTransform(flipped, true);
            }
            painter.drawImage(target, photo, target);
        });
        ASSERT_FALSE(clipped.isNull());
        EXPECT_EQ(needs, c.needs);
        // A pixel whose centre lies on the frame's edge may fall either way.
        EXPECT_LE(pixelsApart(drawn, clipped), 2);
        // The photo shows inside its frame and the frame cuts it.
        const QPointF centre = getQTransform(tilt).map(QPointF(56, 43));
        EXPECT_EQ(drawn.pixelColor(int(centre.x()), kHeight - 1 - int(centre.y())).alpha(), 255);
        EXPECT_LT(std::count_if(reinterpret_cast<const QRgb*>(drawn.constBits()),
                                reinterpret_cast<const QRgb*>(drawn.constBits()) + kWidth * kHeight,
                                [](QRgb pixel) { return qAlpha(pixel) > 0; }),
                  84 * 62 + 84 + 62);
    }
}

} // namespace
} // namespace Kinemora::Testing
