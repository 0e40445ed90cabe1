#pragma once
// Limits of the OpenGL context that is current on the calling thread.

namespace Orbel::Imaging {

// GL_MAX_TEXTURE_SIZE, the side limit of ordinary two-dimensional textures; 0 when no context is current.
int GetMaxHardwareTextureRectangleSize();

} // namespace Orbel::Imaging
