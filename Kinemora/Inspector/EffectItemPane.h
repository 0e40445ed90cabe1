#pragma once
// What the marker and transition panes share. Each of their items carries one effect of a plug-in kind:
// the pane shows seconds fields and a type menu with a random choice above the parameter page of the
// items' type, and applies every edit to all selected items in one undo step before it fills itself again.
// Thread contract: main thread only.
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/EffectParameterPages.h"
#include "Kinemora/Inspector/Inspector.h"
#include "Kinemora/Inspector/PaneRandomDraws.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParameterController.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectValueArray.h"
#include "Kinemora/Window/DocumentWindowServices.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "OrbelFoundation/String.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <set>
#include <vector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QVBoxLayout;
class QWidget;

// The style sheet of the panes: fixed widths of labels ("label" indented), units and fields.
extern const char* const EffectItemPaneStyleSheet;
// The data of a type menu's "Random" item.
extern const char* const RandomEffectTypeData;

// A row of `label` (named "label"), the field and `units` (named "units").
QWidget* effectItemSecondsRow(const QString& label, QLineEdit* field, const QString& units);
// Each row below 8 pixels of space in the box's column, then the box in the pane above a stretch.
void addEffectItemRows(QVBoxLayout* pane, QGroupBox* box, QVBoxLayout* column, std::initializer_list<QWidget*> rows);

// The field enabled, showing the items' one value ("-" for several) without announcing the text.
void showEffectItemSeconds(QLineEdit* field, const std::set<float>& values);
// The menu's current row set without announcing it (-1: no current row).
void setEffectItemMenuRow(QComboBox* menu, int row);
// The fields emptied and the menus without a current row, all disabled.
void disableEffectItemFields(std::initializer_list<QLineEdit*> fields, std::initializer_list<QComboBox*> menus);

// The end of editing in a number field. Qt announces it again when the field loses the focus, so text not
// typed since the filling does nothing; a typed number goes to `apply`, text that is no number changes
// nothing; then the text is selected while the field keeps the focus.
void takeTypedNumber(QLineEdit* field, const std::function<void(float)>& apply);

// The current panel's editors connected, its edits going to the pane's slot.
template <typename Pane>
void connectCurrentPanel(const EffectParameterPages& pages, Pane* pane,
                         void (Pane::*slot)(const ConfigurableEffectValueArray&, const Orbel::Foundation::String&))
{
    if (ConfigurableEffectParametersController* controller = pages.current()) {
        controller->connectAll();
        QObject::connect(controller, &ConfigurableEffectParametersController::changeConfigurableEffectParameter, pane,
                         slot);
    }
}
// The current panel's editors and its edits disconnected from the pane; no panel is current.
void disconnectCurrentPanel(EffectParameterPages& pages, QObject* pane);
// The current panel, if any, shows the effects.
void inspectCurrentPanel(const EffectParameterPages& pages, const ConfigurableEffectList& effects);

// A type menu's choice for the edited items, one item at a time: the chosen identifier, or for "random"
// one drawn for each item among the drawable ones.
class EffectTypeChoice {
public:
    EffectTypeChoice(const QString& chosen, std::vector<Orbel::Foundation::String> drawable, const PaneClock& clock);

    // "Random" with nothing to draw from: there is nothing to apply.
    bool drawsFromNothing() const { return m_random && m_drawable.empty(); }
    // The identifier of the next item.
    Orbel::Foundation::String nextIdentifier();

private:
    const bool m_random;
    const Orbel::Foundation::String m_chosen;
    const std::vector<Orbel::Foundation::String> m_drawable;
    PaneRandomDraws m_draws;
};

// The identifiers of plug-ins, in their order.
template <typename PlugIns>
std::vector<Orbel::Foundation::String> identifiersOfPlugIns(const PlugIns& plugIns)
{
    std::vector<Orbel::Foundation::String> identifiers;
    for (const auto& plugIn : plugIns)
        identifiers.push_back(plugIn->identifier());
    return identifiers;
}

// Each item edited in one undo group, then the pane filled again from the window's selection.
template <typename Items, typename Edit>
void editEffectItemsInOneStep(Inspector& pane, const Items& items, Edit edit)
{
    pane.documentModel()->inUndoGroup([&] {
        for (const auto& item : items)
            edit(item);
    });
    pane.inspectSelection(pane.documentWindow()->selection());
}

// A panel's edit: the effect of each item (`effectOf`) given one of the values, drawn for each item, in one
// undo step. The panels never report an empty choice; there would be nothing to apply.
template <typename Items, typename EffectOf>
void setDrawnParameterOfEffectItems(Inspector& pane, const Items& items, const PaneClock& clock,
                                    const ConfigurableEffectValueArray& values, const Orbel::Foundation::String& key,
                                    EffectOf effectOf)
{
    if (values.empty())
        return;
    PaneRandomDraws draws(clock);
    editEffectItemsInOneStep(pane, items, [&](const auto& item) {
        effectOf(item)->setParameterForKey(values[draws.indexBelow(values.size())], key);
    });
}
