#pragma once
// The editor of a parameter that is a choice among named integer values: a pop-up of the kind's items,
// then a separator and "Random", which reports every item's value so that each effect gets one of them.
// Thread contract: main thread only.
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParameterController.h"

#include <QString>

#include <initializer_list>
#include <list>
#include <utility>

class QComboBox;

class PopUpConfigurableEffectParameterController : public ConfigurableEffectParameterController {
    Q_OBJECT

public:
    // The value of "Random"; never stored by the panel, shown as "Random" when a document holds it.
    static constexpr int RandomItemValue = 1024;

    using ConfigurableEffectParameterController::ConfigurableEffectParameterController;

    void build(QVBoxLayout* row) override;
    // An integer value no item has, like differing values, leaves no current item.
    void inspect(const ConfigurableEffectList& effects) override;
    void connectAll() override;
    void disconnectAll() override;

    // Null until build.
    QComboBox* comboBox() const { return m_combo_box; }
    const std::list<std::pair<QString, int>>& menuItems() const { return m_menu_items; }

public slots:
    void valueChanged(int index);

protected:
    // The kinds' constructors add their items, before build.
    void addMenuItem(const QString& text, int value);
    // Items whose texts are translated in the context "QObject".
    void addTranslatedMenuItems(std::initializer_list<std::pair<const char*, int>> items);

private:
    QComboBox* m_combo_box = nullptr;
    std::list<std::pair<QString, int>> m_menu_items;
};
