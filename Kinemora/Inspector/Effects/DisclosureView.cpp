/*
 * Shows or hides itself and emits resized once the visibility has changed, around a layout without
 * margins.
 */
#include "Kinemora/Inspector/Effects/DisclosureView.h"

#include <QHBoxLayout>

DisclosureView::DisclosureView(QWidget* parent)
    : QWidget(parent)
    , m_content_layout(new QHBoxLayout(this))
{
    m_content_layout->setContentsMargins(0, 0, 0, 0);
}

void DisclosureView::slideIn()
{
    show();
    emit resized();
}

void DisclosureView::slideOut()
{
    hide();
    emit resized();
}
