#include "Imaging/Painter/OpenGLRenderer.h"

#include <QByteArray>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace Orbel::Imaging {

bool isSoftwareRasterizer(QOpenGLContext& context)
{
    const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    if (!renderer)
        return false;
    const QByteArray name = QByteArray(renderer).toLower();
    return name.contains("llvmpipe") || name.contains("softpipe") || name.contains("software rasterizer")
        || name.contains("swrast");
}

bool drawsWithSoftwareRasterizer()
{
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

} // namespace Orbel::Imaging
