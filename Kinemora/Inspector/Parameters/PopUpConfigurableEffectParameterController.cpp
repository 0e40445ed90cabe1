/*
 * Translates between the rows of a pop-up and the integers a parameter stores. A kind's
 * constructor fills the item list, build copies it into the combo box, inspect finds the row of
 * the shared value, and valueChanged turns a chosen row back into one value or, for "Random", into
 * all of them. The list must be complete before build: a later item would have no row, yet still
 * be among the values "Random" reports.
 */
#include "Kinemora/Inspector/Parameters/PopUpConfigurableEffectParameterController.h"

#include "Kinemora/Inspector/Parameters/ParameterValueReads.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QSizePolicy>
#include <QVBoxLayout>

#include <functional>
#include <vector>

void PopUpConfigurableEffectParameterController::addMenuItem(const QString& text, int value)
{
    m_menu_items.emplace_back(text, value);
}

void PopUpConfigurableEffectParameterController::addTranslatedMenuItems(
    std::initializer_list<std::pair<const char*, int>> items)
{
    for (const auto& item : items)
        addMenuItem(QCoreApplication::translate("QObject", item.first), item.second);
}

void PopUpConfigurableEffectParameterController::build(QVBoxLayout* row)
{
    m_combo_box = new QComboBox;
    for (const auto& item : m_menu_items)
        m_combo_box->addItem(item.first, item.second);
    // Inserting at the count appends: with four items in rows 0 to 3, the separator becomes row 4
    // and "Random" row 5.
    m_combo_box->insertSeparator(m_combo_box->count());
    m_combo_box->addItem(QObject::tr("Random"), RandomItemValue);
    m_combo_box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    row->addWidget(m_combo_box, -1, Qt::AlignLeft);
}

void PopUpConfigurableEffectParameterController::inspect(const ConfigurableEffectList& effects)
{
    std::vector<int> values;
    const bool readable = distinctValues(effects, readParameterInteger, std::equal_to<int>(), &values);
    // Without the block, moving the current row while connected would come back through
    // valueChanged as an edit.
    const QSignalBlocker blocker(m_combo_box);
    if (readable && values.size() == 1)
        m_combo_box->setCurrentIndex(m_combo_box->findData(values.front()));
    else
        m_combo_box->setCurrentIndex(-1);
}

void PopUpConfigurableEffectParameterController::connectAll()
{
    connect(m_combo_box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PopUpConfigurableEffectParameterController::valueChanged, Qt::UniqueConnection);
}

void PopUpConfigurableEffectParameterController::disconnectAll()
{
    disconnect(m_combo_box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &PopUpConfigurableEffectParameterController::valueChanged);
}

void PopUpConfigurableEffectParameterController::valueChanged(int index)
{
    const QVariant data = m_combo_box->itemData(index);
    // No item (the pop-up emptied) is no choice.
    if (!data.isValid())
        return;
    const int value = data.toInt();
    ConfigurableEffectValueArray values;
    // No item may use 1024 as its own value, or choosing it would report the whole list. With the
    // items 1 and 2, "Random" reports {1, 2}.
    if (value == RandomItemValue) {
        for (const auto& item : m_menu_items)
            values.push_back(item.second);
    } else {
        values.push_back(value);
    }
    reportValues(values);
}
