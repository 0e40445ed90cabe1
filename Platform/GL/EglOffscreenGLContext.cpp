/*
 * Creates a legacy OpenGL context on a display shared by the whole process, and lends it to a
 * thread between makeCurrent and restorePrevious. The constructor stores the handles only when
 * context and surface both exist, so a null m_context marks an invalid object. EGL keeps a bound
 * API per thread and answers for that one, so desktop OpenGL is bound before a context is created
 * or the current one is queried. makeCurrent leaves it bound until restorePrevious puts the
 * caller's API back.
 */
#include "Platform/GL/EglOffscreenGLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace Kinemora::Platform {

namespace {

bool hasExtension(const char* extensions, const char* name)
{
    if (!extensions)
        return false;
    const std::size_t length = std::strlen(name);
    // A plain substring search would accept a longer name: for "EGL_EXT_platform_base" in
    // "EGL_EXT_platform_base_x", p[21] is '_', so the match is passed over and the search goes on
    // behind it.
    for (const char* p = extensions; (p = std::strstr(p, name)) != nullptr; p += length) {
        const bool startsWord = p == extensions || p[-1] == ' ';
        const bool endsWord = p[length] == ' ' || p[length] == '\0';
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

EGLDisplay openSurfacelessDisplay()
{
    // Client extensions (queried without a display) tell whether the surfaceless platform exists.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasExtension(clientExtensions, "EGL_EXT_platform_base")
        || !hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless"))
        return EGL_NO_DISPLAY;
    // The extension check has to come first, because eglGetProcAddress may return a pointer even
    // for a function that is not supported.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay)
        return EGL_NO_DISPLAY;
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY)
        return EGL_NO_DISPLAY;
    EGLint major = 0;
    EGLint minor = 0;
    if (!eglInitialize(display, &major, &minor))
        return EGL_NO_DISPLAY;
    return display;
}

// One display for the process, initialised on first use and kept: terminating it would destroy the
// contexts of every other buffer.
EGLDisplay surfacelessDisplay()
{
    // Initialised once even when threads race for it. A failure is kept too: later calls get
    // EGL_NO_DISPLAY without another attempt.
    static const EGLDisplay display = openSurfacelessDisplay();
    return display;
}

EGLConfig chooseConfig(EGLDisplay display)
{
    // The colour sizes are minimums, so the config may have more bits. The first match is enough,
    // hence room for one result.
    const EGLint attributes[] = {
        EGL_SURFACE_TYPE,
        EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE,
        EGL_OPENGL_BIT,
        EGL_RED_SIZE,
        8,
        EGL_GREEN_SIZE,
        8,
        EGL_BLUE_SIZE,
        8,
        EGL_ALPHA_SIZE,
        8,
        EGL_NONE,
    };
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display, attributes, &config, 1, &count) || count < 1)
        return nullptr;
    return config;
}

// Makes the current API desktop OpenGL on this thread and returns the one it was.
EGLenum bindDesktopApi()
{
    const EGLenum previous = eglQueryAPI();
    if (previous != EGL_OPENGL_API)
        eglBindAPI(EGL_OPENGL_API);
    return previous;
}

} // namespace

EglOffscreenGLContext::EglOffscreenGLContext()
{
    EGLDisplay display = surfacelessDisplay();
    if (display == EGL_NO_DISPLAY)
        return;
    EGLConfig config = chooseConfig(display);
    if (!config)
        return;
    // eglCreateContext makes a context of whichever API is bound, so the binding must surround it.
    const EGLenum previousApi = bindDesktopApi();
    // Without attributes a desktop context is a legacy one: immediate mode and the attribute stacks work.
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
    eglBindAPI(previousApi);
    if (context == EGL_NO_CONTEXT)
        return;
    const EGLint surfaceAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (surface == EGL_NO_SURFACE) {
        eglDestroyContext(display, context);
        return;
    }
    // Reached only with both handles made; the failure paths above leave all three members null.
    m_display = display;
    m_context = context;
    m_surface = surface;
}

EglOffscreenGLContext::~EglOffscreenGLContext()
{
    if (!m_context)
        return;
    const EGLenum previousApi = bindDesktopApi();
    // A context that is still current would only be marked for destruction, so this thread lets go
    // of it first.
    if (eglGetCurrentContext() == m_context)
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglBindAPI(previousApi);
    eglDestroySurface(m_display, m_surface);
    eglDestroyContext(m_display, m_context);
}

bool EglOffscreenGLContext::isValid() const
{
    return m_context != nullptr;
}

bool EglOffscreenGLContext::makeCurrent()
{
    if (!m_context)
        return false;
    // Only one earlier state is held, so a second makeCurrent before restorePrevious overwrites
    // the first.
    m_previousApi = bindDesktopApi();
    EGLContext previous = eglGetCurrentContext();
    if (previous == m_context) {
        m_previousContext = nullptr;
    } else {
        m_previousContext = previous;
        m_previousDisplay = eglGetCurrentDisplay();
        m_previousDraw = eglGetCurrentSurface(EGL_DRAW);
        m_previousRead = eglGetCurrentSurface(EGL_READ);
    }
    if (eglMakeCurrent(m_display, m_surface, m_surface, m_context))
        return true;
    // The API is already switched and the earlier context noted, so a failure has to be undone as
    // well.
    restorePrevious();
    return false;
}

void EglOffscreenGLContext::restorePrevious()
{
    if (!m_context)
        return;
    if (m_previousContext != EGL_NO_CONTEXT && m_previousContext != nullptr)
        eglMakeCurrent(m_previousDisplay, m_previousDraw, m_previousRead, m_previousContext);
    else if (eglGetCurrentContext() == m_context)
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // Comes last, since the calls above act on the bound API. Zero means that no API is saved.
    if (m_previousApi != 0)
        eglBindAPI(m_previousApi);
    m_previousApi = 0;
    m_previousContext = nullptr;
    m_previousDisplay = nullptr;
    m_previousDraw = nullptr;
    m_previousRead = nullptr;
}

OffscreenGLContext::Function EglOffscreenGLContext::resolve(const char* name) const
{
    return m_context ? eglGetProcAddress(name) : nullptr;
}

} // namespace Kinemora::Platform
