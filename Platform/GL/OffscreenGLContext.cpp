#include "Platform/GL/OffscreenGLContext.h"

#include "Platform/GL/EglOffscreenGLContext.h"
#include "Platform/GL/QtOffscreenGLContext.h"

namespace Kinemora::Platform {

namespace {

class NoGLContext final : public OffscreenGLContext {
public:
    bool isValid() const override { return false; }
    PixelBufferBackend backend() const override { return PixelBufferBackend::None; }
    bool makeCurrent() override { return false; }
    void restorePrevious() override {}
    Function resolve(const char*) const override { return nullptr; }
};

} // namespace

std::unique_ptr<OffscreenGLContext> OffscreenGLContext::create(PixelBufferBackend backend)
{
    switch (backend) {
    case PixelBufferBackend::Qt:
        return std::make_unique<QtOffscreenGLContext>();
    case PixelBufferBackend::Egl:
        return std::make_unique<EglOffscreenGLContext>();
    case PixelBufferBackend::None:
        break;
    }
    // Also reached by a value outside the enumeration, which behaves like None.
    return std::make_unique<NoGLContext>();
}

} // namespace Kinemora::Platform
