#pragma once
// One OpenGL context of a pixel buffer, rendering into framebuffer objects only. Internal to the layer.
#include "Platform/GL/PixelBufferBackend.h"

#include <memory>

namespace Kinemora::Platform {

class OffscreenGLContext {
public:
    using Function = void (*)();

    virtual ~OffscreenGLContext() = default;

    // A compatibility context (immediate mode, matrices, attribute stacks) that was made successfully.
    virtual bool isValid() const = 0;
    virtual PixelBufferBackend backend() const = 0;
    // Makes this context current, remembering the context that was current on this thread.
    virtual bool makeCurrent() = 0;
    // Makes the context remembered by makeCurrent current again, or none when there was none.
    virtual void restorePrevious() = 0;
    // The address of an OpenGL function of this context; null when unknown.
    virtual Function resolve(const char* name) const = 0;

    // A context of the given back end; an invalid one when it cannot be made.
    static std::unique_ptr<OffscreenGLContext> create(PixelBufferBackend backend);
};

} // namespace Kinemora::Platform
