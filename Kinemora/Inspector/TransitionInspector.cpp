// The transition pane: its layout, its type menu, its filling from the selected transitions and its edits.
#include "Kinemora/Inspector/TransitionInspector.h"

#include "Kinemora/Inspector/EffectItemPane.h"
#include "Kinemora/Inspector/InspectorLayout.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "Imaging/PlugIns/TransitionPlugIn.h"
#include "Imaging/PlugIns/TransitionPlugInManager.h"
#include "MotionFramework/Core/MotionConstants.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "OrbelFoundation/Exception.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QStackedWidget>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

// Shows the duration, type and parameters of the selected transitions and writes edits back to
// them. inspectSelection cuts the signal connections, reduces the selection to sets of distinct
// values, fills the widgets from those sets and connects again. From then on a widget signal
// reaches one of the edit slots, which reads the current selection afresh and changes its
// transitions in one step. The type menu is filled on first use and again after grub4 has emptied
// it.
constexpr std::string_view TransitionInspectorSource = "Kinemora/TransitionInspector";

struct TransitionMenuEntry {
    QString name;
    QString identifier;
};

// By display name, case-sensitive; equal names keep the plug-ins' order.
void appendSortedTransitionEntries(QComboBox* menu, std::vector<TransitionMenuEntry> entries)
{
    // The order must be stable: the built-in crossfade is put into its list first, so it stays
    // ahead of a plug-in with the same display name.
    std::stable_sort(entries.begin(), entries.end(), [](const TransitionMenuEntry& a, const TransitionMenuEntry& b) {
        return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0;
    });
    for (const TransitionMenuEntry& entry : entries)
        menu->addItem(entry.name, entry.identifier);
    // The separator depends on the group having entries, so an empty group does not leave two
    // separators in a row.
    if (!entries.empty())
        menu->insertSeparator(menu->count());
}

std::list<Orbel::Foundation::Properties> transitionParameterDescriptions(const QString& identifier)
{
    // An identifier without a registered plug-in yields an empty list instead of a failure. The
    // parameter pages call this function through the pointer given to them in the constructor.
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
    // The layout takes its stack from m_pages, so this can run only after the member initializers.
    buildLayout();
}

void TransitionInspector::buildLayout()
{
    QVBoxLayout* pane = paneColumn(this, EffectItemPaneStyleSheet);
    QVBoxLayout* column = nullptr;
    QGroupBox* box = paneGroupBox(tr("Transition"), &column);
    column->setSpacing(0);

    m_duration_field = new QLineEdit;
    QWidget* durationRow = effectItemSecondsRow(tr("Duration"), m_duration_field, tr("seconds"));
    m_type_menu = new QComboBox;
    addEffectItemRows(pane, box, column, {durationRow, m_type_menu, m_pages.stack()});
}

QString TransitionInspector::identifier() const
{
    return QStringLiteral("transition");
}

void TransitionInspector::populateTransitionTypeMenu(QComboBox* menu)
{
    // Clearing and refilling move the current index, which would otherwise be signalled as a
    // change of type. The earlier blocking state is put back at the end, so a caller that had
    // already blocked the menu keeps it blocked.
    const bool wasBlocked = menu->blockSignals(true);
    menu->clear();
    std::vector<TransitionMenuEntry> basic{{QStringLiteral("Crossfade"), QLatin1String(CrossfadeIdentifier)}};
    std::vector<TransitionMenuEntry> advanced;
    const Orbel::Foundation::String category(L"category");
    for (const auto& plugIn : Orbel::Imaging::TransitionPlugInManager::instance()->transitionPlugIns()) {
        const Orbel::Foundation::String kind = plugIn->attributeForKey(category);
        TransitionMenuEntry entry{Orbel::Foundation::getQString(plugIn->displayName()),
                                  Orbel::Foundation::getQString(plugIn->identifier())};
        // A plug-in whose category is neither basic nor advanced gets no menu item.
        if (kind == Orbel::Foundation::String(Orbel::Imaging::TRANSITION_CATEGORY_BASIC))
            basic.push_back(std::move(entry));
        else if (kind == Orbel::Foundation::String(Orbel::Imaging::TRANSITION_CATEGORY_ADVANCED))
            advanced.push_back(std::move(entry));
    }
    appendSortedTransitionEntries(menu, std::move(basic));
    appendSortedTransitionEntries(menu, std::move(advanced));
    menu->addItem(tr("Random"), QLatin1String(RandomEffectTypeData));
    menu->blockSignals(wasBlocked);
}

// Call this only after disconnectAll: Qt does not merge equal connections, so a second call would
// run each slot twice for one signal.
void TransitionInspector::connectAll()
{
    connect(m_duration_field, &QLineEdit::editingFinished, this, &TransitionInspector::durationFieldEditingFinished);
    connect(m_type_menu, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TransitionInspector::transitionTypeChanged);
    connectCurrentPanel(m_pages, this, &TransitionInspector::setConfigurableEffectParameterForKey);
}

void TransitionInspector::disconnectAll()
{
    // The null signal and null slot remove every connection from this widget to this pane, while
    // other receivers keep theirs. Nothing happens if there is none.
    disconnect(m_duration_field, nullptr, this, nullptr);
    disconnect(m_type_menu, nullptr, this, nullptr);
    disconnectCurrentPanel(m_pages, this);
}

bool TransitionInspector::handlesSelection(std::shared_ptr<Selection> selection) const
{
    return !selection->selectedTransitions().empty();
}

void TransitionInspector::inspectSelection(std::shared_ptr<Selection> selection)
{
    // Must come before the filling: setting the menu row emits currentIndexChanged, and a
    // connected transitionTypeChanged would write the shown type back into the transitions.
    disconnectAll();
    const Selection::TransitionSet transitions = selection->selectedTransitions();
    DoThrowIn(TransitionInspectorSource, transitions.size() > 0);
    // Equal values collapse in these sets, so a size of one means that the whole selection agrees.
    // Durations of 1, 1 and 2 seconds leave two entries and count as mixed. The effects list, by
    // contrast, keeps one entry per transition.
    std::set<QString> identifiers;
    std::set<float> durations;
    ConfigurableEffectList effects;
    for (const auto& transition : transitions) {
        DoThrowIn(TransitionInspectorSource, transition->transitionEffect() != NULL);
        identifiers.insert(Orbel::Foundation::getQString(transition->transitionEffect()->identifier()));
        durations.insert(transition->duration().seconds());
        effects.push_back(transition->transitionEffect());
    }

    showEffectItemSeconds(m_duration_field, durations);

    if (m_type_menu->count() == 0)
        populateTransitionTypeMenu(m_type_menu);
    m_type_menu->setEnabled(true);
    // findData also gives -1 for an identifier the menu does not hold, so an unlisted type is
    // passed on just like a mixed selection.
    setEffectItemMenuRow(m_type_menu, identifiers.size() == 1 ? m_type_menu->findData(*identifiers.begin()) : -1);

    if (identifiers.size() == 1)
        m_pages.showPanel(*identifiers.begin());
    else
        m_pages.showEmptyPage();
    // The page is chosen before this call because the panel connections are made for the current
    // panel.
    connectAll();
    inspectCurrentPanel(m_pages, effects);
}

void TransitionInspector::disableAllFields()
{
    disconnectAll();
    disableEffectItemFields({m_duration_field}, {m_type_menu});
    m_pages.showEmptyPage();
}

void TransitionInspector::durationFieldEditingFinished()
{
    takeTypedNumber(m_duration_field, [this](float typed) {
        // Limits the typed value to the range from 0 to MAX_UI_DURATION; -2 becomes 0.
        const float seconds = std::min(std::max(typed, 0.0f), MAX_UI_DURATION);
        const std::shared_ptr<Selection> selection = documentWindow()->selection();
        const auto model = documentModel();
        editEffectItemsInOneStep(*this, selection->selectedTransitions(), [&](const auto& transition) {
            // The duration is set through the track that holds the clip, not on the transition
            // itself. A transition without a clip or track is passed over and the others are still
            // changed.
            const auto clip = selection->sequenceClipForTransition(transition);
            if (!clip)
                return;
            if (const auto track = model->photoTrackForSequenceClip(clip))
                track->setTransitionDurationForSequenceClip(clip, seconds);
        });
    });
}

void TransitionInspector::transitionTypeChanged(int index)
{
    // A menu without a current item names no type.
    if (index < 0)
        return;
    // One choice serves the whole edit and is asked for an identifier once per transition, so
    // Random can give each transition a different type.
    EffectTypeChoice choice(
        m_type_menu->itemData(index).toString(),
        identifiersOfPlugIns(Orbel::Imaging::TransitionPlugInManager::instance()->transitionPlugIns()), m_clock);
    // With nothing to draw from, Random changes nothing.
    if (choice.drawsFromNothing())
        return;
    editEffectItemsInOneStep(*this, documentWindow()->selection()->selectedTransitions(), [&](const auto& transition) {
        // The effect object stays in place and only its identifier changes.
        transition->transitionEffect()->setIdentifier(choice.nextIdentifier());
    });
}

void TransitionInspector::setConfigurableEffectParameterForKey(const ConfigurableEffectValueArray& values,
                                                               const Orbel::Foundation::String& key)
{
    // The lambda tells the shared helper where a transition keeps its effect; the clock goes along
    // for values that are drawn at random.
    setDrawnParameterOfEffectItems(*this, documentWindow()->selection()->selectedTransitions(), m_clock, values, key,
                                   [](const auto& transition) { return transition->transitionEffect(); });
}

void TransitionInspector::grub4()
{
    // Clearing the menu resets its current index, which must not arrive as a type change. The
    // empty menu is also the sign for inspectSelection to fill it again; with no transition
    // selected it stays empty until the next inspection.
    const bool wasBlocked = m_type_menu->blockSignals(true);
    m_type_menu->clear();
    m_type_menu->blockSignals(wasBlocked);
    const std::shared_ptr<Selection> selection = documentWindow()->selection();
    if (!selection->selectedTransitions().empty())
        inspectSelection(selection);
}
