/*
 * Puts an event filter on the slider that lets go of it when its window is blocked; the slider
 * owns the filter, so both go together.
 */
#include "UILibrary/Widgets/SliderDragEnding.h"

#include <QAbstractSlider>
#include <QEvent>

namespace {

class BlockedDragEnder : public QObject {
public:
    explicit BlockedDragEnder(QAbstractSlider* slider)
        : QObject(slider)
        , m_slider(slider)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt hands a blocked window's event to each of its widgets.
        if (watched == m_slider && event->type() == QEvent::WindowBlocked && m_slider->isSliderDown())
            m_slider->setSliderDown(false);
        // The event is only observed, so the slider still gets it.
        return false;
    }

private:
    QAbstractSlider* m_slider;
};

} // namespace

void endDragWhenWindowBlocked(QAbstractSlider* slider)
{
    slider->installEventFilter(new BlockedDragEnder(slider));
}
