#pragma once
// Gives the widgets one fixed width: the widest natural width among them plus `extra`.
// Thread contract: main thread only.
#include <QList>

class QWidget;

void resizeWidgets(const QList<QWidget*>& widgets, int extra);
