#pragma once
// Immediate-mode drawing into a pixel buffer for the tests, the way the 3-D drawing lists draw: identity
// matrices, canvas units in pixels from the bottom left, depth test (less) and blending by source alpha.
#include "Platform/GL/PixelBuffer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRectF>

#include <vector>

namespace Kinemora::Testing {

// The back end the environment must give ("egl", "qt"), from KINEMORA_EXPECTED_GL_BACKEND; empty when
// the run does not say.
QString expectedGLBackend();

// Every test of the suite: skipped where the run asks for the X platform but there is no display.
class GLTest : public ::testing::Test {
protected:
    void SetUp() override;
};

struct TexturePoint {
    float u, v; // fractions of the image's width and height
    float x, y, z; // handed to OpenGL unchanged
};

// Clears to transparent and to the far depth and sets the drawing state. Returns false when the buffer
// cannot draw.
bool beginCanvas(Platform::PixelBuffer& buffer);
// The image over the canvas rectangle (pixels, y up) at depth z; rows says how the image's rows run.
void drawTexturedQuad(Platform::PixelBuffer& buffer, const QImage& image, const QRectF& extent, float z = 0,
                      Platform::PixelBuffer::ImageRows rows = Platform::PixelBuffer::ImageRows::TopFirst);
// The image mapped onto triangles, three points each.
void drawTexturedMesh(Platform::PixelBuffer& buffer, const QImage& image, const std::vector<TexturePoint>& mesh);
// Restores the state and reads the pixels back.
QImage endCanvas(Platform::PixelBuffer& buffer);

// An opaque image whose every pixel differs from its neighbours and from its mirror images.
QImage asymmetricImage(int width, int height);

} // namespace Kinemora::Testing
