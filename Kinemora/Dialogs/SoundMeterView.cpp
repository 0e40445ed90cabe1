/*
 * Draws the latest level as a row of outlined segments. setLevel stores the value and schedules a
 * repaint, and paintEvent works out the layout anew from the widget's size.
 */
#include "Kinemora/Dialogs/SoundMeterView.h"

#include <QPainter>

SoundMeterView::SoundMeterView(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(75, 20);
}

void SoundMeterView::setLevel(float level)
{
    m_level = level;
    update();
}

void SoundMeterView::paintEvent(QPaintEvent*)
{
    const int available = width() - 2;
    // At 75 pixels wide, 73 are available: 67 / 9 gives 7 gaps, hence 8 segments of (73 - 21) / 8
    // = 6.5 pixels, drawn 6 wide.
    const int gaps = (available - 6) / 9;
    if (gaps < 0)
        return;
    const int count = gaps + 1;
    const float segment_width = float(available - 3 * gaps) / float(count);
    QPainter painter(this);
    painter.setPen(QPen(QColor(160, 160, 164), 1));
    for (int i = 0; i < count; ++i) {
        const QRect segment(int(float(i) * (segment_width + 3)), 1, int(segment_width), height() - 2);
        // With 8 segments the sixth has 0.6875 and stays green; the seventh, at 0.8125, is the
        // first red one.
        const float threshold = (float(i) + 0.5f) / float(count);
        if (m_level > threshold)
            painter.fillRect(segment, threshold > 0.75f ? QColor(255, 0, 0) : QColor(0, 255, 0));
        // A rectangle's outline drawn with a 1-pixel pen covers one column and row more than its fill.
        painter.drawRect(segment.adjusted(0, 0, -1, -1));
    }
}
