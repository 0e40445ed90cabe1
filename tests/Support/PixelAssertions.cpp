/*
 * Compares drawn images with expected colours or images and returns a GoogleTest result that names
 * the first mismatching pixel. pixelNear and imagesNear convert to ARGB32 and share channelsNear,
 * so images stored in different formats are compared by straight channel values. transparentIn
 * looks at alpha alone.
 */
#include "Support/PixelAssertions.h"

#include <cstdlib>

namespace Kinemora::Testing {

namespace {

QString describe(QRgb p)
{
    return QString("(r %1, g %2, b %3, a %4)").arg(qRed(p)).arg(qGreen(p)).arg(qBlue(p)).arg(qAlpha(p));
}

// The bound is inclusive and holds for each channel separately: with a tolerance of 2, red 100
// against 102 passes and 100 against 103 fails, however well the other channels match.
bool channelsNear(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

} // namespace

::testing::AssertionResult pixelNear(const QImage& image, int x, int y, const QColor& expected, int tolerance)
{
    if (image.isNull())
        return ::testing::AssertionFailure() << "the image is null";
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return ::testing::AssertionFailure()
            << "(" << x << ", " << y << ") lies outside the " << image.width() << "x" << image.height() << " image";
    // Converts the whole image to read one pixel, a cost that adds up when many points of a large
    // image are probed.
    const QRgb actual = image.convertToFormat(QImage::Format_ARGB32).pixel(x, y);
    const QRgb wanted = expected.rgba();
    if (channelsNear(actual, wanted, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << describe(actual).toStdString()
                                         << ", expected " << describe(wanted).toStdString() << " within " << tolerance;
}

::testing::AssertionResult imagesNear(const QImage& actual, const QImage& expected, int tolerance)
{
    // The row loop below relies on equal sizes. Two null images are both 0x0 and therefore count
    // as near.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "sizes differ: " << actual.width() << "x" << actual.height()
                                             << " against " << expected.width() << "x" << expected.height();
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        // In ARGB32 a pixel is one 32-bit QRgb, which is what permits this cast; another format
        // would need another row type.
        const QRgb* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (!channelsNear(rowA[x], rowB[x], tolerance))
                return ::testing::AssertionFailure()
                    << "first difference at (" << x << ", " << y << "): " << describe(rowA[x]).toStdString()
                    << " against " << describe(rowB[x]).toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}

QImage solidImage(int width, int height, const QColor& color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // This overload of fill stores the number as the raw pixel, so the alpha of the colour is
    // kept.
    image.fill(color.rgba());
    return image;
}

::testing::AssertionResult transparentIn(const QImage& image, const QRect& area)
{
    // bottom() and right() are the last row and column inside the area, hence `<=`: top 10 with
    // height 5 covers rows 10 to 14. An empty area passes.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return ::testing::AssertionFailure()
                    << "pixel (" << x << ", " << y << ") has alpha " << qAlpha(image.pixel(x, y));
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace Kinemora::Testing
