#pragma once
// What the on-screen tests of the render dialog share: the wait for the window to be shown, and the check
// that its children are laid out inside it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>
#include <QWindow>

#include "Support/WaitUntil.h"

namespace RenderDialogTest {

inline bool exposed(QWidget& window)
{
    return Kinemora::Testing::waitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); });
}

// What counts as squeezed: labels, buttons and boxes below their own minimum; with styled widths also line
// edits, and in width only where no style rule fixes the width.
enum class SqueezeRule { AllWidths, StyledWidths };

// Every visible child widget lies inside the window and is not squeezed; `shot` names the kept screenshot.
inline void expectLaidOutInside(QWidget& window, const QString& shot, SqueezeRule rule = SqueezeRule::AllWidths)
{
    const bool styled = rule == SqueezeRule::StyledWidths;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&window) || child->isWindow())
            continue;
        const QRect area(child->mapTo(&window, QPoint(0, 0)), child->size());
        EXPECT_TRUE(window.rect().contains(area))
            << child->metaObject()->className() << " " << child->objectName().toStdString() << " outside "
            << shot.toStdString();
        const QSize least = child->minimumSizeHint();
        if (qobject_cast<QLabel*>(child) || qobject_cast<QPushButton*>(child) || qobject_cast<QComboBox*>(child)
            || (styled && qobject_cast<QLineEdit*>(child))) {
            const bool fixedWidth = styled && child->maximumWidth() < QWIDGETSIZE_MAX;
            EXPECT_TRUE((fixedWidth || child->width() >= least.width()) && child->height() >= least.height())
                << child->metaObject()->className() << " " << child->objectName().toStdString() << " squeezed in "
                << shot.toStdString();
        }
    }
}

} // namespace RenderDialogTest
