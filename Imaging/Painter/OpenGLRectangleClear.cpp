/*
 * Turns a fill that replaces its pixels into a scissored glClear. The checks come first and draw
 * nothing, so after a false the caller can still fill through the painter. Once the colour and the
 * device rectangle are known, the GL state that the clear changes is read, set and put back
 * between beginNativePainting and endNativePainting.
 */
#include "Imaging/Painter/OpenGLRectangleClear.h"

#include "Imaging/Painter/RectangleFill.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLPaintDevice>
#include <QPaintEngine>
#include <QRegion>
#include <QTransform>

#include <cmath>

namespace Orbel::Imaging {

bool isUnflippedOpenGLTarget(const QPaintDevice& device)
{
    if (device.devType() == QInternal::Widget)
        return true;
    const auto* openGLDevice = dynamic_cast<const QOpenGLPaintDevice*>(&device);
    return openGLDevice && !openGLDevice->paintFlipped();
}

bool fillRectangleByClearing(QPainter& painter, const QRectF& rectangle, const QColor& color,
                             QPainter::CompositionMode mode)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = painter.device();
    // Only at a ratio of 1 are the device's width and height, used below to crop and flip the
    // area, also its size in pixels.
    if (!engine || engine->type() != QPaintEngine::OpenGL2 || !device || !isUnflippedOpenGLTarget(*device)
        || device->devicePixelRatioF() != 1.0 || painter.hasClipping() || painter.opacity() != 1.0)
        return false;
    QColor cleared;
    if (!replacingFillColour(color, mode, &cleared))
        return false;
    const QTransform toDevice = painter.combinedTransform();
    QRect area;
    if (toDevice.type() > QTransform::TxScale || !wholePixelArea(toDevice.mapRect(rectangle), &area))
        return false;
    area &= QRect(0, 0, device->width(), device->height());
    // A rectangle wholly off the device counts as filled, so the caller does not fill again.
    if (area.isEmpty())
        return true;
    // A paint of part of the device clips to that part.
    const QRegion systemClip = engine->systemClip();
    // An empty system clip means no limit. Otherwise the area must lie wholly inside it, as one
    // scissor box cannot follow a region.
    if (!systemClip.isEmpty() && !(QRegion(area) - systemClip).isEmpty())
        return false;

    // Flushes what the engine has queued, so earlier drawings reach the target before the clear.
    painter.beginNativePainting();
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) {
        painter.endNativePainting();
        return false;
    }
    QOpenGLFunctions* gl = context->functions();
    GLint scissorBox[4] = {0, 0, 0, 0};
    GLfloat clearColour[4] = {0, 0, 0, 0};
    GLboolean colourMask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    const GLboolean scissoring = gl->glIsEnabled(GL_SCISSOR_TEST);
    gl->glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
    gl->glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    gl->glGetBooleanv(GL_COLOR_WRITEMASK, colourMask);

    gl->glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom: on a device 100 high, an area at y 10 of height 20 starts at
    // 100 - 10 - 20 = 70.
    gl->glScissor(area.x(), device->height() - area.y() - area.height(), area.width(), area.height());
    // glClear obeys the colour mask, so a channel left masked would keep its old value.
    gl->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl->glClearColor(GLfloat(cleared.redF()), GLfloat(cleared.greenF()), GLfloat(cleared.blueF()),
                     GLfloat(cleared.alphaF()));
    gl->glClear(GL_COLOR_BUFFER_BIT);

    gl->glColorMask(colourMask[0], colourMask[1], colourMask[2], colourMask[3]);
    gl->glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    gl->glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
    if (!scissoring)
        gl->glDisable(GL_SCISSOR_TEST);
    painter.endNativePainting();
    return true;
}

} // namespace Orbel::Imaging
