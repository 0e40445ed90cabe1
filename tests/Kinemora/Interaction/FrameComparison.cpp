/*
 * Measures how far two frames differ. compareFrames passes its own sums to subtractImages, which
 * checks both images, halves them and adds up the differences byte by byte. The difference image
 * is dropped there, and only the absolute sum decides whether the frames match.
 */
#include "FrameComparison.h"

#include "OrbelFoundation/Exception.h"

#include <cstdlib>

QImage subtractImages(const QImage& img1orig, const QImage& img2orig, qint64& sum, qint64& absoluteSum)
{
    DoThrowCheck(img1orig.format() == QImage::Format_ARGB32);
    DoThrowCheck(img2orig.format() == QImage::Format_ARGB32);
    DoThrowCheck(img1orig.width() == img2orig.width());
    DoThrowCheck(img1orig.height() == img2orig.height());

    // The cast drops the fraction: a width of 5 gives 2.
    const int width = static_cast<int>(static_cast<float>(img1orig.width()) * 0.5f);
    const int height = static_cast<int>(static_cast<float>(img1orig.height()) * 0.5f);
    const QImage img1 = img1orig.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage img2 = img2orig.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);

    // Whatever the caller's sums held before is discarded.
    sum = 0;
    absoluteSum = 0;
    QImage result(img1.size(), QImage::Format_ARGB32);
    const int rowBytes = width * 4;
    for (int row = 0; row < height; ++row) {
        const uchar* a = img1.constScanLine(row);
        const uchar* b = img2.constScanLine(row);
        uchar* out = result.scanLine(row);
        for (int byte = 0; byte < rowBytes; ++byte) {
            // Dividing before subtracting makes 4 and 7 equal, while 7 and 8 still differ by 1.
            // Alpha bytes count like the colours.
            const int d = a[byte] / 4 - b[byte] / 4;
            sum += d;
            absoluteSum += std::abs(d);
            // A quartered byte is at most 63, so the absolute difference fits.
            out[byte] = static_cast<uchar>(std::abs(d));
        }
    }
    return result;
}

FrameDifference compareFrames(const QImage& rendered, const QImage& reference, qint64 tolerance)
{
    FrameDifference difference;
    subtractImages(rendered, reference, difference.sum, difference.absoluteSum);
    difference.passed = difference.absoluteSum <= tolerance;
    return difference;
}
