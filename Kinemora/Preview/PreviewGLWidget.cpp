// The preview's OpenGL surface.
#include "Kinemora/Preview/PreviewGLWidget.h"

#include "Kinemora/Preview/PreviewView.h"

#include <QPainter>

PreviewGLWidget::PreviewGLWidget(PreviewView* view)
    : QGLWidget(QGLFormat(QGL::AlphaChannel | QGL::SampleBuffers, 0))
    , m_view(view)
{
}

PreviewGLWidget::~PreviewGLWidget() = default;

void PreviewGLWidget::paintEvent(QPaintEvent* /*event*/)
{
    // A platform without OpenGL (the offscreen one) gives no context: nothing can be drawn there.
    if (!isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    m_view->drawContents(painter, QRectF(0, 0, m_view->width(), m_view->height()));
    painter.end();
}
