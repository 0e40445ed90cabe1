// The rows, fields, menus, panel wiring and type choices of the marker and transition panes.
#include "Kinemora/Inspector/EffectItemPane.h"

#include "Kinemora/Inspector/ClipPaneFields.h"
#include "Kinemora/Inspector/InspectorLayout.h"
#include "Kinemora/Inspector/InspectorValueTexts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QWidget>

#include <optional>
#include <utility>

// The rules for #label and #units match the object names that effectItemSecondsRow gives its two
// texts; changing a name on one side alone leaves that text with the plain QLabel rule.
const char* const EffectItemPaneStyleSheet =
    "* QLabel { font-size: 11px; min-width: 96px; max-width: 96px; }"
    "* QLabel#label { font-size: 11px; min-width: 96px; max-width: 96px; padding-left: 17px; }"
    "* QLabel#units { font-size: 11px; min-width: 66px; max-width: 66px; }"
    "* QLineEdit { font-size: 11px; min-width: 40px; max-width: 40px; }"
    "* QComboBox { font-size: 11px; width: 100%; }"
    "* QComboBox QAbstractItemView { background-color: white; }";

// EffectTypeChoice compares the chosen menu data with this text, so no plug-in identifier may
// equal it.
const char* const RandomEffectTypeData = "random";

QWidget* effectItemSecondsRow(const QString& label, QLineEdit* field, const QString& units)
{
    auto* row = new QWidget;
    QHBoxLayout* box = paneRow(row);
    auto* text = new QLabel(label);
    text->setObjectName(QStringLiteral("label"));
    auto* unitsText = new QLabel(units);
    unitsText->setObjectName(QStringLiteral("units"));
    box->addWidget(text);
    box->addWidget(field);
    box->addWidget(unitsText);
    return row;
}

void addEffectItemRows(QVBoxLayout* pane, QGroupBox* box, QVBoxLayout* column, std::initializer_list<QWidget*> rows)
{
    for (QWidget* row : rows) {
        column->addSpacing(8);
        column->addWidget(row);
    }
    pane->addWidget(box);
    // The expanding spacer takes the spare height, which keeps the box at the top of the pane.
    pane->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void showEffectItemSeconds(QLineEdit* field, const std::set<float>& values)
{
    field->setEnabled(true);
    // The earlier blocking state is put back afterwards, so a caller that already blocks the field
    // stays in control. setText also clears the field's modified mark, which makes takeTypedNumber
    // ignore a later loss of focus.
    const bool wasBlocked = field->blockSignals(true);
    field->setText(values.size() == 1 ? secondsString(*values.begin()) : nullString());
    field->blockSignals(wasBlocked);
}

void setEffectItemMenuRow(QComboBox* menu, int row)
{
    const bool wasBlocked = menu->blockSignals(true);
    menu->setCurrentIndex(row);
    menu->blockSignals(wasBlocked);
}

void disableEffectItemFields(std::initializer_list<QLineEdit*> fields, std::initializer_list<QComboBox*> menus)
{
    for (QLineEdit* field : fields) {
        field->setEnabled(false);
        field->clear();
    }
    for (QComboBox* menu : menus) {
        menu->setEnabled(false);
        setEffectItemMenuRow(menu, -1);
    }
}

void takeTypedNumber(QLineEdit* field, const std::function<void(float)>& apply)
{
    if (field->isModified()) {
        // Text that fails to parse stays in the field; unlike takeTypedSeconds, nothing here puts
        // the stored value back.
        if (const std::optional<float> typed = readTypedNumber(field->text()))
            apply(*typed);
    }
    selectTypedTextWhenFocused(field);
}

void disconnectCurrentPanel(EffectParameterPages& pages, QObject* pane)
{
    // connectCurrentPanel adds a connection on each call, so this must run between two calls for
    // the same panel, or one edit would reach the pane's slot twice. With the current panel
    // cleared, a second call does nothing.
    if (ConfigurableEffectParametersController* controller = pages.current()) {
        controller->disconnectAll();
        QObject::disconnect(controller, nullptr, pane, nullptr);
        pages.clearCurrent();
    }
}

void inspectCurrentPanel(const EffectParameterPages& pages, const ConfigurableEffectList& effects)
{
    if (ConfigurableEffectParametersController* controller = pages.current())
        controller->inspect(effects);
}

EffectTypeChoice::EffectTypeChoice(const QString& chosen, std::vector<Orbel::Foundation::String> drawable,
                                   const PaneClock& clock)
    : m_random(chosen == QLatin1String(RandomEffectTypeData))
    , m_chosen(Orbel::Foundation::makeString(chosen))
    , m_drawable(std::move(drawable))
    , m_draws(clock)
{
}

Orbel::Foundation::String EffectTypeChoice::nextIdentifier()
{
    // A fixed choice gives the same identifier for each item, while random draws anew on each
    // call, so the items of one edit can differ. Random needs a non-empty list: check
    // drawsFromNothing first.
    return m_random ? m_drawable[m_draws.indexBelow(m_drawable.size())] : m_chosen;
}
