#include "Imaging/Painter/OpenGLLayerMix.h"

#include "Imaging/Painter/OpenGLRectangleClear.h"
#include "Imaging/Painter/OpenGLRenderer.h"

#include <QByteArray>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLPaintDevice>
#include <QOpenGLShaderProgram>
#include <QPaintEngine>
#include <QRegion>
#include <QTransform>

#include <memory>

namespace Orbel::Imaging {

namespace {

const char* const kLayerMixVertexShader = R"(
attribute highp vec2 corner;
varying highp vec2 texel;
void main()
{
    texel = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Both layers hold premultiplied pixels, as the engine draws them.
const char* const kLayerMixFragmentShader = R"(
uniform sampler2D fromLayer;
uniform sampler2D toLayer;
uniform mediump float weight;
uniform mediump float opacity;
varying highp vec2 texel;
void main()
{
    gl_FragColor = mix(texture2D(fromLayer, texel), texture2D(toLayer, texel), weight) * opacity;
}
)";

constexpr GLuint kLayerMixCornerAttribute = 0;

// A paint device over one framebuffer: the engine binds it whenever it takes the context over.
class LayerMixPaintDevice : public QOpenGLPaintDevice {
public:
    explicit LayerMixPaintDevice(QOpenGLFramebufferObject& framebuffer)
        : QOpenGLPaintDevice(framebuffer.size())
        , m_framebuffer(framebuffer)
    {
    }

    void ensureActiveTarget() override { m_framebuffer.bind(); }

private:
    QOpenGLFramebufferObject& m_framebuffer;
};

// The framebuffers and the mixing program of one context, kept for the next dissolve and deleted with
// the context. Each picture is drawn into `drawn` with as many samples as the device has, so its edges
// are smoothed as the device smooths them; a multisampled drawing is resolved into its layer.
class LayerMixResources : public QObject {
public:
    explicit LayerMixResources(QOpenGLContext* context)
        : QObject(context)
    {
    }

    static LayerMixResources* of(QOpenGLContext* context)
    {
        auto* resources = context->findChild<LayerMixResources*>(QString(), Qt::FindDirectChildrenOnly);
        return resources ? resources : new LayerMixResources(context);
    }

    // Framebuffers of the size and a linked program; false where the context cannot give them.
    bool prepare(const QSize& size, int samples)
    {
        if (!linkProgram())
            return false;
        if (samples > 0 && !QOpenGLFramebufferObject::hasOpenGLFramebufferBlit())
            samples = 0;
        if (samples != m_samples) {
            for (int i = 0; i < 2; ++i) {
                m_drawn[i].reset();
                m_resolved[i].reset();
            }
            m_samples = samples;
        }
        QOpenGLFramebufferObjectFormat drawnFormat;
        drawnFormat.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        drawnFormat.setSamples(samples);
        // A multisampled drawing is resolved before the next picture is drawn: one such framebuffer will do.
        const int drawnCount = samples > 0 ? 1 : 2;
        for (int i = 0; i < drawnCount; ++i) {
            if (!ensureFramebuffer(m_drawn[i], size, drawnFormat))
                return false;
        }
        for (int i = 0; samples > 0 && i < 2; ++i) {
            if (!ensureFramebuffer(m_resolved[i], size, QOpenGLFramebufferObjectFormat()))
                return false;
        }
        return true;
    }

    // The framebuffer picture `index` (0 or 1) is drawn into.
    QOpenGLFramebufferObject& drawn(int index) { return *m_drawn[m_samples > 0 ? 0 : index]; }

    // The texture of picture `index` once drawn, resolved first where the drawing is multisampled.
    GLuint layerTexture(int index)
    {
        if (m_samples == 0)
            return m_drawn[index]->texture();
        QOpenGLFramebufferObject::blitFramebuffer(m_resolved[index].get(), m_drawn[0].get());
        return m_resolved[index]->texture();
    }

    QOpenGLShaderProgram program;

private:
    bool linkProgram()
    {
        if (m_linkTried)
            return program.isLinked();
        m_linkTried = true;
        program.addShaderFromSourceCode(QOpenGLShader::Vertex, kLayerMixVertexShader);
        program.addShaderFromSourceCode(QOpenGLShader::Fragment, kLayerMixFragmentShader);
        program.bindAttributeLocation("corner", int(kLayerMixCornerAttribute));
        return program.link();
    }

    static bool ensureFramebuffer(std::unique_ptr<QOpenGLFramebufferObject>& framebuffer, const QSize& size,
                                  const QOpenGLFramebufferObjectFormat& format)
    {
        if (framebuffer && framebuffer->size() == size)
            return true;
        framebuffer = std::make_unique<QOpenGLFramebufferObject>(size, format);
        if (framebuffer->isValid())
            return true;
        framebuffer.reset();
        return false;
    }

    std::unique_ptr<QOpenGLFramebufferObject> m_drawn[2];
    std::unique_ptr<QOpenGLFramebufferObject> m_resolved[2];
    int m_samples = 0;
    bool m_linkTried = false;
};

// Native painting on the caller's painter, its framebuffer bound again at the end.
class LayerMixNativeScope {
public:
    LayerMixNativeScope(QPainter& painter, QOpenGLFunctions& gl)
        : m_painter(painter)
        , m_gl(gl)
    {
        m_painter.beginNativePainting();
        m_gl.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_target);
    }

    ~LayerMixNativeScope()
    {
        bindTarget();
        m_painter.endNativePainting();
    }

    void bindTarget() { m_gl.glBindFramebuffer(GL_FRAMEBUFFER, GLuint(m_target)); }

private:
    QPainter& m_painter;
    QOpenGLFunctions& m_gl;
    GLint m_target = 0;
};

void drawLayerMixPicture(QOpenGLFramebufferObject& framebuffer, QOpenGLFunctions& gl, const QTransform& transform,
                         QPainter::RenderHints hints, const OpenGLLayerDrawing& drawing)
{
    framebuffer.bind();
    gl.glDisable(GL_SCISSOR_TEST);
    gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.glClearColor(0, 0, 0, 0);
    gl.glClearStencil(0);
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    LayerMixPaintDevice device(framebuffer);
    QPainter painter(&device);
    painter.setRenderHints(hints, true);
    painter.setTransform(transform);
    drawing(painter);
}

void mixLayerMixPictures(QOpenGLShaderProgram& program, const GLuint (&textures)[2], QOpenGLFunctions& gl,
                         const QRect& area, int deviceHeight, float weight, float opacity)
{
    gl.glViewport(area.x(), deviceHeight - area.y() - area.height(), area.width(), area.height());
    gl.glDisable(GL_SCISSOR_TEST);
    gl.glDisable(GL_DEPTH_TEST);
    gl.glDisable(GL_STENCIL_TEST);
    gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.glEnable(GL_BLEND);
    gl.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for (int unit = 0; unit < 2; ++unit) {
        gl.glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        gl.glBindTexture(GL_TEXTURE_2D, textures[unit]);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }

    program.bind();
    program.setUniformValue("fromLayer", 0);
    program.setUniformValue("toLayer", 1);
    program.setUniformValue("weight", weight);
    program.setUniformValue("opacity", opacity);
    static const GLfloat corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
    program.enableAttributeArray(int(kLayerMixCornerAttribute));
    program.setAttributeArray(int(kLayerMixCornerAttribute), GL_FLOAT, corners, 2);
    gl.glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    program.disableAttributeArray(int(kLayerMixCornerAttribute));
    program.release();

    for (int unit = 1; unit >= 0; --unit) {
        gl.glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        gl.glBindTexture(GL_TEXTURE_2D, 0);
    }
}

} // namespace

bool prefersFramebufferDissolves()
{
    const QByteArray chosen = qgetenv("KINEMORA_PREVIEW_DISSOLVE");
    if (chosen == "framebuffers")
        return true;
    if (chosen == "layers")
        return false;
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context && !isSoftwareRasterizer(*context);
}

bool mixLayersInFramebuffers(QPainter& painter, const QRectF& deviceArea, const OpenGLLayerDrawing& from,
                             const OpenGLLayerDrawing& to, float weight)
{
    if (!(weight >= 0 && weight <= 1))
        return false;
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = painter.device();
    if (!engine || engine->type() != QPaintEngine::OpenGL2 || !device || !isUnflippedOpenGLTarget(*device)
        || device->devicePixelRatioF() != 1.0 || painter.hasClipping()
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || context->format().profile() == QSurfaceFormat::CoreProfile)
        return false;
    if (!deviceArea.isValid())
        return false;
    const QRect area = deviceArea.toAlignedRect().intersected(QRect(0, 0, device->width(), device->height()));
    if (area.isEmpty())
        return true;
    // A paint of part of the device clips to that part.
    const QRegion systemClip = engine->systemClip();
    if (!systemClip.isEmpty() && !(QRegion(area) - systemClip).isEmpty())
        return false;

    QOpenGLFunctions* gl = context->functions();
    const QTransform toArea = painter.combinedTransform() * QTransform::fromTranslate(-area.x(), -area.y());
    const QPainter::RenderHints hints = painter.renderHints();
    const float opacity = float(painter.opacity());
    const int deviceHeight = device->height();

    LayerMixNativeScope scope(painter, *gl);
    GLint samples = 0;
    gl->glGetIntegerv(GL_SAMPLES, &samples);
    LayerMixResources* resources = LayerMixResources::of(context);
    if (!resources->prepare(area.size(), samples))
        return false;
    GLuint textures[2] = {0, 0};
    const OpenGLLayerDrawing* drawings[2] = {&from, &to};
    for (int i = 0; i < 2; ++i) {
        drawLayerMixPicture(resources->drawn(i), *gl, toArea, hints, *drawings[i]);
        textures[i] = resources->layerTexture(i);
    }
    scope.bindTarget();
    mixLayerMixPictures(resources->program, textures, *gl, area, deviceHeight, weight, opacity);
    return true;
}

} // namespace Orbel::Imaging
