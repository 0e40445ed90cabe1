// Rendering an image model into a new Image (frames of a movie, flattened models).
#include "Imaging/Images/Image.h"

#include "Imaging/Models/ImageModel.h"
#include "Imaging/Models/ImageModelFactory.h"
#include "Imaging/Models/OpeningFill.h"
#include "Imaging/Painter/QPainterGraphicsContext.h"
#include "OrbelFoundation/AffineTransform.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Orbel::Imaging {

namespace {

// Whole pixels of a model coordinate; extents from a document may be huge or not a number.
double wholePixels(double value)
{
    return value == value ? std::clamp(value, -double(1 << 29), double(1 << 29)) : 0.0;
}

} // namespace

boost::shared_ptr<Image> Image::imageFromImageModel(const boost::shared_ptr<ImageModel>& model, RowOrder rows)
{
    const geometry::Rectangle extent = model->extent();
    const double x0 = wholePixels(std::floor(double(extent.origin.x())));
    const double y0 = wholePixels(std::floor(double(extent.origin.y())));
    const double x1 = wholePixels(std::ceil(double(extent.origin.x()) + extent.size.width));
    const double y1 = wholePixels(std::ceil(double(extent.origin.y()) + extent.size.height));
    const int width = int(std::max(0.0, x1 - x0));
    const int height = int(std::max(0.0, y1 - y0));

    QImage canvas(width, height, QImage::Format_ARGB32);
    if (canvas.isNull())
        return makeImage(canvas);
    // A model that opens with a colour fill or a picture leaves the clear to it: a background over the whole
    // frame writes every pixel once. Else cleared as a Source fill of transparent black would clear it.
    const bool clearedByDrawing = opensWithFillOrPicture(*model);
    if (!clearedByDrawing)
        canvas.fill(0);
    {
        QPainter painter(&canvas);
        // High-quality antialiasing is kept for painters that still honour it (Qt 5.15 treats it as plain).
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        painter.setRenderHints(QPainter::Antialiasing | QPainter::HighQualityAntialiasing
                               | QPainter::SmoothPixmapTransform);
        QT_WARNING_POP
        geometry::AffineTransform toCorner;
        toCorner.translate(-x0, -y0, 0);
        const boost::shared_ptr<ImageModel> placed =
            ImageModelFactory::instance()->imageModelTransformedBy(model, toCorner);
        const geometry::Rectangle drawing(0, 0, float(width), float(height));
        if (clearedByDrawing)
            drawImageModelUncleared(painter, placed, drawing);
        else
            drawImageModel(painter, placed, drawing);
    }
    // The models' y axis points up, so the canvas holds the bottom row first. Turned over in place where
    // the rows are to run down: no second frame.
    if (rows == RowOrder::BottomRowFirst)
        return makeImage(canvas);
    return makeImage(std::move(canvas).mirrored(false, true));
}

} // namespace Orbel::Imaging
