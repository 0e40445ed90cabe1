/*
 * Draws an image onto the bound framebuffer as one textured quad whose reach is set by the scissor
 * rectangle. The shader program and the texture size limit are held once for each context, and the
 * check for drawability reads both before any GL state is touched. The draw call then sets
 * viewport, scissor and blending, binds the kept texture and works out texture coordinates by
 * carrying the quad back through the image's transform. The painter variant wraps the same call in
 * native painting.
 */
#include "Imaging/Painter/OpenGLImageRectangle.h"

#include "Imaging/Painter/OpenGLContextResource.h"
#include "Imaging/Painter/OpenGLImageTextures.h"
#include "Imaging/Painter/OpenGLTextureCopyShader.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QPaintDevice>
#include <QPainter>

namespace Orbel::Imaging {

namespace {

constexpr GLuint kImageRectangleCornerAttribute = 0;
constexpr GLuint kImageRectangleSourceAttribute = 1;

// The program and the largest texture side of one context, deleted with it.
class ImageRectangleResources : public QObject {
public:
    // Needs the context current, since it queries a limit and compiles shaders. Being the
    // context's child ties its lifetime to it.
    explicit ImageRectangleResources(QOpenGLContext* context)
        : QObject(context)
    {
        context->functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_largest_side);
        m_program.addShaderFromSourceCode(QOpenGLShader::Vertex, kTexturedCornerVertexShader);
        m_program.addShaderFromSourceCode(QOpenGLShader::Fragment, kTextureCopyFragmentShader);
        // Attribute locations take effect at linking, so they are bound before it.
        m_program.bindAttributeLocation("corner", int(kImageRectangleCornerAttribute));
        m_program.bindAttributeLocation("sourceCorner", int(kImageRectangleSourceAttribute));
        m_program.link();
    }

    // The linked program, or null where it cannot be linked.
    QOpenGLShaderProgram* program() { return m_program.isLinked() ? &m_program : nullptr; }
    bool fits(const QSize& size) const { return size.width() <= m_largest_side && size.height() <= m_largest_side; }

private:
    QOpenGLShaderProgram m_program;
    GLint m_largest_side = 0;
};

} // namespace

bool canDrawOpenGLImageRectangle(const OpenGLOpaqueImage& image)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    // The corners are handed over from client memory, which a core profile does not accept.
    if (!context || context->format().profile() == QSurfaceFormat::CoreProfile)
        return false;
    ImageRectangleResources& resources = *resourceOfContext<ImageRectangleResources>(*context);
    return resources.program() && resources.fits(image.image.size());
}

bool drawOpenGLImageRectangle(const OpenGLOpaqueImage& image, const QRect& scissor, int deviceHeight, float weight)
{
    if (!canDrawOpenGLImageRectangle(image))
        return false;
    const QRect drawn = scissor & image.pixels;
    // Nothing to draw counts as success, so the caller does not fall back to another way of
    // drawing. The negated comparison also catches a weight that is not a number.
    if (drawn.isEmpty() || !(weight > 0))
        return true;
    QOpenGLContext& context = *QOpenGLContext::currentContext();
    QOpenGLFunctions& gl = *context.functions();
    QOpenGLShaderProgram& program = *resourceOfContext<ImageRectangleResources>(context)->program();

    // The rectangle reaches a pixel past the drawn ones, which the scissor alone bounds.
    const QRect quad = drawn.adjusted(-1, -1, 1, 1);
    // GL counts rows from the bottom. On a device 100 rows high, drawn pixels from row 10 and 20
    // high give a quad from row 9 and 22 high: the viewport starts at 100 - 9 - 22 = 69 and the
    // scissor at 100 - 10 - 20 = 70.
    gl.glViewport(quad.x(), deviceHeight - quad.y() - quad.height(), quad.width(), quad.height());
    gl.glEnable(GL_SCISSOR_TEST);
    gl.glScissor(drawn.x(), deviceHeight - drawn.y() - drawn.height(), drawn.width(), drawn.height());
    gl.glDisable(GL_DEPTH_TEST);
    gl.glDisable(GL_STENCIL_TEST);
    gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (weight < 1) {
        gl.glEnable(GL_BLEND);
        // The constant carries the weight in its alpha as well, so colour and alpha blend alike:
        // at 0.25 a pixel becomes a quarter image and three quarters framebuffer.
        gl.glBlendColor(weight, weight, weight, weight);
        gl.glBlendFunc(GL_CONSTANT_COLOR, GL_ONE_MINUS_CONSTANT_COLOR);
    } else {
        gl.glDisable(GL_BLEND);
    }

    gl.glActiveTexture(GL_TEXTURE0);
    if (!bindOpenGLImageTexture(context, image.image)) {
        // Scissoring and blending are switched off here just as at the normal end, so a refused
        // image leaves neither on.
        gl.glDisable(GL_SCISSOR_TEST);
        gl.glDisable(GL_BLEND);
        return false;
    }
    // Set at every draw because the texture outlives it and the same image may come back with
    // another smoothness. The minifying filter must not be a mipmap one, as only level 0 is
    // uploaded.
    const GLint filter = image.smooth ? GL_LINEAR : GL_NEAREST;
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // The quad samples slightly outside the image; clamping repeats the edge there, where wrapping
    // would blend in the opposite side.
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // The quad's corners carried back into the image, as texture coordinates.
    const QTransform toImage = image.toDevice.inverted();
    const QSizeF size = image.image.size();
    const auto source = [&](int x, int y) {
        const QPointF point = toImage.map(QPointF(x, y));
        return QPointF(point.x() / size.width(), point.y() / size.height());
    };
    const QPointF topLeft = source(quad.left(), quad.top());
    // Left plus width is the outer edge; QRect's own right() would be one pixel short.
    const QPointF bottomRight = source(quad.left() + quad.width(), quad.top() + quad.height());
    // Two triangles of a list, which llvmpipe takes for a rectangle; it draws a fan's or a strip's one by one.
    // Corners in the viewport's terms run bottom up: (-1, -1) is the quad's bottom left.
    static const GLfloat corners[] = {-1, -1, 1, -1, -1, 1, -1, 1, 1, -1, 1, 1};
    const auto left = GLfloat(topLeft.x());
    const auto right = GLfloat(bottomRight.x());
    const auto top = GLfloat(topLeft.y());
    const auto bottom = GLfloat(bottomRight.y());
    // In the same vertex order as the corners. The image's first row is uploaded at coordinate 0,
    // so the top of the quad takes the smaller value unless the transform mirrors it.
    const GLfloat sources[] = {left, bottom, right, bottom, left, top, left, top, right, bottom, right, top};

    program.bind();
    program.setUniformValue("picture", 0);
    // With a buffer bound, the array pointers below would be read as offsets into it.
    gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
    program.enableAttributeArray(int(kImageRectangleCornerAttribute));
    program.enableAttributeArray(int(kImageRectangleSourceAttribute));
    program.setAttributeArray(int(kImageRectangleCornerAttribute), GL_FLOAT, corners, 2);
    program.setAttributeArray(int(kImageRectangleSourceAttribute), GL_FLOAT, sources, 2);
    gl.glDrawArrays(GL_TRIANGLES, 0, 6);
    program.disableAttributeArray(int(kImageRectangleCornerAttribute));
    program.disableAttributeArray(int(kImageRectangleSourceAttribute));
    program.release();
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    gl.glDisable(GL_SCISSOR_TEST);
    gl.glDisable(GL_BLEND);
    return true;
}

bool drawOpenGLImageNatively(QPainter& painter, const OpenGLOpaqueImage& image)
{
    // Checked before native painting begins, so a refusal costs the painter no flush or state
    // reset.
    if (!canDrawOpenGLImageRectangle(image))
        return false;
    painter.beginNativePainting();
    // The result is kept until native painting has ended, which must happen on failure too.
    const bool drawn = drawOpenGLImageRectangle(image, image.pixels, painter.device()->height());
    painter.endNativePainting();
    return drawn;
}

} // namespace Orbel::Imaging
