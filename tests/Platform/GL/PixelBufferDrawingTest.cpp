// Pixels drawn with immediate-mode OpenGL into a pixel buffer and read back.
#include "Platform/GL/GLTestSupport.h"
#include "Platform/GL/PixelBuffer.h"
#include "Support/PixelAssertions.h"

#include <GL/gl.h>

namespace Kinemora::Testing {
namespace {

using Platform::PixelBuffer;

class PixelBufferDrawingTest : public GLTest {};

TEST_F(PixelBufferDrawingTest, ClearedBufferReadsBackTransparentTopRowFirst)
{
    PixelBuffer buffer(33, 17);
    ASSERT_TRUE(buffer.isValid());
    ASSERT_TRUE(beginCanvas(buffer));
    // Only the bottom row (OpenGL's row 0) in opaque blue, so the read-back's last row must hold it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 33, 1);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    const QImage image = endCanvas(buffer);

    ASSERT_EQ(image.size(), QSize(33, 17));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(transparentIn(image, QRect(0, 0, 33, 16)));
    EXPECT_TRUE(pixelNear(image, 0, 16, Qt::blue, 0));
    EXPECT_TRUE(pixelNear(image, 32, 16, Qt::blue, 0));
}

TEST_F(PixelBufferDrawingTest, CanvasQuadReproducesOpaqueImageExactly)
{
    // The canvas is 720 x 480, the buffer one pixel wider and higher.
    const QImage source = asymmetricImage(720, 480);
    PixelBuffer buffer(721, 481);
    ASSERT_TRUE(beginCanvas(buffer));
    drawTexturedQuad(buffer, source, QRectF(0, 0, 720, 480));
    const QImage image = endCanvas(buffer);

    ASSERT_EQ(image.size(), QSize(721, 481));
    // The canvas sits at the bottom left: below the spare top row, left of the spare column.
    EXPECT_TRUE(imagesNear(image.copy(0, 1, 720, 480), source, 0));
    EXPECT_TRUE(transparentIn(image, QRect(0, 0, 721, 1)));
    EXPECT_TRUE(transparentIn(image, QRect(720, 0, 1, 481)));
}

TEST_F(PixelBufferDrawingTest, QuadOverLeftHalfLeavesRightHalfTransparent)
{
    PixelBuffer buffer(201, 101);
    ASSERT_TRUE(beginCanvas(buffer));
    drawTexturedQuad(buffer, solidImage(100, 100, Qt::red), QRectF(0, 0, 100, 100));
    const QImage image = endCanvas(buffer);

    EXPECT_TRUE(pixelNear(image, 0, 100, Qt::red, 0));
    EXPECT_TRUE(pixelNear(image, 99, 1, Qt::red, 0));
    EXPECT_TRUE(transparentIn(image, QRect(100, 0, 101, 101)));
}

TEST_F(PixelBufferDrawingTest, TranslucentTexelsKeepTheirAlpha)
{
    // Uploaded with straight alpha and blended by it onto transparent: premultiplied once, not twice.
    const QColor translucent(200, 100, 40, 128);
    PixelBuffer buffer(21, 21);
    ASSERT_TRUE(beginCanvas(buffer));
    drawTexturedQuad(buffer, solidImage(20, 20, translucent), QRectF(0, 0, 20, 20));
    const QImage image = endCanvas(buffer);

    const QRgb premultiplied = image.pixel(10, 10);
    EXPECT_EQ(qAlpha(premultiplied), 128);
    EXPECT_TRUE(pixelNear(image, 10, 10, translucent, 2));
}

TEST_F(PixelBufferDrawingTest, ImagesOfEveryFormatAndRowOrderUploadAsTheyShow)
{
    // Uploaded as they lie or converted first; an image whose rows run bottom first says so.
    const QImage source = asymmetricImage(120, 80);
    using Rows = PixelBuffer::ImageRows;
    for (const QImage::Format format :
         {QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGBA8888}) {
        for (const Rows rows : {Rows::TopFirst, Rows::BottomFirst}) {
            SCOPED_TRACE(testing::Message() << "format " << int(format)
                                            << (rows == Rows::TopFirst ? ", top" : ", bottom") << " row first");
            const QImage converted = source.convertToFormat(format);
            PixelBuffer buffer(121, 81);
            ASSERT_TRUE(beginCanvas(buffer));
            drawTexturedQuad(buffer, rows == Rows::TopFirst ? converted : converted.mirrored(false, true),
                             QRectF(0, 0, 120, 80), 0, rows);
            const QImage image = endCanvas(buffer);
            EXPECT_TRUE(imagesNear(image.copy(0, 1, 120, 80), source, 0));
        }
    }
}

TEST_F(PixelBufferDrawingTest, TranslucentTexelsInFrontReadBackWithinTheirAlpha)
{
    // Alpha blends as one and zero, so the nearer texel's alpha replaces the opaque red's while its colour
    // stays mixed in: every channel read back is held to the alpha, a premultiplied pixel.
    for (const int alpha : {0, 15, 128, 255}) {
        SCOPED_TRACE(testing::Message() << "alpha " << alpha);
        PixelBuffer buffer(41, 41);
        ASSERT_TRUE(beginCanvas(buffer));
        drawTexturedQuad(buffer, solidImage(40, 40, Qt::red), QRectF(0, 0, 40, 40), 0);
        drawTexturedQuad(buffer, solidImage(40, 40, QColor(0, 0, 255, alpha)), QRectF(0, 0, 40, 40), -0.5f);
        const QImage image = endCanvas(buffer);

        const QRgb pixel = image.pixel(20, 20);
        EXPECT_EQ(qAlpha(pixel), alpha);
        EXPECT_LE(qRed(pixel), alpha);
        EXPECT_LE(qGreen(pixel), alpha);
        EXPECT_LE(qBlue(pixel), alpha);
        EXPECT_NEAR(qBlue(pixel), alpha, 1);
    }
}

TEST_F(PixelBufferDrawingTest, BottomRowFirstReadBackIsTheTopRowFirstOneTurnedOver)
{
    // A translucent texel in front of an opaque one, whose colour the read-back holds within its alpha
    // either way.
    PixelBuffer buffer(41, 31);
    ASSERT_TRUE(beginCanvas(buffer));
    drawTexturedQuad(buffer, asymmetricImage(40, 30), QRectF(0, 0, 40, 30), 0);
    drawTexturedQuad(buffer, solidImage(20, 30, QColor(0, 0, 255, 15)), QRectF(0, 0, 20, 30), -0.5f);
    const QImage topFirst = endCanvas(buffer);
    const QImage bottomFirst = buffer.toImage(PixelBuffer::ImageRows::BottomFirst);

    EXPECT_EQ(bottomFirst.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(imagesNear(bottomFirst, topFirst.mirrored(false, true), 0));
    const QRgb translucent = bottomFirst.pixel(10, 10);
    EXPECT_EQ(qAlpha(translucent), 15);
    EXPECT_LE(qRed(translucent), 15);
    EXPECT_LE(qGreen(translucent), 15);
}

TEST_F(PixelBufferDrawingTest, MeshDrawsTheLowerRightTriangleOfTheImage)
{
    const QImage source = asymmetricImage(64, 64);
    PixelBuffer buffer(64, 64);
    ASSERT_TRUE(beginCanvas(buffer));
    drawTexturedMesh(buffer, source, {{0, 0, -1, -1, 0}, {1, 0, 1, -1, 0}, {1, 1, 1, 1, 0}});
    const QImage image = endCanvas(buffer);

    // Below the diagonal from bottom left to top right the image shows, texel for pixel; above it
    // nothing. Texture v = 0 is the image's last row.
    const QImage expected = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const struct {
        int x, y;
        bool covered;
    } probes[] = {{62, 5, true}, {60, 60, true},  {5, 62, true}, {40, 50, true},
                  {1, 1, false}, {10, 40, false}, {30, 5, false}};
    for (const auto& probe : probes) {
        SCOPED_TRACE(testing::Message() << "(" << probe.x << ", " << probe.y << ")");
        if (probe.covered)
            EXPECT_EQ(image.pixel(probe.x, probe.y), expected.pixel(probe.x, probe.y));
        else
            EXPECT_EQ(qAlpha(image.pixel(probe.x, probe.y)), 0);
    }
}

struct DepthCase {
    const char* name;
    float firstDepth;
    float secondDepth;
    Qt::GlobalColor visible;
};

void PrintTo(const DepthCase& c, std::ostream* out)
{
    *out << c.name;
}

class PixelBufferDepthTest : public GLTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(PixelBufferDepthTest, NearerOrEarlierQuadIsVisible)
{
    const DepthCase& c = GetParam();
    PixelBuffer buffer(41, 41);
    ASSERT_TRUE(beginCanvas(buffer));
    drawTexturedQuad(buffer, solidImage(40, 40, Qt::red), QRectF(0, 0, 40, 40), c.firstDepth);
    drawTexturedQuad(buffer, solidImage(40, 40, Qt::blue), QRectF(0, 0, 40, 40), c.secondDepth);
    const QImage image = endCanvas(buffer);

    EXPECT_TRUE(pixelNear(image, 20, 20, c.visible, 0));
}

INSTANTIATE_TEST_SUITE_P(Depths, PixelBufferDepthTest,
                         ::testing::Values(DepthCase{"EqualFirstWins", 0, 0, Qt::red},
                                           DepthCase{"SecondNearer", 0, -0.5f, Qt::blue},
                                           DepthCase{"SecondFarther", 0, 0.5f, Qt::red}),
                         [](const auto& testParam) { return std::string(testParam.param.name); });

} // namespace
} // namespace Kinemora::Testing
