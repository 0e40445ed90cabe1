/*
 * Enlarges a picture by looking up, for each target column and row, the source place that Qt's
 * fast scaling picks, then copying pixels by those two tables. The tables come from scaling
 * numbered strips, one per axis, which relies on the two axes being independent. Whenever a table
 * or the target image can't be had, the work falls back to QImage::scaled, so callers get a
 * picture either way.
 */
#include "Imaging/Painter/BlockEnlargedImage.h"

#include "Imaging/Painter/ScaledSampling.h"

#include <cstring>
#include <vector>

namespace Orbel::Imaging {

namespace {

// Numbers fit in the colour bits of a pixel.
constexpr int kLargestNumbered = 1 << 24;

// For each place along the enlarged length, the small picture's place the fast scale takes its pixel from
// (-1 where it leaves it transparent); empty where the engine gives another length.
std::vector<int> enlargedPlaces(int smallLength, int length, bool alongRows)
{
    QImage numbers(alongRows ? smallLength : 1, alongRows ? 1 : smallLength, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < smallLength; ++i) {
        // Full alpha keeps the number intact in a premultiplied pixel and tells place 0 apart from
        // a transparent pixel.
        const QRgb numbered = 0xff000000u | QRgb(i);
        if (alongRows)
            reinterpret_cast<QRgb*>(numbers.scanLine(0))[i] = numbered;
        else
            *reinterpret_cast<QRgb*>(numbers.scanLine(i)) = numbered;
    }
    const QImage enlarged =
        numbers.scaled(alongRows ? length : 1, alongRows ? 1 : length, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (enlarged.size() != QSize(alongRows ? length : 1, alongRows ? 1 : length))
        return {};
    std::vector<int> places(std::size_t(length), -1);
    for (int i = 0; i < length; ++i) {
        const QRgb pixel = alongRows ? reinterpret_cast<const QRgb*>(enlarged.constScanLine(0))[i]
                                     : *reinterpret_cast<const QRgb*>(enlarged.constScanLine(i));
        // An opaque pixel with a valid number names its place, and a wholly zero pixel keeps the
        // -1. Anything else is no plain copy of a numbered pixel, so the table is given up.
        if (qAlpha(pixel) == 255 && int(pixel & 0xffffffu) < smallLength)
            places[std::size_t(i)] = int(pixel & 0xffffffu);
        else if (pixel != 0)
            return {};
    }
    return places;
}

} // namespace

QImage blockEnlargedImage(const QImage& small, int width, int height, bool opaqueAsRGB32)
{
    const auto scaled = [&] { return small.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation); };
    if (small.isNull())
        return QImage();
    // The copying below reads 32-bit premultiplied pixels, and each place must fit in 24 bits to
    // be numbered.
    if (small.format() != QImage::Format_ARGB32_Premultiplied || width < small.width() || height < small.height()
        || small.width() >= kLargestNumbered || small.height() >= kLargestNumbered)
        return scaled();
    const std::vector<int> columns = enlargedPlaces(small.width(), width, true);
    const std::vector<int> rows = enlargedPlaces(small.height(), height, false);
    if (columns.empty() || rows.empty())
        return scaled();
    // A place of -1 leaves transparent pixels, which RGB32 can't hold, so a single one rules that
    // format out.
    bool everyPlaceTaken = true;
    for (const int place : columns)
        everyPlaceTaken = everyPlaceTaken && place >= 0;
    for (const int place : rows)
        everyPlaceTaken = everyPlaceTaken && place >= 0;
    const bool rgb =
        opaqueAsRGB32 && everyPlaceTaken && isOpaqueArea(small, 0, 0, small.width() - 1, small.height() - 1);
    QImage enlarged(width, height, rgb ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (enlarged.isNull())
        return scaled();
    const std::size_t rowBytes = std::size_t(width) * sizeof(QRgb);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(enlarged.scanLine(y));
        const int from = rows[std::size_t(y)];
        if (from < 0) {
            std::memset(line, 0, rowBytes);
        } else if (y > 0 && from == rows[std::size_t(y - 1)]) {
            std::memcpy(line, enlarged.constScanLine(y - 1), rowBytes);
        } else {
            const auto* source = reinterpret_cast<const QRgb*>(small.constScanLine(from));
            for (int x = 0; x < width; ++x) {
                const int column = columns[std::size_t(x)];
                // A column without a source stays transparent even in a row that has one.
                line[x] = column < 0 ? 0 : source[column];
            }
        }
    }
    return enlarged;
}

} // namespace Orbel::Imaging
