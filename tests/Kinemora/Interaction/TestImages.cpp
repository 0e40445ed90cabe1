/*
 * Paints the photo in layers, each over the last.
 */
#include "TestImages.h"

#include <QPainter>

QImage makeImage(float width, float height)
{
    QImage image(qRound(width), qRound(height), QImage::Format_ARGB32);
    QPainter painter(&image);
    // A new QImage holds undefined pixels, so the ground has to be filled first.
    painter.fillRect(QRectF(0, 0, width, height), Qt::blue);
    const float third = width / 3;
    painter.fillRect(QRectF(third, 0.4 * height, third, 0.5 * height), Qt::green);
    painter.drawRect(QRectF(0, 0, width, height));
    return image;
}
