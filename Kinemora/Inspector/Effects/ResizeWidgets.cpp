/*
 * Measures all widgets before fixing any width, since the widest is known only after the first
 * pass; an empty list does nothing.
 */
#include "Kinemora/Inspector/Effects/ResizeWidgets.h"

#include <QWidget>

#include <algorithm>

void resizeWidgets(const QList<QWidget*>& widgets, int extra)
{
    int widest = 0;
    for (QWidget* widget : widgets) {
        widget->adjustSize();
        widest = std::max(widest, widget->width());
    }
    for (QWidget* widget : widgets) {
        widget->setMaximumWidth(widest + extra);
        widget->setMinimumWidth(widest + extra);
    }
}
