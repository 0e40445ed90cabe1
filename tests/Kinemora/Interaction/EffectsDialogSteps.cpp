/*
 * Works the effects dialog through real key and mouse events and waits for the window to follow.
 * The steps that can fail return false instead of failing the check themselves, so the caller has
 * to test the result. Waits end after 10 seconds at most.
 */
#include "EffectsDialogSteps.h"

#include "EffectProbes.h"

#include "Kinemora/Inspector/Effects/DisclosureButton.h"
#include "Kinemora/Inspector/Effects/EffectSectionWidget.h"
#include "Kinemora/Inspector/Effects/EffectsDialog.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"
#include "Kinemora/Window/DocumentWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

EffectsDialog* effectsDialogStepOpenDialog(DocumentWindow& window)
{
    // The search goes through all descendants of the window, and a hidden dialog can still be
    // among them, so visibility decides.
    for (EffectsDialog* dialog : window.findChildren<EffectsDialog*>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

QWidget* effectsDialogStepFocus(QWidget* fallback)
{
    return QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
}

void effectsDialogStepOpenSection(EffectSectionWidget* section)
{
    QTest::mouseClick(section->disclosureButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
}

bool effectsDialogStepChooseMonochrome(EffectsDialog& dialog)
{
    if (dialog.sections().empty())
        return false;
    EffectSectionWidget* section = dialog.sections().front();
    // The selector gets the focus first because the name is typed into it as keys.
    section->selector()->setFocus(Qt::OtherFocusReason);
    // The menu finds an item by what was typed within the keyboard interval; on a loaded machine a key can
    // come after it and start the search again, so the name is typed again once the interval is over.
    for (int typed = 0; typed < 3 && section->selector()->currentText() != QLatin1String("Monochrome"); ++typed) {
        if (typed > 0)
            QTest::qWait(QApplication::keyboardInputInterval() + 100);
        QTest::keyClicks(section->selector(), QStringLiteral("Monochrome"));
    }
    if (section->selector()->currentText() != QLatin1String("Monochrome"))
        return false;
    effectsDialogStepOpenSection(section);
    auto* slider = section->controller()->widget()->findChild<QSlider*>();
    // The drag takes its positions from the slider's width, so the opened section must be laid out
    // first.
    if (!slider || !QTest::qWaitFor([&] { return slider->isVisible() && slider->width() > 40; }, 10000))
        return false;
    effectProbeDragAcross(slider);
    // The drag counts as done above three quarters of the range: with a maximum of 100 the value
    // must be at least 76.
    return slider->value() > slider->maximum() * 3 / 4;
}

bool effectsDialogStepClick(DocumentWindow& window, EffectsDialog& dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(dialog.buttonBox()->button(which), Qt::LeftButton);
    // The wait asks the window for a visible dialog and leaves the dialog reference alone, which
    // may no longer be valid after the click.
    if (!QTest::qWaitFor([&] { return !effectsDialogStepOpenDialog(window); }, 10000))
        return false;
    window.activateWindow();
    return QTest::qWaitFor([&] { return window.isActiveWindow(); }, 10000);
}

bool effectsDialogStepPick(QComboBox* menu, const QVariant& data)
{
    // Unknown data returns false before the pop-up opens, so no open menu is left behind.
    const int row = menu->findData(data);
    if (row < 0)
        return false;
    menu->showPopup();
    QAbstractItemView* list = menu->view();
    if (!QTest::qWaitFor([&] { return list->isVisible(); }, 10000))
        return false;
    const QModelIndex index = list->model()->index(row, menu->modelColumn(), list->rootIndex());
    // visualRect gives the item's place in the viewport as scrolled now, so an item further down
    // has to be scrolled into view before its centre is clicked.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
    return QTest::qWaitFor([&] { return !list->isVisible(); }, 10000);
}
