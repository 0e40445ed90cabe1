#pragma once
// Keeps the last pixel buffer made and hands it out again while the requested size stays the same, since
// making one is expensive. Another size makes a new buffer that replaces the kept one (which lives on
// while someone still holds it). Not locked: one thread at a time.
#include <memory>

namespace Kinemora::Platform {

class PixelBuffer;

class PixelBufferCache {
public:
    std::shared_ptr<PixelBuffer> bufferOfSize(int width, int height);

private:
    std::shared_ptr<PixelBuffer> m_buffer;
};

} // namespace Kinemora::Platform
