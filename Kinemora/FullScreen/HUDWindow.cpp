/*
 * Draws a dock widget as a dark panel with its own title bar, see-through while floating and cut
 * to rounded corners. The title bar closes its parent and lets mouse presses through to it, while
 * the panel renews its mask at every resize.
 */
#include "Kinemora/FullScreen/HUDWindow.h"

#include <QBitmap>
#include <QColor>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

HUDWindowTitleBar::HUDWindowTitleBar(const QString& title, QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(20);
    m_close_button = new QPushButton(this);
    m_close_button->setFlat(true);
    m_close_button->setFixedSize(20, 20);
    m_close_button->setIcon(QIcon(QStringLiteral(":/images/HUDCloseButton.png")));
    m_close_button->setFocusPolicy(Qt::NoFocus);
    if (parent)
        connect(m_close_button, &QPushButton::clicked, parent, &QWidget::close);
    m_title_label = new QLabel(title, this);
    m_title_label->setAlignment(Qt::AlignCenter);
    m_title_label->setStyleSheet(QStringLiteral("QLabel { color: white; }"));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_close_button);
    layout->addWidget(m_title_label);
}

void HUDWindowTitleBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    // At the fixed height of 20, rows 0 to 9 get the lighter grey and rows 10 to 19 the darker.
    const int half = height() / 2;
    painter.fillRect(QRect(0, 0, width(), half), QColor(64, 64, 64));
    painter.fillRect(QRect(0, half, width(), half), QColor(46, 46, 46));
}

void HUDWindowTitleBar::mousePressEvent(QMouseEvent* event)
{
    event->ignore();
}

HUDWindow::HUDWindow(const QString& title, QWidget* parent)
    : QDockWidget(parent)
{
    setTitleBarWidget(new HUDWindowTitleBar(title, this));
    // Connected in the constructor, so a derived class that calls setFloating(true) in its own
    // constructor already gets the opacity.
    connect(this, &QDockWidget::topLevelChanged, this, &HUDWindow::ensureOpacity);
}

void HUDWindow::ensureOpacity(bool topLevel)
{
    if (topLevel)
        setWindowOpacity(0.6);
}

void HUDWindow::resizeEvent(QResizeEvent* /*event*/)
{
    // The corners are cut only while the panel is a window; a mask left from floating would clip
    // it when docked.
    if (!isWindow()) {
        clearMask();
        return;
    }
    QPixmap shape(size());
    shape.fill(Qt::white);
    QPainter painter(&shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The radii are percentages of half the width and half the height: a panel of 300 by 100 gets
    // corners of 7.5 by 2.5 pixels.
    painter.drawRoundedRect(shape.rect(), 5, 5, Qt::RelativeSize);
    painter.end();
    // White becomes the transparent part, leaving the black rounded shape visible. The painter has
    // to be finished with the pixmap before this.
    setMask(shape.createMaskFromColor(Qt::white));
}
