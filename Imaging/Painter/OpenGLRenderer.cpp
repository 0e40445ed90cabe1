/*
 * Reads the renderer name of an OpenGL context to tell whether drawing runs on the processor, and
 * premultiplies straight-alpha images where it does. The process-wide answer comes from a probe
 * context, while imageForPainter asks the context current at the call.
 */
#include "Imaging/Painter/OpenGLRenderer.h"

#include <QByteArray>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPaintEngine>
#include <QPainter>

namespace Orbel::Imaging {

bool isSoftwareRasterizer(QOpenGLContext& context)
{
    const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    // glGetString gives null on an error, which counts as not software.
    if (!renderer)
        return false;
    const QByteArray name = QByteArray(renderer).toLower();
    return name.contains("llvmpipe") || name.contains("softpipe") || name.contains("software rasterizer")
        || name.contains("swrast");
}

bool drawsWithSoftwareRasterizer()
{
    // The static runs the probe at the first call only; a failed probe is kept as false too.
    static const bool software = [] {
        QOffscreenSurface surface;
        surface.create();
        QOpenGLContext context;
        if (!context.create() || !context.makeCurrent(&surface))
            return false;
        const bool result = isSoftwareRasterizer(context);
        context.doneCurrent();
        return result;
    }();
    return software;
}

QImage imageForPainter(QPainter& painter, const QImage& image)
{
    if (image.format() != QImage::Format_ARGB32)
        return image;
    const QPaintEngine* engine = painter.paintEngine();
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!engine || engine->type() != QPaintEngine::OpenGL2 || !context || !isSoftwareRasterizer(*context))
        return image;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace Orbel::Imaging
