#pragma once
// Keeps a window's half-drawn frame off the screen while another context is current. Mesa's software
// rasterizer flushes a context it releases and then shows on the window what the window's framebuffer
// holds so far; a widget painting around a pixel buffer's drawing would flash its background between two
// finished frames. So, while parked, the context that was current draws into a framebuffer object of its
// own (a bare name, kept with the context), and the window's framebuffer is bound again on unparking.
// Internal to the layer. Thread contract: the application's thread.
#include <QPointer>

class QOpenGLContext;

namespace Kinemora::Platform {

class ParkedWindowDrawing {
public:
    // Parks the current context when its window's framebuffer is bound for drawing; otherwise nothing.
    void park();
    // With that context current again: its bindings as they were before park.
    void unpark();

private:
    QPointer<QOpenGLContext> m_context;
    int m_drawBinding = 0;
    int m_readBinding = 0;
};

} // namespace Kinemora::Platform
