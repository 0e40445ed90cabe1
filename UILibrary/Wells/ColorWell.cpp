/*
 * Paints a fixed-size colour button and runs the colour dialog when it is clicked. The button's
 * own signals drive the slots: pressed and released keep the flag that paintEvent reads for the
 * background, and clicked opens the dialog. A chosen colour goes through setColor, which stores
 * it, schedules a repaint and emits colorChanged, just as a call from outside does.
 */
#include "UILibrary/Wells/ColorWell.h"

#include <QColorDialog>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

const QColor outlineGray(192, 192, 192);
const QColor pressedGray(224, 224, 224);

} // namespace

ColorWell::ColorWell(const QString& caption, QWidget* parent)
    : QPushButton(parent)
    , m_caption(caption)
{
    setStyleSheet("ColorWell { border: none; }");
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumSize(sizeHint());
    setMaximumSize(sizeHint());
    // Neither default nor auto-default, so that Enter in a surrounding dialog does not open the
    // colour dialog.
    setDefault(false);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &ColorWell::wasClicked);
    connect(this, &QPushButton::pressed, this, &ColorWell::wasPressed);
    connect(this, &QPushButton::released, this, &ColorWell::wasReleased);
}

ColorWell::~ColorWell() = default;

QSize ColorWell::sizeHint() const
{
    return QSize(38, 24);
}

void ColorWell::setColor(const QColor& color)
{
    m_color = color;
    update();
    emit colorChanged(m_color);
}

void ColorWell::wasClicked()
{
    const QColor chosen = QColorDialog::getColor(m_color, this, m_caption,
                                                 QColorDialog::ShowAlphaChannel | QColorDialog::DontUseNativeDialog);
    // A cancelled dialog returns an invalid colour; the old one then stays and no signal is sent.
    if (chosen.isValid())
        setColor(chosen);
}

void ColorWell::wasPressed()
{
    m_pressed = true;
}

void ColorWell::wasReleased()
{
    m_pressed = false;
}

void ColorWell::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.fillRect(rect(), m_pressed ? pressedGray : QColor(255, 255, 255));
    painter.setPen(QPen(outlineGray, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the given size, hence the minus one.
    painter.drawRect(0, 0, w - 1, h - 1);

    // The swatch covers the pixels (6, 5) to (w - 7, h - 6).
    const QRectF swatch(6, 5, w - 12, h - 10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The two triangles meet on the diagonal from bottom left to top right, black below and white
    // above, so a translucent colour can be judged against both.
    painter.drawPolygon(QPolygonF({swatch.bottomLeft(), swatch.bottomRight(), swatch.topRight()}));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({swatch.bottomLeft(), swatch.topLeft(), swatch.topRight()}));
    // Until a valid colour is set, the bare triangles show.
    if (m_color.isValid())
        painter.fillRect(swatch, m_color);

    QPainterPath outline;
    outline.moveTo(6, h - 6);
    outline.lineTo(6, 5);
    outline.lineTo(w - 7, 5);
    outline.lineTo(w - 7, h - 6);
    outline.closeSubpath();
    painter.setPen(QPen(outlineGray, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}
