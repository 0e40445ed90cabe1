/*
 * Grabs the preview's picture, averages the colour in its middle to one number and drags a slider
 * with synthetic mouse events that reach the widget directly, without the system's pointer.
 */
#include "EffectProbes.h"

#include "Kinemora/Preview/PreviewGLWidget.h"
#include "Kinemora/Preview/PreviewView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSlider>

#include <algorithm>

namespace {

void effectProbeMouse(QWidget* widget, QEvent::Type type, const QPoint& point, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, point, widget->mapToGlobal(point), Qt::LeftButton, buttons, Qt::NoModifier);
    // sendEvent returns after the widget has handled the event, so press, moves and release arrive
    // strictly in order.
    QApplication::sendEvent(widget, &event);
}

} // namespace

QImage effectProbePreviewFrame(PreviewView& view)
{
    view.glWidget()->repaint();
    return view.glWidget()->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
}

double effectProbeColourfulness(const QImage& frame)
{
    // A 640 x 480 frame gives columns 160 to 479 and rows 120 to 359, so the borders stay out of
    // the mean.
    const QRect middle(frame.width() / 4, frame.height() / 4, frame.width() / 2, frame.height() / 2);
    double spread = 0;
    for (int row = middle.top(); row <= middle.bottom(); ++row) {
        for (int column = middle.left(); column <= middle.right(); ++column) {
            const QRgb pixel = frame.pixel(column, row);
            spread += std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)})
                - std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
        }
    }
    return spread / (double(middle.width()) * middle.height());
}

void effectProbeDragAcross(QSlider* slider)
{
    const int y = slider->height() / 2;
    effectProbeMouse(slider, QEvent::MouseButtonPress, {3, y}, Qt::LeftButton);
    // On a slider 103 pixels wide the moves go to x = 28, 53, 78 and 103.
    for (int step = 1; step <= 4; ++step)
        effectProbeMouse(slider, QEvent::MouseMove, {3 + (slider->width() - 3) * step / 4, y}, Qt::LeftButton);
    effectProbeMouse(slider, QEvent::MouseButtonRelease, {slider->width() - 1, y}, Qt::NoButton);
}
