#include "Imaging/Painter/OpenGLLayerMix.h"

#include "Imaging/Painter/OpenGLColourLayerFramebuffer.h"
#include "Imaging/Painter/OpenGLContextResource.h"
#include "Imaging/Painter/OpenGLImageRectangle.h"
#include "Imaging/Painter/OpenGLNativePaintingScope.h"
#include "Imaging/Painter/OpenGLOpaqueCover.h"
#include "Imaging/Painter/OpenGLRectangleClear.h"
#include "Imaging/Painter/OpenGLRenderer.h"
#include "Imaging/Painter/OpenGLStencilNeed.h"
#include "Imaging/Painter/OpenGLTextureCopyShader.h"

#include <QByteArray>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLPaintDevice>
#include <QOpenGLShaderProgram>
#include <QPaintEngine>
#include <QRegion>
#include <QTransform>

#include <initializer_list>
#include <memory>
#include <optional>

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

// One layer at an opacity (as it is: kTextureCopyFragmentShader). A single texture, times a constant at most,
// is what Mesa's llvmpipe draws through its fast path for targets without depth or stencil; the sum of two
// textures above is not.
const char* const kLayerCopyAtOpacityFragmentShader = R"(
uniform sampler2D picture;
uniform mediump float opacity;
varying highp vec2 texel;
void main()
{
    gl_FragColor = texture2D(picture, texel) * opacity;
}
)";

constexpr GLuint kLayerMixCornerAttribute = 0;

// A program of the corner vertex shader and a fragment shader, linked once when first asked for.
class LayerMixProgram {
public:
    explicit LayerMixProgram(const char* fragmentShader)
        : m_fragment_shader(fragmentShader)
    {
    }

    // The linked program, or null where it cannot be linked.
    QOpenGLShaderProgram* linked()
    {
        if (!m_link_tried) {
            m_link_tried = true;
            m_program.addShaderFromSourceCode(QOpenGLShader::Vertex, kLayerMixVertexShader);
            m_program.addShaderFromSourceCode(QOpenGLShader::Fragment, m_fragment_shader);
            m_program.bindAttributeLocation("corner", int(kLayerMixCornerAttribute));
            m_program.link();
        }
        return m_program.isLinked() ? &m_program : nullptr;
    }

private:
    const char* m_fragment_shader;
    QOpenGLShaderProgram m_program;
    bool m_link_tried = false;
};

// A paint device over one framebuffer: the engine binds it whenever it takes the context over. Drawings that
// need a stencil buffer are told to the caller's device, where it watches for them. A colour layer is
// cleared when the engine first binds it (before its first drawing) or when the picture is done if nothing
// was drawn, but not where an opaque image told of beforehand covers it. A colour layer's first drawing, where
// it is an opaque image offered to it, is kept aside: drawn when the engine binds the layer for a drawing after
// it, or by the mix, which may draw it straight onto the caller's device. Later offered images are drawn
// through our own rectangle.
class LayerMixPaintDevice : public QOpenGLPaintDevice,
                            public OpenGLStencilWatch,
                            public OpenGLCoverWatch,
                            public OpenGLOpaqueImageWatch {
public:
    LayerMixPaintDevice(GLuint framebuffer, const QSize& size, OpenGLStencilWatch* callerWatch, bool colourLayer)
        : QOpenGLPaintDevice(size)
        , m_framebuffer(framebuffer)
        , m_caller_watch(callerWatch)
        , m_colour_layer(colourLayer)
        , m_clear_pending(colourLayer)
    {
    }

    void ensureActiveTarget() override
    {
        QOpenGLContext::currentContext()->functions()->glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        if (m_clear_armed && !m_keeping)
            drawPending();
    }

    // The engine binds the device as it begins and after native painting, before its next drawing: from
    // the next time on, that binding clears.
    void clearWhenNextBound() { m_clear_armed = true; }

    void stencilNeeded() override
    {
        if (m_caller_watch)
            m_caller_watch->stencilNeeded();
    }

    void opaqueCoverAhead(const QRect& devicePixels) override
    {
        if (m_clear_pending && !m_kept)
            m_cover = devicePixels & QRect(QPoint(0, 0), size());
    }

    bool takeOpaqueImage(QPainter& painter, const OpenGLOpaqueImage& image) override
    {
        if (!m_colour_layer || !m_clear_armed || !canDrawOpenGLImageRectangle(image))
            return false;
        if (m_clear_pending && !m_kept) {
            m_kept = image;
            m_cover = image.pixels & QRect(QPoint(0, 0), size());
            // A native-painting pair makes the engine bind the layer again before its next drawing.
            m_keeping = true;
            painter.beginNativePainting();
            painter.endNativePainting();
            m_keeping = false;
            return true;
        }
        opaqueCoverAhead(image.pixels);
        return drawOpenGLImageNatively(painter, image);
    }

    // Whether nothing but a kept image (or nothing at all) was drawn, and the layer not yet cleared.
    bool holdsOnlyKeptImage() const { return m_clear_pending; }
    const std::optional<OpenGLOpaqueImage>& keptImage() const { return m_kept; }

    // Clears the bound framebuffer outside the cover, where it was not yet, and draws the kept image.
    void drawPending()
    {
        clearIfPending();
        if (!m_kept)
            return;
        const OpenGLOpaqueImage kept = *m_kept;
        m_kept.reset();
        drawOpenGLImageRectangle(kept, kept.pixels, size().height());
    }

private:
    void clearIfPending()
    {
        if (!m_clear_pending)
            return;
        m_clear_pending = false;
        QOpenGLFunctions& gl = *QOpenGLContext::currentContext()->functions();
        gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        gl.glClearColor(0, 0, 0, 0);
        if (m_cover.isEmpty()) {
            gl.glDisable(GL_SCISSOR_TEST);
            gl.glClear(GL_COLOR_BUFFER_BIT);
            return;
        }
        gl.glEnable(GL_SCISSOR_TEST);
        for (const QRect& band : QRegion(QRect(QPoint(0, 0), size())) - QRegion(m_cover)) {
            // OpenGL's rows run bottom up.
            gl.glScissor(band.x(), size().height() - band.y() - band.height(), band.width(), band.height());
            gl.glClear(GL_COLOR_BUFFER_BIT);
        }
        gl.glDisable(GL_SCISSOR_TEST);
    }

    GLuint m_framebuffer;
    OpenGLStencilWatch* m_caller_watch;
    bool m_colour_layer;
    bool m_clear_pending;
    bool m_clear_armed = false;
    bool m_keeping = false;
    QRect m_cover;
    std::optional<OpenGLOpaqueImage> m_kept;
};

// The framebuffers and the mixing program of one context, kept for the next dissolve and deleted with
// the context. Each picture is drawn into `drawn` with as many samples as the device has, so its edges
// are smoothed as the device smooths them; a multisampled drawing is resolved into its layer. A device
// without a stencil buffer has its pictures drawn into colour layers without one.
class LayerMixResources : public QObject {
public:
    explicit LayerMixResources(QOpenGLContext* context)
        : QObject(context)
    {
    }

    // Framebuffers of the size and linked programs; false where the context cannot give them.
    bool prepare(const QSize& size, int samples, bool stencil)
    {
        m_colour_only = !stencil && samples == 0;
        if (m_colour_only) {
            if (!copy.linked() || !copyAtOpacity.linked())
                return false;
            for (auto& layer : m_colour) {
                if (!ColourLayerFramebuffer::ensure(layer, size))
                    return false;
            }
            return true;
        }
        if (!mix.linked())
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

    // The framebuffer picture `index` (0 or 1) is drawn into, and its size.
    GLuint drawn(int index) const
    {
        return m_colour_only ? m_colour[index]->handle() : m_drawn[m_samples > 0 ? 0 : index]->handle();
    }
    QSize drawnSize() const { return m_colour_only ? m_colour[0]->size() : m_drawn[0]->size(); }

    // The texture of picture `index` once drawn, resolved first where the drawing is multisampled.
    GLuint layerTexture(int index)
    {
        if (m_colour_only)
            return m_colour[index]->texture();
        if (m_samples == 0)
            return m_drawn[index]->texture();
        QOpenGLFramebufferObject::blitFramebuffer(m_resolved[index].get(), m_drawn[0].get());
        return m_resolved[index]->texture();
    }

    // Whether the pictures are drawn into colour layers without depth or stencil.
    bool colourOnly() const { return m_colour_only; }

    LayerMixProgram mix{kLayerMixFragmentShader};
    LayerMixProgram copy{kTextureCopyFragmentShader};
    LayerMixProgram copyAtOpacity{kLayerCopyAtOpacityFragmentShader};

private:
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
    std::unique_ptr<ColourLayerFramebuffer> m_colour[2];
    bool m_colour_only = false;
    int m_samples = 0;
};

// A colour layer is cleared by its device as it is first drawn on; any other framebuffer before. The device is
// handed back with the picture done, a colour layer's clear and kept image perhaps still pending.
std::unique_ptr<LayerMixPaintDevice> drawLayerMixPicture(GLuint framebuffer, const QSize& size, bool colourOnly,
                                                         OpenGLStencilWatch* callerWatch, QOpenGLFunctions& gl,
                                                         const QTransform& transform, QPainter::RenderHints hints,
                                                         const OpenGLLayerDrawing& drawing)
{
    gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (!colourOnly) {
        gl.glDisable(GL_SCISSOR_TEST);
        gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        gl.glClearColor(0, 0, 0, 0);
        gl.glClearStencil(0);
        gl.glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    auto device = std::make_unique<LayerMixPaintDevice>(framebuffer, size, callerWatch, colourOnly);
    QPainter painter(device.get());
    painter.setRenderHints(hints, true);
    painter.setTransform(transform);
    // The engine binds its target again before the first drawing.
    painter.beginNativePainting();
    painter.endNativePainting();
    device->clearWhenNextBound();
    drawing(painter);
    return device;
}

// The mix of two pictures that are each one opaque image at most, drawn straight onto the bound framebuffer:
// where both show, `from` replaces the device's pixels and `to` is blended in at the weight; where one shows,
// it is blended in at its own weight.
void mixKeptImages(const OpenGLOpaqueImage* from, const OpenGLOpaqueImage* to, int deviceHeight, float weight)
{
    const QRect fromPixels = from ? from->pixels : QRect();
    const QRect toPixels = to ? to->pixels : QRect();
    if (from) {
        drawOpenGLImageRectangle(*from, fromPixels & toPixels, deviceHeight);
        for (const QRect& band : QRegion(fromPixels) - QRegion(toPixels))
            drawOpenGLImageRectangle(*from, band, deviceHeight, 1 - weight);
    }
    if (to)
        drawOpenGLImageRectangle(*to, toPixels, deviceHeight, weight);
}

// A colour layer's kept image in the caller's device pixels, inside the area the layer stands for.
std::optional<OpenGLOpaqueImage> keptImageOnDevice(const LayerMixPaintDevice& device, const QRect& area)
{
    std::optional<OpenGLOpaqueImage> kept = device.keptImage();
    if (kept) {
        kept->toDevice *= QTransform::fromTranslate(area.x(), area.y());
        kept->pixels = kept->pixels.translated(area.topLeft()) & area;
    }
    return kept;
}

// The state of every pass over layers: the viewport and blending are set by each pass.
void prepareLayerMixPass(QOpenGLFunctions& gl)
{
    gl.glDisable(GL_SCISSOR_TEST);
    gl.glDisable(GL_DEPTH_TEST);
    gl.glDisable(GL_STENCIL_TEST);
    gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.glEnable(GL_BLEND);
}

// Draws the viewport's rectangle with the bound program, the textures on units 0 and up, sampled nearest.
void drawLayerMixRectangle(QOpenGLShaderProgram& program, const std::initializer_list<GLuint>& textures,
                           QOpenGLFunctions& gl)
{
    GLenum unit = GL_TEXTURE0;
    for (const GLuint texture : textures) {
        gl.glActiveTexture(unit++);
        gl.glBindTexture(GL_TEXTURE_2D, texture);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    // Two triangles of a list, which llvmpipe takes for a rectangle; it draws a strip's triangles one by one.
    static const GLfloat corners[] = {-1, -1, 1, -1, -1, 1, -1, 1, 1, -1, 1, 1};
    gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
    program.enableAttributeArray(int(kLayerMixCornerAttribute));
    program.setAttributeArray(int(kLayerMixCornerAttribute), GL_FLOAT, corners, 2);
    gl.glDrawArrays(GL_TRIANGLES, 0, 6);
    program.disableAttributeArray(int(kLayerMixCornerAttribute));
    program.release();
    while (unit-- > GL_TEXTURE0) {
        gl.glActiveTexture(unit);
        gl.glBindTexture(GL_TEXTURE_2D, 0);
    }
}

void setLayerMixViewport(QOpenGLFunctions& gl, const QRect& area, int deviceHeight)
{
    gl.glViewport(area.x(), deviceHeight - area.y() - area.height(), area.width(), area.height());
}

// Both pictures mixed in one pass and placed over the device.
void mixLayerMixPictures(QOpenGLShaderProgram& program, const GLuint (&textures)[2], QOpenGLFunctions& gl,
                         const QRect& area, int deviceHeight, float weight, float opacity)
{
    prepareLayerMixPass(gl);
    setLayerMixViewport(gl, area, deviceHeight);
    gl.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program.bind();
    program.setUniformValue("fromLayer", 0);
    program.setUniformValue("toLayer", 1);
    program.setUniformValue("weight", weight);
    program.setUniformValue("opacity", opacity);
    drawLayerMixRectangle(program, {textures[0], textures[1]}, gl);
}

// The mix of two colour layers in two passes of one texture each, both on llvmpipe's fast path: `from`'s
// layer blended into `to`'s at the constant weights (blend colour), then that layer placed over the device.
void mixColourLayers(LayerMixResources& resources, const GLuint (&textures)[2], GLuint toFramebuffer,
                     OpenGLNativePaintingScope& scope, QOpenGLFunctions& gl, const QRect& area, int deviceHeight,
                     float weight, float opacity)
{
    prepareLayerMixPass(gl);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, toFramebuffer);
    gl.glViewport(0, 0, area.width(), area.height());
    const float fromWeight = 1 - weight;
    gl.glBlendColor(fromWeight, fromWeight, fromWeight, fromWeight);
    gl.glBlendFunc(GL_CONSTANT_COLOR, GL_ONE_MINUS_CONSTANT_COLOR);
    QOpenGLShaderProgram& copy = *resources.copy.linked();
    copy.bind();
    copy.setUniformValue("picture", 0);
    drawLayerMixRectangle(copy, {textures[0]}, gl);

    scope.bindTarget();
    setLayerMixViewport(gl, area, deviceHeight);
    gl.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // An opacity of 1 keeps the plain copy, which llvmpipe draws as a blit.
    QOpenGLShaderProgram& place = opacity < 1 ? *resources.copyAtOpacity.linked() : copy;
    place.bind();
    place.setUniformValue("picture", 0);
    if (opacity < 1)
        place.setUniformValue("opacity", opacity);
    drawLayerMixRectangle(place, {textures[1]}, gl);
}

} // namespace

namespace {

// The way KINEMORA_PREVIEW_DISSOLVE chooses, if it does: framebuffers (1), layers (0), else -1.
int chosenDissolve()
{
    const QByteArray chosen = qgetenv("KINEMORA_PREVIEW_DISSOLVE");
    if (chosen == "framebuffers")
        return 1;
    if (chosen == "layers")
        return 0;
    return -1;
}

} // namespace

bool prefersFramebufferDissolves()
{
    if (chosenDissolve() >= 0)
        return chosenDissolve() == 1;
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context && !isSoftwareRasterizer(*context);
}

bool prefersFramebufferDissolves(QPainter& painter)
{
    if (chosenDissolve() >= 0)
        return chosenDissolve() == 1;
    return prefersFramebufferDissolves() || dynamic_cast<OpenGLStencilWatch*>(painter.device());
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

    auto* callerWatch = dynamic_cast<OpenGLStencilWatch*>(painter.device());
    OpenGLNativePaintingScope scope(painter, *gl);
    GLint samples = 0;
    gl->glGetIntegerv(GL_SAMPLES, &samples);
    GLint stencilBits = 0;
    gl->glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    LayerMixResources* resources = resourceOfContext<LayerMixResources>(*context);
    if (!resources->prepare(area.size(), samples, stencilBits > 0))
        return false;
    GLuint textures[2] = {0, 0};
    std::unique_ptr<LayerMixPaintDevice> devices[2];
    const OpenGLLayerDrawing* drawings[2] = {&from, &to};
    for (int i = 0; i < 2; ++i) {
        devices[i] = drawLayerMixPicture(resources->drawn(i), resources->drawnSize(), resources->colourOnly(),
                                         callerWatch, *gl, toArea, hints, *drawings[i]);
        if (!resources->colourOnly())
            textures[i] = resources->layerTexture(i);
    }
    if (resources->colourOnly()) {
        // Pictures of one opaque image each need no layers: they are mixed straight onto the device.
        if (opacity == 1 && devices[0]->holdsOnlyKeptImage() && devices[1]->holdsOnlyKeptImage()) {
            const std::optional<OpenGLOpaqueImage> kept[2] = {keptImageOnDevice(*devices[0], area),
                                                              keptImageOnDevice(*devices[1], area)};
            scope.bindTarget();
            mixKeptImages(kept[0] ? &*kept[0] : nullptr, kept[1] ? &*kept[1] : nullptr, deviceHeight, weight);
            return true;
        }
        for (int i = 0; i < 2; ++i) {
            gl->glBindFramebuffer(GL_FRAMEBUFFER, resources->drawn(i));
            devices[i]->drawPending();
            textures[i] = resources->layerTexture(i);
        }
        mixColourLayers(*resources, textures, resources->drawn(1), scope, *gl, area, deviceHeight, weight, opacity);
        return true;
    }
    scope.bindTarget();
    mixLayerMixPictures(*resources->mix.linked(), textures, *gl, area, deviceHeight, weight, opacity);
    return true;
}

} // namespace Orbel::Imaging
