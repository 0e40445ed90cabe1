#include "Imaging/Images/GLTextureLimits.h"

#include <GL/gl.h>

namespace Orbel::Imaging {

int GetMaxHardwareTextureRectangleSize()
{
    // Without a current context the call is a no-op and the value stays 0.
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    return limit;
}

} // namespace Orbel::Imaging
