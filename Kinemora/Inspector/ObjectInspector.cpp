// The object clips' pane: its two shared tabs, its filling from the selected object clips and its
// connections. The edits are in ObjectInspectorEdits.cpp.
#include "Kinemora/Inspector/ObjectInspector.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Kinemora/Inspector/ClipPaneFields.h"
#include "Kinemora/Inspector/InspectorLayout.h"
#include "Kinemora/Inspector/InspectorValueTexts.h"
#include "Kinemora/Inspector/ObjectClipLink.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"

#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"
#include "MotionFramework/PlugIns/TextEffectBehavior.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/Properties.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextStream>

#include <set>

namespace MF = Orbel::MotionFramework;

namespace {

const char* const ObjectPaneSource = "Kinemora/ObjectInspector";

// Margins 0, preferred width and minimum height.
void objectPaneSizePolicy(QWidget* widget)
{
    widget->setContentsMargins(0, 0, 0, 0);
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

// A tab page with its column: spacing 0, margins 4, 0, 4, 0.
QWidget* objectPaneTabPage(QVBoxLayout** column)
{
    // The page starts without a parent; the tab widget takes it over when build() adds it as a
    // tab.
    auto* page = new QWidget;
    objectPaneSizePolicy(page);
    *column = new QVBoxLayout(page);
    (*column)->setSpacing(0);
    (*column)->setContentsMargins(4, 0, 4, 0);
    return page;
}

// A row of widgets with margins 0.
QWidget* objectPaneRow(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QWidget;
    QHBoxLayout* box = paneRow(row);
    for (QWidget* widget : widgets)
        box->addWidget(widget);
    return row;
}

QWidget* objectPaneTimeRow(const QString& label, QLineEdit* field)
{
    auto* text = new QLabel(label);
    // The style sheet's "QLabel#label" rule matches this object name and fixes the width at 96
    // pixels, which lines up the time fields. Renaming it drops the label back to the plain QLabel
    // rule.
    text->setObjectName(QStringLiteral("label"));
    return objectPaneRow({text, field});
}

void addObjectPaneSpacer(QVBoxLayout* column)
{
    // The expanding height takes up the spare room below, so the rows above stay packed at the top
    // of the column.
    column->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// A time field's text for the values of the clips: the one value, else "-".
QString objectPaneTimeText(const std::set<float>& values, bool sign)
{
    // The set compares floats exactly: clips at 2.0 and 2.0 collapse to one value and show it,
    // while 2.0 and 3.5 leave two. An empty set also gives the "-" text.
    return values.size() == 1 ? fieldTimeText(*values.begin(), sign) : nullString();
}

// The one parameter an effect type shows: Move's side.
std::list<Orbel::Foundation::Properties> effectTypeParameterDescriptions(const QString& identifier)
{
    std::list<Orbel::Foundation::Properties> descriptions;
    // Other identifiers get an empty list, so their panel is built without a parameter.
    if (identifier != QString::fromWCharArray(MF::TextTransitionMoveIdentifier))
        return descriptions;
    using namespace Orbel::Imaging;
    Orbel::Foundation::Properties direction;
    // One Properties object describes one parameter: the key it is stored under, its default, its
    // type and its visible label.
    direction.setPropertyForKey(Orbel::Foundation::String(MF::TextTransitionSideDirectionKey),
                                TRANSITION_DESCRIPTION_KEY);
    direction.setPropertyForKey(MF::DefaultTextTransitionSideDirection, TRANSITION_DESCRIPTION_DEFAULT);
    direction.setPropertyForKey(Orbel::Foundation::String(TRANSITION_PARAMETER_SIDE_DIRECTION),
                                TRANSITION_DESCRIPTION_TYPE);
    direction.setPropertyForKey(Orbel::Foundation::makeString(ObjectInspector::tr("Direction")),
                                TRANSITION_DESCRIPTION_LABEL);
    descriptions.push_back(direction);
    return descriptions;
}

} // namespace

ObjectInspector::ObjectInspector(DocumentWindowServices* window)
    : Inspector(window)
    , m_clock([] { return std::time(nullptr); })
{
}

ObjectInspector::~ObjectInspector() = default;

// Creates the widgets and lays them out, but connects nothing and leaves the effect type menu
// empty. inspectSelection() fills that menu on first use and makes the connections, so build() has
// to run before it.
void ObjectInspector::build()
{
    QString style;
    QTextStream styleStream(&style);
    buildStyle(styleStream);
    styleStream.flush();
    setStyleSheet(style);
    setContentsMargins(4, 8, 4, 0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    auto* pane = new QVBoxLayout(this);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->setSpacing(16);
    m_tabs = new QTabWidget;
    objectPaneSizePolicy(m_tabs);

    m_link_box = new QCheckBox(tr("Linked to Photo"));
    m_start_field = new QLineEdit;
    m_end_field = new QLineEdit;
    m_duration_field = new QLineEdit;
    QVBoxLayout* timing = nullptr;
    QWidget* timingPage = objectPaneTabPage(&timing);
    timing->addSpacing(8);
    timing->addWidget(m_link_box, -1, Qt::AlignRight);
    timing->addSpacing(8);
    timing->addWidget(objectPaneTimeRow(tr("Start"), m_start_field));
    timing->addSpacing(4);
    timing->addWidget(objectPaneTimeRow(tr("End"), m_end_field));
    timing->addSpacing(4);
    timing->addWidget(objectPaneTimeRow(tr("Duration"), m_duration_field));
    timing->addSpacing(4);
    addObjectPaneSpacer(timing);

    m_effect_in_box = new QCheckBox(tr("Effect In"));
    // Tristate lets the box show a selection in which some clips have the effect and others don't.
    m_effect_in_box->setTristate(true);
    m_effect_out_box = new QCheckBox(tr("Effect Out"));
    m_effect_out_box->setTristate(true);
    m_effect_in_field = new QLineEdit;
    m_effect_out_field = new QLineEdit;
    m_in_out_menu = new QComboBox;
    // The order matters: chosenEffect() reads index 0 as the in side and any other index as the
    // out side. Adding the first item to an empty combo box selects it, so the pane starts on
    // Effect In.
    m_in_out_menu->addItem(tr("Effect In"));
    m_in_out_menu->addItem(tr("Effect Out"));
    m_effect_type_menu = new QComboBox;
    m_parameter_stack = new QStackedWidget;
    // Page 0 is a blank page and must be added first, because the pane switches to index 0
    // whenever there is no single effect type to show. Parameter panels follow from index 1.
    m_parameter_stack->addWidget(new QWidget);
    QVBoxLayout* effect = nullptr;
    QWidget* effectPage = objectPaneTabPage(&effect);
    effect->addSpacing(8);
    effect->addWidget(objectPaneRow({m_effect_in_box, m_effect_in_field}));
    effect->addWidget(objectPaneRow({m_effect_out_box, m_effect_out_field}));
    effect->addSpacing(8);
    effect->addWidget(new QLabel(tr("Edit:")));
    effect->addWidget(m_in_out_menu);
    effect->addSpacing(4);
    effect->addWidget(m_effect_type_menu);
    effect->addSpacing(8);
    effect->addWidget(m_parameter_stack);
    addObjectPaneSpacer(effect);

    m_tabs->addTab(timingPage, tr("Timing"));
    m_tabs->addTab(effectPage, tr("Effect"));
    pane->addWidget(m_tabs);
    addObjectPaneSpacer(pane);
}

void ObjectInspector::buildStyle(QTextStream& stream)
{
    stream << "* QLabel { font-size: 11px; }"
           << "* QLabel#label { font-size: 11px; min-width: 96px; max-width: 96px; padding-left: 18px; }"
           << "* QLineEdit { font-size: 11px; min-width: 78px; max-width: 78px; }"
           << "* QCheckBox { font-size: 11px; min-width: 119px; max-width: 119px; }"
           << "* QGroupBox:title { font-size: 14px; subcontrol-origin: padding; padding: 0px; }"
           << "* QComboBox { font-size: 11px; width: 100%; }"
           << "* QComboBox QAbstractItemView { background-color: white; }";
}

// The order here is the order of the menu rows. Each pair holds the visible name and the
// identifier that the menu keeps as item data.
void ObjectInspector::populateValidEffects(EffectTypeList& effects)
{
    effects.emplace_back(tr("None"), MF::TextTransitionNoneIdentifier);
    effects.emplace_back(tr("Fade"), MF::TextTransitionFadeIdentifier);
    effects.emplace_back(tr("Move"), MF::TextTransitionMoveIdentifier);
    effects.emplace_back(tr("Scale"), MF::TextTransitionScaleIdentifier);
}

void ObjectInspector::populateEffectTypeMenu(QComboBox* menu)
{
    // Clearing and refilling move the current index, which would otherwise be announced as a
    // change of effect type.
    const QSignalBlocker silent(menu);
    menu->clear();
    EffectTypeList effects;
    populateValidEffects(effects);
    // The identifier is stored as a QString under the default user role, where inspectSelection()
    // looks it up with findData(). A row's position is therefore free to change, but its data must
    // equal the effect's identifier.
    for (const auto& effect : effects)
        menu->addItem(effect.first, QVariant(Orbel::Foundation::getQString(effect.second)));
    menu->insertSeparator(menu->count());
    menu->addItem(tr("Random"), QVariant(QStringLiteral("random")));
}

// Connects the widgets to the edit slots. Qt does not merge repeated connections, so a second call
// without disconnectAll() in between would run each slot twice per signal.
void ObjectInspector::connectAll()
{
    connect(m_link_box, &QCheckBox::stateChanged, this, &ObjectInspector::linkedCheckboxStateChanged);
    connect(m_start_field, &QLineEdit::editingFinished, this, &ObjectInspector::startFieldEditingFinished);
    connect(m_end_field, &QLineEdit::editingFinished, this, &ObjectInspector::endFieldEditingFinished);
    connect(m_duration_field, &QLineEdit::editingFinished, this, &ObjectInspector::durationFieldEditingFinished);
    connect(m_effect_in_field, &QLineEdit::editingFinished, this, &ObjectInspector::effectInFieldEditingFinished);
    connect(m_effect_out_field, &QLineEdit::editingFinished, this, &ObjectInspector::effectOutFieldEditingFinished);
    connect(m_effect_in_box, &QCheckBox::stateChanged, this, &ObjectInspector::effectInCheckboxStateChanged);
    connect(m_effect_out_box, &QCheckBox::stateChanged, this, &ObjectInspector::effectOutCheckboxStateChanged);
    connect(m_in_out_menu, qOverload<int>(&QComboBox::currentIndexChanged), this, &ObjectInspector::effectInOutChanged);
    connect(m_effect_type_menu, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ObjectInspector::effectTypeChanged);
    // The parameter panel joins in only while one is shown, so showParameterPanel() has to come
    // before this call.
    if (m_current_controller) {
        m_current_controller->connectAll();
        connect(m_current_controller, &ConfigurableEffectParametersController::changeConfigurableEffectParameter, this,
                &ObjectInspector::setConfigurableEffectParameterForKey);
    }
}

// Cuts the widgets off from this pane, so that filling them does not count as an edit by the user.
// It also forgets the current parameter panel, so a later connectAll() leaves the panel out unless
// showParameterPanel() has run again.
void ObjectInspector::disconnectAll()
{
    // Naming this as the receiver removes just the connections into the pane and keeps those to
    // other receivers, such as the widgets' internal ones.
    for (QObject* widget : std::initializer_list<QObject*>{m_link_box, m_start_field, m_end_field, m_duration_field,
                                                           m_effect_in_field, m_effect_out_field, m_effect_in_box,
                                                           m_effect_out_box, m_in_out_menu, m_effect_type_menu})
        disconnect(widget, nullptr, this, nullptr);
    hideParameterPanel();
}

void ObjectInspector::hideParameterPanel()
{
    // A null controller means no panel is in use, so repeated calls do nothing.
    if (!m_current_controller)
        return;
    m_current_controller->disconnectAll();
    disconnect(m_current_controller, nullptr, this, nullptr);
    // Only the pointer to the current panel is dropped. The controller stays in the lookup and its
    // widget in the stack, ready for the next clip with the same effect type.
    m_current_controller = nullptr;
}

// Looks up without building: an identifier whose panel has not been shown yet gives null.
ConfigurableEffectParametersController* ObjectInspector::controllerForEffect(const QString& identifier) const
{
    return m_configurable_effect_parameters_controller_lookup.value(identifier, nullptr);
}

// Makes the panel for an effect type current, building it on first use and reusing it afterwards.
// It connects nothing itself; connectAll() does that for the panel made current here.
void ObjectInspector::showParameterPanel(const QString& identifier)
{
    if (!m_configurable_effect_parameters_controller_lookup.contains(identifier)) {
        auto* controller = new ConfigurableEffectParametersController(this);
        controller->build(effectTypeParameterDescriptions(identifier));
        m_configurable_effect_parameters_controller_lookup.insert(identifier, controller);
        m_parameter_stack->addWidget(controller->widget());
    }
    const Orbel::Foundation::String effect_identifier = Orbel::Foundation::makeString(identifier);
    // The identifier must survive the trip through the Foundation string and back, and still find
    // its one entry in the lookup.
    DoThrowIn(ObjectPaneSource,
              m_configurable_effect_parameters_controller_lookup.count(Orbel::Foundation::getQString(effect_identifier))
                  == 1);
    m_current_controller = m_configurable_effect_parameters_controller_lookup.value(identifier);
    m_parameter_stack->setCurrentWidget(m_current_controller->widget());
}

// Every clip the pane reads goes through filteredObjectClip(), so narrowing that test narrows the
// whole pane.
ObjectInspector::ObjectClipSet ObjectInspector::filteredSelectedObjectClips(const Selection& selection) const
{
    ObjectClipSet clips;
    for (const auto& clip : selection.selectedObjectClips())
        if (filteredObjectClip(clip))
            clips.insert(clip);
    return clips;
}

// Gives the effect on the side picked in the in/out menu. The result can be null, and callers test
// for that.
std::shared_ptr<MF::ConfigurableEffect> ObjectInspector::chosenEffect(const MF::NewObjectClip& clip) const
{
    return m_in_out_menu->currentIndex() == 0 ? clip.inEffect() : clip.outEffect();
}

// Fills the pane in a fixed order: disconnect, gather the clips' values, set the widgets, pick the
// parameter panel, connect, then hand the effects to the panel. Setting the widgets after
// connecting would send the pane's own filling to the edit slots.
void ObjectInspector::inspectSelection(std::shared_ptr<Selection> selection)
{
    disconnectAll();
    const ObjectClipSet clips = filteredSelectedObjectClips(*selection);
    // Each set collapses equal values, so its size tells whether the clips agree: one entry is a
    // shared value, more are mixed values, none means no clips. Clips starting at 2, 2 and 5 s
    // give {2, 5}, and the start field shows "-".
    std::set<bool> linked, inOn, outOn;
    std::set<float> starts, ends, durations, inLengths, outLengths;
    std::set<QString> identifiers;
    for (const auto& clip : clips) {
        linked.insert(isLinkedToPhoto(*clip));
        starts.insert(clip->objectClipStartTime().seconds());
        ends.insert(clip->objectClipEndTime().seconds());
        durations.insert(clip->duration().seconds());
        const float in = clip->fadeInTime().seconds();
        const float out = clip->fadeOutTime().seconds();
        inLengths.insert(in);
        outLengths.insert(out);
        // A fade time of zero stands for an effect that is switched off.
        inOn.insert(in != 0);
        outOn.insert(out != 0);
        // A clip without an effect on the chosen side adds no identifier, so a Fade clip next to
        // one with no effect gives {Fade}.
        if (const auto effect = chosenEffect(*clip))
            identifiers.insert(Orbel::Foundation::getQString(effect->identifier()));
    }
    // Runs after the values are gathered and while the widgets are still disconnected.
    inspectObjectClips(clips);

    m_link_box->setEnabled(true);
    if (linked.size() == 1)
        m_link_box->setCheckState(*linked.begin() ? Qt::Checked : Qt::Unchecked);
    else
        m_link_box->setCheckState(Qt::PartiallyChecked);
    // The times are locked only when all the clips are linked, since a linked clip takes its span
    // from the photo. A mixed selection gives {false, true} and keeps the fields open.
    const bool allLinked = linked == std::set<bool>{true};
    for (QLineEdit* field : {m_start_field, m_end_field, m_duration_field})
        field->setEnabled(!allLinked);
    m_start_field->setText(objectPaneTimeText(starts, true));
    m_end_field->setText(objectPaneTimeText(ends, true));
    m_duration_field->setText(objectPaneTimeText(durations, false));

    // Lengths {0} uncheck the box and lock the field, and {0.5} checks it and shows the time.
    // Lengths {0.5, 1} show "-" in an open field, with the box filled from the on/off set, here
    // {true}; {0, 1} passes {false, true}.
    const auto fillEffectLength = [](QCheckBox* box, QLineEdit* field, const std::set<float>& lengths,
                                     const std::set<bool>& on) {
        box->setEnabled(true);
        if (lengths.size() == 1) {
            const float length = *lengths.begin();
            box->setCheckState(length != 0 ? Qt::Checked : Qt::Unchecked);
            field->setEnabled(length != 0);
            field->setText(fieldTimeText(length, false));
        } else {
            fillTriState(box, on);
            field->setEnabled(true);
            field->setText(nullString());
        }
    };
    fillEffectLength(m_effect_in_box, m_effect_in_field, inLengths, inOn);
    fillEffectLength(m_effect_out_box, m_effect_out_field, outLengths, outOn);

    if (m_effect_type_menu->count() == 0)
        populateEffectTypeMenu(m_effect_type_menu);
    m_effect_type_menu->setEnabled(true);
    {
        const QSignalBlocker silent(m_effect_type_menu);
        // An index of -1 leaves the menu without a choice. That happens when the effect types
        // differ, when there is no effect, and when findData() knows no such identifier.
        m_effect_type_menu->setCurrentIndex(
            identifiers.size() == 1 ? m_effect_type_menu->findData(*identifiers.begin(), Qt::UserRole,
                                                                   Qt::MatchExactly | Qt::MatchCaseSensitive)
                                    : -1);
    }
    // A panel edits one effect type, so without a single identifier the stack returns to its blank
    // page.
    if (identifiers.size() == 1) {
        showParameterPanel(*identifiers.begin());
    } else {
        m_parameter_stack->setCurrentIndex(0);
        hideParameterPanel();
    }
    connectAll();
    if (m_current_controller) {
        // A current controller implies a single shared identifier, so the effects collected here
        // are of one type even when they come from several clips.
        ConfigurableEffectList effects;
        for (const auto& clip : clips)
            if (auto effect = chosenEffect(*clip))
                effects.push_back(std::move(effect));
        m_current_controller->inspect(effects);
    }
    updateSelection();
}

// Resets the pane to an empty, greyed state. Disconnecting comes first so that clearing fields and
// unchecking boxes does not reach the edit slots; the connections stay off until connectAll() runs
// again.
void ObjectInspector::disableAllFields()
{
    disconnectAll();
    m_link_box->setEnabled(false);
    m_link_box->setCheckState(Qt::Unchecked);
    for (QLineEdit* field : {m_start_field, m_end_field, m_duration_field, m_effect_in_field, m_effect_out_field}) {
        field->setEnabled(false);
        field->clear();
    }
    for (QCheckBox* box : {m_effect_in_box, m_effect_out_box}) {
        box->setEnabled(false);
        box->setCheckState(Qt::Unchecked);
    }
    m_effect_type_menu->setEnabled(false);
    m_effect_type_menu->setCurrentIndex(-1);
    m_parameter_stack->setCurrentIndex(0);
}

// Does nothing here; inspectSelection() calls it as its last step, once the pane is filled and
// connected.
void ObjectInspector::updateSelection() {}

// Accepts every clip, so the pane shows the whole selection of object clips.
bool ObjectInspector::filteredObjectClip(const ObjectClipPtr&) const
{
    return true;
}

// Does nothing here; inspectSelection() passes it the filtered clips before it sets the shared
// widgets.
void ObjectInspector::inspectObjectClips(const ObjectClipSet&) {}
