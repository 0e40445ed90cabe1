// The transition pane: its layout, its type menu, its filling from the selected transitions and its edits.
#include "Kinemora/Inspector/TransitionInspector.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/ClipPaneFields.h"
#include "Kinemora/Inspector/InspectorLayout.h"
#include "Kinemora/Inspector/InspectorValueTexts.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Imaging/PlugIns/TransitionPlugInManager.h"
#include "MotionFramework/Core/MotionConstants.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "OrbelFoundation/Exception.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QStackedWidget>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view TransitionInspectorSource = "Kinemora/TransitionInspector";

const char* const TransitionPaneStyleSheet =
    "* QLabel { font-size: 11px; min-width: 96px; max-width: 96px; }"
    "* QLabel#label { font-size: 11px; min-width: 96px; max-width: 96px; padding-left: 17px; }"
    "* QLabel#units { font-size: 11px; min-width: 66px; max-width: 66px; }"
    "* QLineEdit { font-size: 11px; min-width: 40px; max-width: 40px; }"
    "* QComboBox { font-size: 11px; width: 100%; }"
    "* QComboBox QAbstractItemView { background-color: white; }";

const char* const RandomTransitionData = "random";

struct TransitionMenuEntry {
    QString name;
    QString identifier;
};

// By display name, case-sensitive; equal names keep the plug-ins' order.
void appendSortedTransitionEntries(QComboBox* menu, std::vector<TransitionMenuEntry> entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const TransitionMenuEntry& a, const TransitionMenuEntry& b) {
        return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0;
    });
    for (const TransitionMenuEntry& entry : entries)
        menu->addItem(entry.name, entry.identifier);
    if (!entries.empty())
        menu->insertSeparator(menu->count());
}

std::list<Orbel::Foundation::Properties> transitionParameterDescriptions(const QString& identifier)
{
    const auto plugIn = Orbel::Imaging::TransitionPlugInManager::instance()->transitionPlugInForIdentifier(
        Orbel::Foundation::makeString(identifier));
    return plugIn ? plugIn->parameterDescriptions() : std::list<Orbel::Foundation::Properties>();
}

} // namespace

const char* const TransitionInspector::CrossfadeIdentifier = "com.orbelworks.imaging.DissolveTransition";

TransitionInspector::TransitionInspector(DocumentWindowServices* window)
    : Inspector(window)
    , m_pages(this, transitionParameterDescriptions)
    , m_clock(calendarClock())
{
    buildLayout();
}

void TransitionInspector::buildLayout()
{
    QVBoxLayout* pane = paneColumn(this, TransitionPaneStyleSheet);
    QVBoxLayout* column = nullptr;
    QGroupBox* box = paneGroupBox(tr("Transition"), &column);
    column->setSpacing(0);

    m_duration_field = new QLineEdit;
    auto* durationRow = new QWidget;
    QHBoxLayout* row = paneRow(durationRow);
    auto* label = new QLabel(tr("Duration"));
    label->setObjectName(QStringLiteral("label"));
    auto* units = new QLabel(tr("seconds"));
    units->setObjectName(QStringLiteral("units"));
    row->addWidget(label);
    row->addWidget(m_duration_field);
    row->addWidget(units);

    m_type_menu = new QComboBox;
    column->addSpacing(8);
    column->addWidget(durationRow);
    column->addSpacing(8);
    column->addWidget(m_type_menu);
    column->addSpacing(8);
    column->addWidget(m_pages.stack());
    pane->addWidget(box);
    pane->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

QString TransitionInspector::identifier() const
{
    return QStringLiteral("transition");
}

void TransitionInspector::populateTransitionTypeMenu(QComboBox* menu)
{
    const bool wasBlocked = menu->blockSignals(true);
    menu->clear();
    std::vector<TransitionMenuEntry> basic{{QStringLiteral("Crossfade"), QLatin1String(CrossfadeIdentifier)}};
    std::vector<TransitionMenuEntry> advanced;
    const Orbel::Foundation::String category(L"category");
    for (const auto& plugIn : Orbel::Imaging::TransitionPlugInManager::instance()->transitionPlugIns()) {
        const Orbel::Foundation::String kind = plugIn->attributeForKey(category);
        TransitionMenuEntry entry{Orbel::Foundation::getQString(plugIn->displayName()),
                                  Orbel::Foundation::getQString(plugIn->identifier())};
        if (kind == Orbel::Foundation::String(Orbel::Imaging::TRANSITION_CATEGORY_BASIC))
            basic.push_back(std::move(entry));
        else if (kind == Orbel::Foundation::String(Orbel::Imaging::TRANSITION_CATEGORY_ADVANCED))
            advanced.push_back(std::move(entry));
    }
    appendSortedTransitionEntries(menu, std::move(basic));
    appendSortedTransitionEntries(menu, std::move(advanced));
    menu->addItem(tr("Random"), QLatin1String(RandomTransitionData));
    menu->blockSignals(wasBlocked);
}

void TransitionInspector::connectAll()
{
    connect(m_duration_field, &QLineEdit::editingFinished, this, &TransitionInspector::durationFieldEditingFinished);
    connect(m_type_menu, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TransitionInspector::transitionTypeChanged);
    if (ConfigurableEffectParametersController* controller = m_pages.current()) {
        controller->connectAll();
        connect(controller, &ConfigurableEffectParametersController::changeConfigurableEffectParameter, this,
                &TransitionInspector::setConfigurableEffectParameterForKey);
    }
}

void TransitionInspector::disconnectAll()
{
    disconnect(m_duration_field, nullptr, this, nullptr);
    disconnect(m_type_menu, nullptr, this, nullptr);
    if (ConfigurableEffectParametersController* controller = m_pages.current()) {
        controller->disconnectAll();
        disconnect(controller, nullptr, this, nullptr);
        m_pages.clearCurrent();
    }
}

bool TransitionInspector::handlesSelection(std::shared_ptr<Selection> selection) const
{
    return !selection->selectedTransitions().empty();
}

void TransitionInspector::inspectSelection(std::shared_ptr<Selection> selection)
{
    disconnectAll();
    const Selection::TransitionSet transitions = selection->selectedTransitions();
    DoThrowIn(TransitionInspectorSource, transitions.size() > 0);
    std::set<QString> identifiers;
    std::set<float> durations;
    ConfigurableEffectList effects;
    for (const auto& transition : transitions) {
        DoThrowIn(TransitionInspectorSource, transition->transitionEffect() != NULL);
        identifiers.insert(Orbel::Foundation::getQString(transition->transitionEffect()->identifier()));
        durations.insert(transition->duration().seconds());
        effects.push_back(transition->transitionEffect());
    }

    m_duration_field->setEnabled(true);
    {
        const bool wasBlocked = m_duration_field->blockSignals(true);
        m_duration_field->setText(durations.size() == 1 ? secondsString(*durations.begin()) : nullString());
        m_duration_field->blockSignals(wasBlocked);
    }

    if (m_type_menu->count() == 0)
        populateTransitionTypeMenu(m_type_menu);
    m_type_menu->setEnabled(true);
    {
        const bool wasBlocked = m_type_menu->blockSignals(true);
        m_type_menu->setCurrentIndex(identifiers.size() == 1 ? m_type_menu->findData(*identifiers.begin()) : -1);
        m_type_menu->blockSignals(wasBlocked);
    }

    if (identifiers.size() == 1)
        m_pages.showPanel(*identifiers.begin());
    else
        m_pages.showEmptyPage();
    connectAll();
    if (ConfigurableEffectParametersController* controller = m_pages.current())
        controller->inspect(effects);
}

void TransitionInspector::disableAllFields()
{
    disconnectAll();
    m_duration_field->setEnabled(false);
    m_duration_field->clear();
    m_type_menu->setEnabled(false);
    const bool wasBlocked = m_type_menu->blockSignals(true);
    m_type_menu->setCurrentIndex(-1);
    m_type_menu->blockSignals(wasBlocked);
    m_pages.showEmptyPage();
}

void TransitionInspector::durationFieldEditingFinished()
{
    // Qt announces the end of editing again when the field loses the focus; text not typed since the
    // filling edits nothing.
    if (m_duration_field->isModified()) {
        if (const std::optional<float> typed = readTypedNumber(m_duration_field->text())) {
            const float seconds = std::min(std::max(*typed, 0.0f), MAX_UI_DURATION);
            const std::shared_ptr<Selection> selection = documentWindow()->selection();
            const Selection::TransitionSet transitions = selection->selectedTransitions();
            const auto model = documentModel();
            model->inUndoGroup([&] {
                for (const auto& transition : transitions) {
                    const auto clip = selection->sequenceClipForTransition(transition);
                    if (!clip)
                        continue;
                    if (const auto track = model->photoTrackForSequenceClip(clip))
                        track->setTransitionDurationForSequenceClip(clip, seconds);
                }
            });
            inspectSelection(documentWindow()->selection());
        }
    }
    selectTypedTextWhenFocused(m_duration_field);
}

void TransitionInspector::transitionTypeChanged(int index)
{
    // A menu without a current item names no type.
    if (index < 0)
        return;
    const Selection::TransitionSet transitions = documentWindow()->selection()->selectedTransitions();
    const QString chosen = m_type_menu->itemData(index).toString();
    const auto plugIns = Orbel::Imaging::TransitionPlugInManager::instance()->transitionPlugIns();
    const std::vector<boost::shared_ptr<Orbel::Imaging::TransitionPlugIn>> drawable(plugIns.begin(), plugIns.end());
    // With nothing to draw from, Random changes nothing.
    if (chosen == QLatin1String(RandomTransitionData) && drawable.empty())
        return;
    PaneRandomDraws draws(m_clock);
    documentModel()->inUndoGroup([&] {
        for (const auto& transition : transitions) {
            const Orbel::Foundation::String identifier = chosen == QLatin1String(RandomTransitionData)
                ? drawable[draws.indexBelow(drawable.size())]->identifier()
                : Orbel::Foundation::makeString(chosen);
            transition->transitionEffect()->setIdentifier(identifier);
        }
    });
    inspectSelection(documentWindow()->selection());
}

void TransitionInspector::setConfigurableEffectParameterForKey(const ConfigurableEffectValueArray& values,
                                                               const Orbel::Foundation::String& key)
{
    // The panels never report an empty choice; there would be nothing to apply.
    if (values.empty())
        return;
    const Selection::TransitionSet transitions = documentWindow()->selection()->selectedTransitions();
    PaneRandomDraws draws(m_clock);
    documentModel()->inUndoGroup([&] {
        for (const auto& transition : transitions)
            transition->transitionEffect()->setParameterForKey(values[draws.indexBelow(values.size())], key);
    });
    inspectSelection(documentWindow()->selection());
}

void TransitionInspector::grub4()
{
    const bool wasBlocked = m_type_menu->blockSignals(true);
    m_type_menu->clear();
    m_type_menu->blockSignals(wasBlocked);
    const std::shared_ptr<Selection> selection = documentWindow()->selection();
    if (!selection->selectedTransitions().empty())
        inspectSelection(selection);
}
