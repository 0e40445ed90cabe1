/*
 * Draws textured triangles into a pixel buffer with fixed-function OpenGL and reads the result
 * back as an image. A test calls beginCanvas, then the draw functions, then endCanvas; the first
 * pushes attributes and matrices that the last pops, so the two must be paired. In between, the
 * drawing relies on the identity matrices, depth test and blending that beginCanvas left in the
 * context.
 */
#include "Platform/GL/GLTestSupport.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <QGuiApplication>

namespace Kinemora::Testing {

using Platform::PixelBuffer;

QString expectedGLBackend()
{
    return qEnvironmentVariable("KINEMORA_EXPECTED_GL_BACKEND");
}

void GLTest::SetUp()
{
    // A skip in SetUp also keeps the test body from running.
    if (expectedGLBackend() == "qt" && QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "no X display (DISPLAY is empty)";
}

bool beginCanvas(PixelBuffer& buffer)
{
    if (!buffer.beginDrawing())
        return false;
    // The attribute stack saves the matrix mode but not the matrices, which is why both are pushed
    // separately below.
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT | GL_VIEWPORT_BIT | GL_DEPTH_BUFFER_BIT
                 | GL_POLYGON_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glViewport(0, 0, buffer.width(), buffer.height());
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_BLEND);
    auto blendFuncSeparate = reinterpret_cast<PFNGLBLENDFUNCSEPARATEPROC>(buffer.resolve("glBlendFuncSeparate"));
    EXPECT_NE(blendFuncSeparate, nullptr);
    // Colour is blended by source alpha, but alpha is replaced by the source's: alpha 0.5 drawn
    // over an opaque pixel leaves 0.5.
    if (blendFuncSeparate)
        blendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ZERO);
    return true;
}

namespace {

// Canvas pixels (origin bottom left) to normalised device coordinates.
QPointF deviceOf(const PixelBuffer& buffer, double x, double y)
{
    // In a buffer 64 pixels wide, x = 0 gives -1, 32 gives 0 and 64 gives 1.
    return {x * 2 / buffer.width() - 1, y * 2 / buffer.height() - 1};
}

template <typename Vertices>
void drawTextured(PixelBuffer& buffer, const QImage& image, PixelBuffer::ImageRows rows, Vertices vertices)
{
    const unsigned int texture = buffer.bindTexture(image, rows);
    // A failed assertion returns from this helper alone; the caller carries on with nothing drawn.
    ASSERT_NE(texture, 0u);
    // Rectangle textures are addressed in texels, not in fractions from 0 to 1, so the callers
    // pass coordinates up to the image's width and height.
    glEnable(GL_TEXTURE_RECTANGLE_ARB);
    glBegin(GL_TRIANGLES);
    vertices();
    glEnd();
    glDisable(GL_TEXTURE_RECTANGLE_ARB);
    buffer.deleteTexture(texture);
}

} // namespace

void drawTexturedQuad(PixelBuffer& buffer, const QImage& image, const QRectF& extent, float z,
                      PixelBuffer::ImageRows rows)
{
    // QRectF's top is the smaller y, which is the lower edge here because y points up. p0 is thus
    // the bottom left corner and p1 the top right; the two triangles below share the diagonal
    // between them.
    const QPointF p0 = deviceOf(buffer, extent.left(), extent.top());
    const QPointF p1 = deviceOf(buffer, extent.right(), extent.bottom());
    const float w = image.width();
    const float h = image.height();
    drawTextured(buffer, image, rows, [&] {
        const struct {
            float s, t;
            QPointF p;
        } corners[] = {
            {0, 0, p0}, {w, h, p1}, {0, h, {p0.x(), p1.y()}}, {0, 0, p0}, {w, 0, {p1.x(), p0.y()}}, {w, h, p1},
        };
        for (const auto& c : corners) {
            glTexCoord2f(c.s, c.t);
            glVertex3f(c.p.x(), c.p.y(), z);
        }
    });
}

void drawTexturedMesh(PixelBuffer& buffer, const QImage& image, const std::vector<TexturePoint>& mesh)
{
    drawTextured(buffer, image, PixelBuffer::ImageRows::TopFirst, [&] {
        for (const TexturePoint& point : mesh) {
            glTexCoord2f(point.u * image.width(), point.v * image.height());
            glVertex3f(point.x, point.y, point.z);
        }
    });
}

QImage endCanvas(PixelBuffer& buffer)
{
    // The matrices are popped before the attributes, since glPopAttrib brings back the caller's
    // matrix mode.
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
    // The pixels are read while the buffer is still being drawn to, before endDrawing.
    QImage image = buffer.toImage();
    buffer.endDrawing();
    return image;
}

QImage asymmetricImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 5 + 3 * x) % 256, (x * y + 11) % 256));
    }
    return image;
}

} // namespace Kinemora::Testing
