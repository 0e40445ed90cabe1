// The capability check, its test seam, invalid buffers, and the context current around a drawing with the
// window it paints.
#include "Platform/GL/PixelBufferSupport.h"
#include "Platform/GL/GLTestSupport.h"
#include "Platform/GL/PixelBuffer.h"
#include "Support/PixelAssertions.h"
#include "Support/WaitUntil.h"

#include <EGL/egl.h>
#include <GL/gl.h>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QScreen>
#include <QWindow>

#include <thread>

namespace Kinemora::Testing {
namespace {

using namespace Platform;

class PixelBufferSupportTest : public GLTest {};

TEST_F(PixelBufferSupportTest, BackendSuitsTheEnvironment)
{
    EXPECT_TRUE(hasPixelBuffers());
    const QString expected = expectedGLBackend();
    // An empty expectation leaves the backend open; the names are compared only where the
    // environment gives one.
    if (!expected.isEmpty()) {
        EXPECT_EQ(pixelBufferBackendName(pixelBufferBackend()), expected.toStdString());
    }
    EXPECT_EQ(PixelBuffer(8, 8).backend(), pixelBufferBackend());
}

// Sets the seam for the lifetime of the object.
class NoOpenGL {
public:
    NoOpenGL() { setPixelBuffersUnavailableForTesting(true); }
    // Sets the seam to false rather than to an earlier value, so two of these must not overlap:
    // the end of the inner one would lift the outer one's effect too.
    ~NoOpenGL() { setPixelBuffersUnavailableForTesting(false); }
};

// Takes an invalid buffer through its calls in the order of a real drawing; each must fail by its
// return value, since callers get no other sign.
void expectInvalidBufferDrawsNothing(PixelBuffer& buffer)
{
    EXPECT_FALSE(buffer.isValid());
    EXPECT_EQ(buffer.backend(), PixelBufferBackend::None);
    // The temporary is gone at the end of this statement, so the explicit beginDrawing below
    // starts from a buffer with no drawing object on it.
    EXPECT_FALSE(PixelBufferDrawing(buffer).isActive());
    EXPECT_FALSE(buffer.beginDrawing());
    EXPECT_FALSE(buffer.isDrawing());
    EXPECT_EQ(buffer.bindTexture(solidImage(4, 4, Qt::red)), 0u);
    EXPECT_EQ(buffer.resolve("glBlendFuncSeparate"), nullptr);
    EXPECT_TRUE(buffer.toImage().isNull());
    // Ends a drawing that never began; the test asks only that this returns.
    buffer.endDrawing();
}

TEST_F(PixelBufferSupportTest, SeamMakesTheCheckFalseAndBuffersInvalid)
{
    {
        // Declared before the buffer, so the buffer is also destroyed while the seam is set. The
        // check after the block shows that the false answer does not outlast the seam.
        NoOpenGL noOpenGL;
        EXPECT_FALSE(hasPixelBuffers());
        EXPECT_EQ(pixelBufferBackend(), PixelBufferBackend::None);
        PixelBuffer buffer(16, 16);
        expectInvalidBufferDrawsNothing(buffer);
    }
    EXPECT_TRUE(hasPixelBuffers());
}

TEST_F(PixelBufferSupportTest, UnusableSizesMakeInvalidBuffers)
{
    // Zero width, zero height, a negative side and one of 1,048,576 pixels. The last is only 4
    // high, so its width is what makes it unusable.
    const struct {
        int width, height;
    } sizes[] = {{0, 10}, {10, 0}, {-3, 5}, {1 << 20, 4}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        PixelBuffer buffer(size.width, size.height);
        expectInvalidBufferDrawsNothing(buffer);
    }
}

TEST_F(PixelBufferSupportTest, DrawingInAnotherBufferReturnsToTheOuterOne)
{
    PixelBuffer outer(40, 20);
    PixelBuffer inner(10, 10);
    ASSERT_TRUE(beginCanvas(outer));
    // Red fills columns 0 to 19 before the inner drawing and blue fills 20 to 39 after it, so the
    // probes at 5 and 35 show that the earlier pixels survived and the later ones landed in the
    // same buffer.
    drawTexturedQuad(outer, solidImage(20, 20, Qt::red), QRectF(0, 0, 20, 20));

    ASSERT_TRUE(beginCanvas(inner));
    drawTexturedQuad(inner, solidImage(10, 10, Qt::green), QRectF(0, 0, 10, 10));
    EXPECT_TRUE(pixelNear(endCanvas(inner), 5, 5, Qt::green, 0));

    // The outer buffer's context and framebuffer are current again without another beginDrawing.
    drawTexturedQuad(outer, solidImage(20, 20, Qt::blue), QRectF(20, 0, 20, 20));
    const QImage image = endCanvas(outer);
    EXPECT_TRUE(pixelNear(image, 5, 10, Qt::red, 0));
    EXPECT_TRUE(pixelNear(image, 35, 10, Qt::blue, 0));
}

// eglGetCurrentContext answers for the API bound on the calling thread, so desktop OpenGL is bound
// for the question and the earlier API put back afterwards.
bool eglContextCurrent()
{
    const EGLenum api = eglQueryAPI();
    eglBindAPI(EGL_OPENGL_API);
    const bool current = eglGetCurrentContext() != EGL_NO_CONTEXT;
    eglBindAPI(api);
    return current;
}

TEST_F(PixelBufferSupportTest, NoContextIsCurrentAfterDrawingWhenNoneWasBefore)
{
    // With a context already current here, the checks after the drawing would say nothing about
    // what the drawing left behind.
    ASSERT_EQ(QOpenGLContext::currentContext(), nullptr);
    PixelBuffer buffer(8, 8);
    ASSERT_TRUE(beginCanvas(buffer));
    endCanvas(buffer);
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
    // QOpenGLContext knows only the contexts made current through Qt, so a leftover EGL context
    // has to be looked for through EGL itself.
    if (buffer.backend() == PixelBufferBackend::Egl) {
        EXPECT_FALSE(eglContextCurrent());
    }
}

TEST_F(PixelBufferSupportTest, QtContextCurrentBeforeIsCurrentAfter)
{
    if (pixelBufferBackend() != PixelBufferBackend::Qt)
        GTEST_SKIP() << "the Qt platform has no OpenGL here";
    QOpenGLContext context;
    ASSERT_TRUE(context.create());
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    ASSERT_TRUE(context.makeCurrent(&surface));
    // The viewport is state of the context, so these odd numbers serve as a mark: reading them
    // back shows that OpenGL calls reach this context again and that the buffer's drawing did not
    // alter it.
    glViewport(3, 4, 5, 6);

    PixelBuffer buffer(8, 8);
    ASSERT_TRUE(beginCanvas(buffer));
    EXPECT_NE(QOpenGLContext::currentContext(), &context);
    endCanvas(buffer);
    EXPECT_EQ(QOpenGLContext::currentContext(), &context);
    EXPECT_EQ(context.surface(), &surface);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(std::vector<GLint>(viewport, viewport + 4), (std::vector<GLint>{3, 4, 5, 6}));
    context.doneCurrent();
}

TEST_F(PixelBufferSupportTest, AnotherThreadDrawsWithEglAndNeverAbortsWithQt)
{
    PixelBuffer buffer(12, 12);
    ASSERT_TRUE(buffer.isValid());
    bool began = false;
    QImage image;
    // The thread only records its results; they are checked after join, which also makes it safe
    // to read them here.
    std::thread other([&] {
        began = beginCanvas(buffer);
        if (began) {
            drawTexturedQuad(buffer, solidImage(11, 11, Qt::magenta), QRectF(0, 0, 11, 11));
            image = endCanvas(buffer);
        }
    });
    other.join();

    // Qt's contexts belong to the application's thread; EGL's can be current on any one thread.
    EXPECT_EQ(began, buffer.backend() == PixelBufferBackend::Egl);
    if (began) {
        EXPECT_TRUE(pixelNear(image, 5, 6, Qt::magenta, 0));
    }
    // Still usable on this thread afterwards.
    ASSERT_TRUE(beginCanvas(buffer));
    drawTexturedQuad(buffer, solidImage(11, 11, Qt::cyan), QRectF(0, 0, 11, 11));
    EXPECT_TRUE(pixelNear(endCanvas(buffer), 5, 6, Qt::cyan, 0));
}

// Draws a drawing list's worth into a pixel buffer in the middle of its own painting.
class WidgetDrawingInPaint : public QOpenGLWidget {
public:
    bool painted = false;
    bool ownContextCurrentAfter = false;
    QImage drawn;

protected:
    void paintGL() override
    {
        // The whole framebuffer turns green first; the red square after the buffer's drawing then
        // covers only its lower left, so both colours in the grabbed frame show that painting
        // began and went on in the same place.
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        PixelBuffer buffer(16, 16);
        if (beginCanvas(buffer)) {
            drawTexturedQuad(buffer, solidImage(15, 15, Qt::blue), QRectF(0, 0, 15, 15));
            drawn = endCanvas(buffer);
        }
        ownContextCurrentAfter = QOpenGLContext::currentContext() == context();
        // Painting goes on into the widget's own framebuffer.
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, 10, 10);
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        // Set last, so a test that waits for it finds the other fields filled in.
        painted = true;
    }
};

TEST_F(PixelBufferSupportTest, WidgetPaintContinuesAfterDrawingInAPixelBuffer)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "OpenGL widgets need the X platform";
    WidgetDrawingInPaint widget;
    widget.resize(40, 30);
    widget.show();
    ASSERT_TRUE(waitUntil([&] { return widget.painted; }));
    // grabFramebuffer renders the widget again, so the fields checked below can come from a second
    // paint, which must pass just as the first.
    const QImage frame = widget.grabFramebuffer();

    EXPECT_TRUE(widget.ownContextCurrentAfter);
    EXPECT_TRUE(pixelNear(widget.drawn, 7, 8, Qt::blue, 0));
    ASSERT_EQ(frame.size(), QSize(40, 30) * widget.devicePixelRatio());
    // Image rows count from the top and the scissor box from the bottom: in a frame 30 high, row
    // 27 is OpenGL's row 2, inside the 10 x 10 red square.
    EXPECT_TRUE(pixelNear(frame, 2, frame.height() - 3, Qt::red, 0));
    EXPECT_TRUE(pixelNear(frame, 30, 5, Qt::green, 0));
}

// The window's pixels as the X screen shows them.
QImage screenOfWindow(const QWindow& window)
{
    // Grabs from the screen rather than reading the context's framebuffer, which would give the
    // back buffer's pixels whether or not they were shown. RGB32 leaves the window's alpha out of
    // the comparisons.
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// A window's frame painted half, a pixel buffer drawn in the middle (a 3-D drawing list in the preview's
// paint): the screen goes on showing the last finished frame until the new one is swapped in. Mesa's
// software rasterizer would show the half frame when the window's context is let go for the buffer's.
TEST_F(PixelBufferSupportTest, AWindowShowsNoHalfPaintedFrameWhileAPixelBufferDraws)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "a window on the X screen";
    QSurfaceFormat format;
    // Two buffers are what the test rests on: the half frame stays in the back one while the
    // screen shows the front one.
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setAlphaBufferSize(8);
    format.setSamples(4);
    QWindow window;
    window.setSurfaceType(QSurface::OpenGLSurface);
    window.setFormat(format);
    window.resize(64, 48);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.isExposed(); }));
    QOpenGLContext context;
    context.setFormat(format);
    ASSERT_TRUE(context.create());
    const QColor finished(200, 20, 20), half(128, 128, 128);
    const auto clearTo = [](const QColor& colour) {
        glClearColor(float(colour.redF()), float(colour.greenF()), float(colour.blueF()), 1);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    ASSERT_TRUE(context.makeCurrent(&window));
    clearTo(finished);
    context.swapBuffers(&window);
    // A swap reaches the X screen some time after the call returns, so the screen is polled until
    // the finished colour is there.
    ASSERT_TRUE(waitUntil([&] { return pixelNear(screenOfWindow(window), 32, 24, finished); }));

    ASSERT_TRUE(context.makeCurrent(&window));
    clearTo(half);
    {
        // The block ends the buffer's life before the checks, so its destruction too must leave
        // the window's context current.
        PixelBuffer buffer(16, 16);
        ASSERT_TRUE(beginCanvas(buffer));
        drawTexturedQuad(buffer, solidImage(15, 15, Qt::blue), QRectF(0, 0, 15, 15));
        EXPECT_TRUE(pixelNear(endCanvas(buffer), 7, 8, Qt::blue, 0));
    }
    ASSERT_EQ(QOpenGLContext::currentContext(), &context);
    // Nothing has been swapped since the grey clear, so grey here could only have come from
    // letting the window's context go.
    EXPECT_TRUE(pixelNear(screenOfWindow(window), 32, 24, finished)) << "the half-painted frame reached the screen";

    // The window's own framebuffer is bound again: the frame goes on there and shows when swapped.
    glEnable(GL_SCISSOR_TEST);
    // Limits the next clear to the lower left corner. The middle at (32, 24) keeps the grey
    // painted before the buffer's drawing, so seeing it after the swap proves that the half frame
    // was not lost.
    glScissor(0, 0, 8, 8);
    clearTo(Qt::green);
    glDisable(GL_SCISSOR_TEST);
    context.swapBuffers(&window);
    ASSERT_TRUE(waitUntil([&] { return pixelNear(screenOfWindow(window), 32, 24, half); }));
    const QImage shown = screenOfWindow(window);
    EXPECT_TRUE(pixelNear(shown, 2, shown.height() - 3, Qt::green));
    context.doneCurrent();
}

} // namespace
} // namespace Kinemora::Testing
