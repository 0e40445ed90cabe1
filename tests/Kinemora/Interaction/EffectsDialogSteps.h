#pragma once
// What the effect checks do with the window's effects dialog, as a user works it: find the open dialog,
// choose Monochrome at full strength in its first section, click OK or Cancel, and pick an item of a pop-up
// menu with the mouse. Thread contract: main thread only.
#include <QDialogButtonBox>

class DocumentWindow;
class EffectSectionWidget;
class EffectsDialog;
class QComboBox;
class QVariant;
class QWidget;

// The window's visible effects dialog; null when none is open.
EffectsDialog* effectsDialogStepOpenDialog(DocumentWindow& window);
// The widget that takes the keys now, or the fallback.
QWidget* effectsDialogStepFocus(QWidget* fallback);
// The section's disclosure button clicked.
void effectsDialogStepOpenSection(EffectSectionWidget* section);
// Monochrome typed into the first section's selector, the section opened and its strength dragged full.
bool effectsDialogStepChooseMonochrome(EffectsDialog& dialog);
// The button clicked; once the dialog is gone the window is active again, as a window manager makes it.
bool effectsDialogStepClick(DocumentWindow& window, EffectsDialog& dialog, QDialogButtonBox::StandardButton which);
// The menu's pop-up opened and the item of the data clicked in it.
bool effectsDialogStepPick(QComboBox* menu, const QVariant& data);
