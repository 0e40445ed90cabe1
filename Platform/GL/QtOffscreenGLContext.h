#pragma once
// A context of the Qt platform over an offscreen surface. Made and used on the application's thread only:
// Qt makes a context current only on the thread it belongs to, so elsewhere makeCurrent fails. The context
// current before (a widget's, painting) is parked meanwhile (ParkedWindowDrawing.h).
#include "Platform/GL/OffscreenGLContext.h"
#include "Platform/GL/ParkedWindowDrawing.h"

#include <QPointer>

#include <memory>

class QOpenGLContext;
class QOffscreenSurface;
class QSurface;

namespace Kinemora::Platform {

class QtOffscreenGLContext final : public OffscreenGLContext {
public:
    QtOffscreenGLContext();
    ~QtOffscreenGLContext() override;

    bool isValid() const override;
    PixelBufferBackend backend() const override { return PixelBufferBackend::Qt; }
    bool makeCurrent() override;
    void restorePrevious() override;
    Function resolve(const char* name) const override;

private:
    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<QOffscreenSurface> m_surface;
    QPointer<QOpenGLContext> m_previousContext;
    QSurface* m_previousSurface = nullptr;
    int m_previousViewport[4] = {};
    ParkedWindowDrawing m_parked;
};

} // namespace Kinemora::Platform
