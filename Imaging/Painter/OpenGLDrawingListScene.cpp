#include "Imaging/Painter/OpenGLDrawingListScene.h"

#include "Imaging/Models/DrawingListDrawing.h"
#include "Imaging/Models/DrawingListEntry.h"
#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Painter/OpenGLColourLayerFramebuffer.h"
#include "Imaging/Painter/OpenGLContextResource.h"
#include "Imaging/Painter/OpenGLImageRectangle.h"
#include "Imaging/Painter/OpenGLNativePaintingScope.h"
#include "Imaging/Painter/OpenGLOpaqueImage.h"
#include "Imaging/Painter/OpenGLRectangleClear.h"
#include "Imaging/Painter/OpenGLStencilNeed.h"
#include "Imaging/Painter/OpenGLTextureCopyShader.h"
#include "Imaging/Painter/QPainterGraphicsContext.h"
#include "OrbelFoundation/AffineTransform.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLPaintDevice>
#include <QOpenGLShaderProgram>
#include <QPaintEngine>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QTransform>

#include <cmath>
#include <memory>
#include <vector>

namespace Orbel::Imaging {

namespace {

// A framebuffer an entry's model is drawn into, and the 2-D texture that holds its pixels.
struct SceneEntryTarget {
    GLuint framebuffer = 0;
    GLuint texture = 0;
};

// The scene's blending replaces alpha and blends colour, as the pixel buffer's does: where a transparent texel
// of a nearer entry lies over a farther one, the colour stays with no alpha. Held within its alpha, as the
// pixel buffer's read-back holds it, each pixel is premultiplied; at an opacity all four channels scale.
const char* const kPlacementFragmentShader = R"(
uniform sampler2D picture;
uniform mediump float opacity;
varying highp vec2 texel;
void main()
{
    mediump vec4 colour = texture2D(picture, texel);
    gl_FragColor = vec4(min(colour.rgb, vec3(colour.a)), colour.a) * opacity;
}
)";

constexpr GLuint kPlacementCornerAttribute = 0;
constexpr GLuint kPlacementTexelAttribute = 1;

// The entries' framebuffers, the scene's and the placing programs of one context, kept for the next scene and
// deleted with it. An
// entry's framebuffer has a depth and stencil buffer where the caller's device has a stencil, else it is a
// colour layer that llvmpipe fills through its fast path.
class DrawingListSceneResources : public QObject {
public:
    explicit DrawingListSceneResources(QOpenGLContext* context)
        : QObject(context)
    {
    }

    // The framebuffer of entry `index`, of the size; false where the context cannot make it.
    bool entryTarget(std::size_t index, const QSize& size, bool stencil, SceneEntryTarget* target)
    {
        if (stencil) {
            if (m_stencilled.size() <= index)
                m_stencilled.resize(index + 1);
            auto& framebuffer = m_stencilled[index];
            if (!framebuffer || framebuffer->size() != size)
                framebuffer =
                    std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::CombinedDepthStencil);
            if (!framebuffer->isValid()) {
                framebuffer.reset();
                return false;
            }
            *target = {framebuffer->handle(), framebuffer->texture()};
            return true;
        }
        if (m_colour.size() <= index)
            m_colour.resize(index + 1);
        auto& layer = m_colour[index];
        if (!ColourLayerFramebuffer::ensure(layer, size))
            return false;
        *target = {layer->handle(), layer->texture()};
        return true;
    }

    // The program that places the scene; null where it cannot be linked.
    QOpenGLShaderProgram* placement()
    {
        if (!m_place_tried) {
            m_place_tried = true;
            m_place.addShaderFromSourceCode(QOpenGLShader::Vertex, kTexturedCornerVertexShader);
            m_place.addShaderFromSourceCode(QOpenGLShader::Fragment, kPlacementFragmentShader);
            m_place.bindAttributeLocation("corner", int(kPlacementCornerAttribute));
            m_place.bindAttributeLocation("sourceCorner", int(kPlacementTexelAttribute));
            m_place.link();
        }
        return m_place.isLinked() ? &m_place : nullptr;
    }

    // The scene's framebuffer with its depth buffer, of the size; null where the context cannot make it.
    ColourLayerFramebuffer* scene(const QSize& size)
    {
        ColourLayerFramebuffer::ensure(m_scene, size, ColourLayerFramebuffer::Depth::Bits24);
        return m_scene.get();
    }

private:
    std::vector<std::unique_ptr<ColourLayerFramebuffer>> m_colour;
    std::vector<std::unique_ptr<QOpenGLFramebufferObject>> m_stencilled;
    std::unique_ptr<ColourLayerFramebuffer> m_scene;
    QOpenGLShaderProgram m_place;
    bool m_place_tried = false;
};

// A paint device over an entry's framebuffer: the engine binds it whenever it takes the context over.
// Drawings that need a stencil buffer are told to the caller's device, where it watches for them; opaque
// images are drawn through our own rectangle.
class SceneEntryPaintDevice : public QOpenGLPaintDevice, public OpenGLStencilWatch, public OpenGLOpaqueImageWatch {
public:
    SceneEntryPaintDevice(GLuint framebuffer, const QSize& size, OpenGLStencilWatch* callerWatch)
        : QOpenGLPaintDevice(size)
        , m_framebuffer(framebuffer)
        , m_caller_watch(callerWatch)
    {
    }

    void ensureActiveTarget() override
    {
        QOpenGLContext::currentContext()->functions()->glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    }

    void stencilNeeded() override
    {
        if (m_caller_watch)
            m_caller_watch->stencilNeeded();
    }

    bool takeOpaqueImage(QPainter& painter, const OpenGLOpaqueImage& image) override
    {
        return drawOpenGLImageNatively(painter, image);
    }

private:
    GLuint m_framebuffer;
    OpenGLStencilWatch* m_caller_watch;
};

// An entry whose model is drawn: its extent, and its image's size, the extent rounded outward.
struct SceneEntry {
    const DrawingListEntry* entry;
    geometry::Rectangle extent;
    QSize size;
    SceneEntryTarget target;
};

std::vector<SceneEntry> sceneEntries(const std::list<DrawingListEntry>& entries, GLint largestSide)
{
    std::vector<SceneEntry> drawn;
    for (const DrawingListEntry& entry : entries) {
        const geometry::Rectangle extent = entry.m_image_model->extent();
        if (!isDrawnDrawingListExtent(extent))
            continue;
        const double x0 = std::floor(double(extent.origin.x()));
        const double y0 = std::floor(double(extent.origin.y()));
        const double width = std::ceil(double(extent.origin.x()) + extent.size.width) - x0;
        const double height = std::ceil(double(extent.origin.y()) + extent.size.height) - y0;
        // An image past the texture limit draws nothing, as in the pixel buffer.
        if (width > largestSide || height > largestSide)
            continue;
        drawn.push_back({&entry, extent, QSize(int(width), int(height)), {}});
    }
    return drawn;
}

// Draws the entry's model into its framebuffer, cleared first, its rows from the model's highest y at the
// bottom (the engine's way onto an unflipped framebuffer).
void drawSceneEntryModel(const SceneEntry& drawn, bool stencil, OpenGLStencilWatch* callerWatch, QOpenGLFunctions& gl)
{
    gl.glBindFramebuffer(GL_FRAMEBUFFER, drawn.target.framebuffer);
    gl.glViewport(0, 0, drawn.size.width(), drawn.size.height());
    gl.glDisable(GL_SCISSOR_TEST);
    gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.glClearColor(0, 0, 0, 0);
    gl.glClearStencil(0);
    gl.glClear(GL_COLOR_BUFFER_BIT | (stencil ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));

    geometry::AffineTransform toCorner;
    toCorner.translate(-std::floor(drawn.extent.origin.x()), -std::floor(drawn.extent.origin.y()), 0);
    const boost::shared_ptr<ImageModel> placed =
        ImageModelFactory::instance()->imageModelTransformedBy(drawn.entry->m_image_model, toCorner);
    SceneEntryPaintDevice device(drawn.target.framebuffer, drawn.size, callerWatch);
    QPainter painter(&device);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    drawImageModel(painter, placed, geometry::Rectangle(0, 0, float(drawn.size.width()), float(drawn.size.height())));
}

// The entries drawn from their textures into the bound scene framebuffer of `size`, as the pixel buffer
// draws them; their textures hold premultiplied pixels.
void drawScene(const std::vector<SceneEntry>& entries, const QSize& size, QOpenGLContext& context)
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // What Qt's engine may have left on: the pixel buffer's fresh context has none of it.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glColor4f(1, 1, 1, 1);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    context.functions()->glActiveTexture(GL_TEXTURE0);
    context.functions()->glBindBuffer(GL_ARRAY_BUFFER, 0);

    DrawingListBlendFunctions functions;
    functions.blendEquation = reinterpret_cast<PFNGLBLENDEQUATIONPROC>(context.getProcAddress("glBlendEquation"));
    functions.blendFuncSeparate =
        reinterpret_cast<PFNGLBLENDFUNCSEPARATEPROC>(context.getProcAddress("glBlendFuncSeparate"));
    setDrawingListState(size.width(), size.height(), functions, true);
    for (const SceneEntry& drawn : entries) {
        glBindTexture(GL_TEXTURE_2D, drawn.target.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glEnable(GL_TEXTURE_2D);
        DrawingListTexture texture;
        texture.rectangleTexels = false;
        texture.width = drawn.size.width();
        texture.height = drawn.size.height();
        drawDrawingListEntry(*drawn.entry, drawn.extent, size.width(), size.height(), texture);
        glDisable(GL_TEXTURE_2D);
    }
    glBindTexture(GL_TEXTURE_2D, 0);

    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

// The device pixels whose centres lie inside the clip.
QRect clippedPixels(const QRectF& clip, const QSize& device)
{
    const auto first = [](double edge) { return int(std::ceil(edge - 0.5)); };
    const QRect pixels(QPoint(first(clip.left()), first(clip.top())),
                       QPoint(first(clip.right()) - 1, first(clip.bottom()) - 1));
    return pixels & QRect(QPoint(0, 0), device);
}

// The scene's texture over the canvas, (0, 0) to one unit short of the texture's size, placed onto the bound
// device of `device` pixels through `toDevice` (device pixels, rows down) inside `pixels`, source-over at the
// opacity, each colour held within its alpha.
void placeScene(DrawingListSceneResources& resources, GLuint texture, const QSize& size, const QSize& device,
                const QTransform& toDevice, const QRect& pixels, float opacity, bool smooth, QOpenGLFunctions& gl)
{
    QOpenGLShaderProgram& program = *resources.placement();
    gl.glViewport(0, 0, device.width(), device.height());
    // OpenGL's rows run bottom up.
    gl.glEnable(GL_SCISSOR_TEST);
    gl.glScissor(pixels.x(), device.height() - pixels.y() - pixels.height(), pixels.width(), pixels.height());
    gl.glDisable(GL_STENCIL_TEST);
    gl.glDisable(GL_DEPTH_TEST);
    gl.glDisable(GL_CULL_FACE);
    gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.glEnable(GL_BLEND);
    gl.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl.glActiveTexture(GL_TEXTURE0);
    gl.glBindTexture(GL_TEXTURE_2D, texture);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);

    // The canvas's corners on the device, in its normalised coordinates, and in the texture.
    const double width = size.width() - 1;
    const double height = size.height() - 1;
    GLfloat corners[12];
    GLfloat texels[12];
    const double cornerX[] = {0, width, 0, 0, width, width};
    const double cornerY[] = {0, 0, height, height, 0, height};
    for (int i = 0; i < 6; ++i) {
        const QPointF onDevice = toDevice.map(QPointF(cornerX[i], cornerY[i]));
        corners[2 * i] = GLfloat(onDevice.x() * 2 / device.width() - 1);
        corners[2 * i + 1] = GLfloat(1 - onDevice.y() * 2 / device.height());
        texels[2 * i] = GLfloat(cornerX[i] / size.width());
        texels[2 * i + 1] = GLfloat(cornerY[i] / size.height());
    }
    program.bind();
    program.setUniformValue("picture", 0);
    program.setUniformValue("opacity", opacity);
    gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
    program.enableAttributeArray(int(kPlacementCornerAttribute));
    program.enableAttributeArray(int(kPlacementTexelAttribute));
    program.setAttributeArray(int(kPlacementCornerAttribute), GL_FLOAT, corners, 2);
    program.setAttributeArray(int(kPlacementTexelAttribute), GL_FLOAT, texels, 2);
    gl.glDrawArrays(GL_TRIANGLES, 0, 6);
    program.disableAttributeArray(int(kPlacementCornerAttribute));
    program.disableAttributeArray(int(kPlacementTexelAttribute));
    program.release();
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    gl.glDisable(GL_SCISSOR_TEST);
    gl.glDisable(GL_BLEND);
}

// Scenes whose entries are being drawn: a scene inside an entry goes to the pixel buffer.
int scenesBeingDrawn = 0;

bool canDrawSceneOn(QPainter& painter, const QTransform& toDevice)
{
    if (qgetenv("KINEMORA_PREVIEW_SCENE") == "buffer")
        return false;
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = painter.device();
    if (scenesBeingDrawn > 0 || !engine || engine->type() != QPaintEngine::OpenGL2 || !device
        || !isUnflippedOpenGLTarget(*device) || device->devicePixelRatioF() != 1.0 || painter.hasClipping()
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver || toDevice.type() == QTransform::TxProject
        || !toDevice.isInvertible())
        return false;
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || context->isOpenGLES() || context->format().profile() == QSurfaceFormat::CoreProfile)
        return false;
    // A paint of part of the device clips to that part.
    const QRegion systemClip = engine->systemClip();
    return systemClip.isEmpty() || (QRegion(0, 0, device->width(), device->height()) - systemClip).isEmpty();
}

} // namespace

bool drawDrawingListInFramebuffers(QPainter& painter, const std::list<DrawingListEntry>& entries, const QSize& buffer,
                                   const QTransform& toDevice, const QRectF& deviceClip)
{
    if (buffer.isEmpty() || !canDrawSceneOn(painter, toDevice))
        return false;
    if (clippedPixels(deviceClip, QSize(painter.device()->width(), painter.device()->height())).isEmpty())
        return true;
    QOpenGLContext& context = *QOpenGLContext::currentContext();
    QOpenGLFunctions& gl = *context.functions();
    const QSize device(painter.device()->width(), painter.device()->height());
    const float opacity = float(painter.opacity());
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    auto* callerWatch = dynamic_cast<OpenGLStencilWatch*>(painter.device());

    OpenGLNativePaintingScope scope(painter, gl);
    GLint largestSide = 0;
    gl.glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide);
    if (buffer.width() > largestSide || buffer.height() > largestSide)
        return false;
    GLint stencilBits = 0;
    gl.glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    const bool stencil = stencilBits > 0;
    DrawingListSceneResources& resources = *resourceOfContext<DrawingListSceneResources>(context);
    std::vector<SceneEntry> drawn = sceneEntries(entries, largestSide);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (!resources.entryTarget(i, drawn[i].size, stencil, &drawn[i].target))
            return false;
    }
    const ColourLayerFramebuffer* scene = resources.scene(buffer);
    if (!scene || !resources.placement())
        return false;

    {
        struct DrawingEntries {
            DrawingEntries() { ++scenesBeingDrawn; }
            ~DrawingEntries() { --scenesBeingDrawn; }
        } drawingEntries;
        for (const SceneEntry& entry : drawn)
            drawSceneEntryModel(entry, stencil, callerWatch, gl);
    }
    gl.glBindFramebuffer(GL_FRAMEBUFFER, scene->handle());
    drawScene(drawn, buffer, context);
    scope.bindTarget();
    placeScene(resources, scene->texture(), buffer, device, toDevice, clippedPixels(deviceClip, device), opacity,
               smooth, gl);
    return true;
}

} // namespace Orbel::Imaging
