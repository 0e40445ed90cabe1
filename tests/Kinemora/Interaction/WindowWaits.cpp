/*
 * Finds the movie's area in the widget's pixels and counts the green ones in a picture.
 */
#include "WindowWaits.h"

#include "Kinemora/Preview/PreviewGLWidget.h"
#include "Kinemora/Preview/PreviewView.h"

#include <QImage>

QRect moviePixels(const PreviewView& view)
{
    const Orbel::geometry::Rectangle movie = view.movieRectangle();
    const int height = view.glWidget()->height();
    // The top edge comes from the upper end of the movie: in a widget 400 high, an origin y of 20
    // and a height of 300 give 80.
    return QRect(qRound(movie.origin.x()), height - qRound(movie.origin.y() + movie.size.height),
                 qRound(movie.size.width), qRound(movie.size.height))
        .intersected(QRect(QPoint(0, 0), view.glWidget()->size()));
}

int greenPixels(const QImage& image, const QRect& inside)
{
    int count = 0;
    // QRect's bottom and right are the last row and column inside it, hence the inclusive loops;
    // an empty rectangle counts 0.
    for (int row = inside.top(); row <= inside.bottom(); ++row) {
        for (int column = inside.left(); column <= inside.right(); ++column) {
            const QRgb pixel = image.pixel(column, row);
            if (qGreen(pixel) > 180 && qRed(pixel) < 90 && qBlue(pixel) < 90)
                ++count;
        }
    }
    return count;
}
