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
#include "Imaging/Painter/QPainterGraphicsContext.h"
#include "OrbelFoundation/AffineTransform.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLPaintDevice>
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

// The entries' framebuffers and the scene's of one context, kept for the next scene and deleted with it. An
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
        if (!layer || layer->size() != size)
            layer = std::make_unique<ColourLayerFramebuffer>(*QOpenGLContext::currentContext(), size);
        if (!layer->isComplete()) {
            layer.reset();
            return false;
        }
        *target = {layer->handle(), layer->texture()};
        return true;
    }

    // The scene's framebuffer with its depth buffer, of the size; null where the context cannot make it.
    ColourLayerFramebuffer* scene(const QSize& size)
    {
        if (!m_scene || m_scene->size() != size)
            m_scene = std::make_unique<ColourLayerFramebuffer>(*QOpenGLContext::currentContext(), size,
                                                               ColourLayerFramebuffer::Depth::Bits24);
        if (!m_scene->isComplete())
            m_scene.reset();
        return m_scene.get();
    }

private:
    std::vector<std::unique_ptr<ColourLayerFramebuffer>> m_colour;
    std::vector<std::unique_ptr<QOpenGLFramebufferObject>> m_stencilled;
    std::unique_ptr<ColourLayerFramebuffer> m_scene;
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
// opacity.
void placeScene(GLuint texture, const QSize& size, const QSize& device, const QTransform& toDevice, const QRect& pixels,
                float opacity, bool smooth)
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, device.width(), device.height(), 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    const GLfloat placement[16] = {GLfloat(toDevice.m11()),
                                   GLfloat(toDevice.m12()),
                                   0,
                                   GLfloat(toDevice.m13()),
                                   GLfloat(toDevice.m21()),
                                   GLfloat(toDevice.m22()),
                                   0,
                                   GLfloat(toDevice.m23()),
                                   0,
                                   0,
                                   1,
                                   0,
                                   GLfloat(toDevice.dx()),
                                   GLfloat(toDevice.dy()),
                                   0,
                                   GLfloat(toDevice.m33())};
    glLoadMatrixf(placement);

    glViewport(0, 0, device.width(), device.height());
    // OpenGL's rows run bottom up.
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels.x(), device.height() - pixels.y() - pixels.height(), pixels.width(), pixels.height());
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(opacity, opacity, opacity, opacity);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glEnable(GL_TEXTURE_2D);

    const auto width = GLfloat(size.width() - 1);
    const auto height = GLfloat(size.height() - 1);
    const GLfloat right = width / GLfloat(size.width());
    const GLfloat top = height / GLfloat(size.height());
    // Two triangles of a list: texture fractions, then canvas units.
    const GLfloat corners[] = {0, 0,   0, 0,      right, 0, width, 0, 0,     top, 0,     height,
                               0, top, 0, height, right, 0, width, 0, right, top, width, height};
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 4 * sizeof(GLfloat), corners);
    glVertexPointer(2, GL_FLOAT, 4 * sizeof(GLfloat), corners + 2);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glPopClientAttrib();
    glDisable(GL_TEXTURE_2D);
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
    if (!scene)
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
    placeScene(scene->texture(), buffer, device, toDevice, clippedPixels(deviceClip, device), opacity, smooth);
    return true;
}

} // namespace Orbel::Imaging
