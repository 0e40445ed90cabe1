/*
 * Passes the parent on to QWidget and leaves both tooltip hooks with empty bodies.
 */
#include "UILibrary/Widgets/BaseWidget.h"

BaseWidget::BaseWidget(QWidget* parent)
    : QWidget(parent)
{
}

BaseWidget::~BaseWidget() = default;

void BaseWidget::removeAllToolTips() {}

void BaseWidget::addToolTipInRect(const QRectF&, const QString&) {}
