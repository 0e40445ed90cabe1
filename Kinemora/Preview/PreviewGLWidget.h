#pragma once
// The OpenGL surface of a preview view: it covers the view and paints by calling back into it, with
// alpha and, where the display has them, sample buffers. Thread contract: main thread only.
#include <QGLWidget>

class PreviewView;

class PreviewGLWidget : public QGLWidget {
    Q_OBJECT
public:
    explicit PreviewGLWidget(PreviewView* view);
    ~PreviewGLWidget() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PreviewView* m_view;
};
