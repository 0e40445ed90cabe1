#include "WindowWaits.h"

#include "Kinemora/Preview/PreviewGLWidget.h"
#include "Kinemora/Preview/PreviewView.h"

#include <QApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>
#include <QWidget>

bool waitFor(const std::function<bool()>& condition, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > limitMs) {
            // What was on the screen instead.
            for (QWidget* widget : QApplication::topLevelWidgets())
                qDebug() << "top level" << widget->metaObject()->className() << widget->objectName()
                         << widget->isVisible() << widget->parent();
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

QRect moviePixels(const PreviewView& view)
{
    const Orbel::geometry::Rectangle movie = view.movieRectangle();
    const int height = view.glWidget()->height();
    return QRect(qRound(movie.origin.x()), height - qRound(movie.origin.y() + movie.size.height),
                 qRound(movie.size.width), qRound(movie.size.height))
        .intersected(QRect(QPoint(0, 0), view.glWidget()->size()));
}

int greenPixels(const QImage& image, const QRect& inside)
{
    int count = 0;
    for (int row = inside.top(); row <= inside.bottom(); ++row) {
        for (int column = inside.left(); column <= inside.right(); ++column) {
            const QRgb pixel = image.pixel(column, row);
            if (qGreen(pixel) > 180 && qRed(pixel) < 90 && qBlue(pixel) < 90)
                ++count;
        }
    }
    return count;
}
