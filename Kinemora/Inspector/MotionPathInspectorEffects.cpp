// The motion-path pane's clip effects on the Effects tab: the panel of the one selected photo's groups
// with their timing, which adds, edits and removes groups through the window's effect commands, and
// below it the sections, which edit each selected photo's primary effect group (the one with the
// attribute "isPrimary", made on the first edit).
#include "Kinemora/Inspector/MotionPathInspector.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/ClipEffectCommands.h"
#include "Kinemora/Inspector/Effects/EffectSectionWidget2.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/ClipEffectBehavior.h"
#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"
#include "OrbelFoundation/Properties.h"
#include "UILibrary/Time/TimeConversion.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <map>

namespace MF = Orbel::MotionFramework;
using Orbel::Foundation::String;

namespace {

// Only the presence of this attribute is tested, so a group that holds it with any value counts as
// primary.
constexpr wchar_t PrimaryGroupKey[] = L"isPrimary";
constexpr wchar_t GroupNameKey[] = L"displayName";
constexpr wchar_t TimingStyleKey[] = L"timing-style";
// Kept on the photo, not in the pane, so each photo keeps its own picked group when the selection
// moves on.
constexpr wchar_t PickedGroupKey[] = L"selectedClipEffectGroupIndex";
// The Effects tab's place in the tab order, after Motion and Photo. If the tab moves, this must
// follow, or selectedClipEffectGroup finds no group while the tab is open.
constexpr int EffectsTabIndex = 2;
// Timing styles are the entries of the timing menu counted from 0: beginning, end, entire, middle.
// The same number is stored with the group.
constexpr int EntireClipTiming = 2;
constexpr int MiddleOfClipTiming = 3;
constexpr int SectionWidth = 208;

const char* const EffectHeadingStyle = "font-size: 11px; font-weight: bold";

using GroupPtr = std::shared_ptr<MF::ClipEffectGroup>;
using EffectPtr = std::shared_ptr<MF::ConfigurableEffect>;

bool isPrimaryGroup(const GroupPtr& group)
{
    return group->containsValueForAttribute(PrimaryGroupKey);
}

// With two effects of one plug-in in a group, the first in the group's order is the one edited and
// restored; null when there is none.
EffectPtr firstEffectOf(const MF::ClipEffectGroup& group, const String& identifier)
{
    for (const EffectPtr& effect : group.clipEffects())
        if (effect->identifier() == identifier)
            return effect;
    return nullptr;
}

// A clip effect of the plug-in holding the plug-in's defaults, in no group.
EffectPtr defaultClipEffect(const String& identifier)
{
    // The effect must already be owned by a shared pointer, because initialize is handed one. The
    // parameters start empty and the defaults fill them.
    auto effect = std::make_shared<MF::ConfigurableEffect>(identifier, Orbel::Foundation::Properties());
    MF::ClipEffectBehavior::initialize(effect);
    effect->populateDefaultValues();
    return effect;
}

// The group the user picked last, 0 before any pick (read without storing it).
int pickedGroupIndex(const MF::NewClip& clip)
{
    // The stored index can outlast the groups it counted, for example 2 when one group is left, so
    // callers must limit or test it against the current list.
    if (!clip.containsValueForClipAttribute(PickedGroupKey))
        return 0;
    return Orbel::Foundation::loose_int_cast<int>(clip.clipAttributes().propertyForKey(PickedGroupKey));
}

// A name of another type counts as none.
QString groupName(const MF::ClipEffectGroup& group)
{
    const auto& attributes = group.attributes();
    if (attributes.containsPropertyForKey(GroupNameKey)) {
        // The local copy has to live as long as the pointer into it. The pointer form of any_cast
        // gives null for another type, where the value form would throw.
        const boost::any name = attributes.propertyForKey(GroupNameKey);
        if (const auto* text = boost::any_cast<String>(&name))
            return Orbel::Foundation::getQString(*text);
    }
    return QStringLiteral("Unknown");
}

// The text is rounded to tenths of a second, so reading it back may give another fraction than the
// group holds.
QString effectTimeText(double seconds)
{
    return Orbel::UI::TimeConversion::stringForSeconds(static_cast<float>(seconds), true, 1, false, false);
}

QWidget* effectPanelPage(int spacing, QVBoxLayout** column)
{
    auto* page = new QWidget;
    page->setContentsMargins(0, 0, 0, 0);
    page->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    *column = new QVBoxLayout(page);
    (*column)->setSpacing(spacing);
    (*column)->setContentsMargins(4, 0, 4, 0);
    return page;
}

void addEffectPanelSpacer(QVBoxLayout* column)
{
    column->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

QPushButton* effectPanelButton(const QString& text)
{
    auto* button = new QPushButton(text);
    const int width = button->sizeHint().width() + 12;
    button->setMinimumWidth(width);
    button->setMaximumWidth(width);
    return button;
}

QLabel* effectHeading(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QLatin1String(EffectHeadingStyle));
    return label;
}

// A row of the label, named "label" for the pane's style sheet, and the field.
QWidget* effectFieldRow(const QString& text, QLineEdit* field)
{
    auto* row = new QWidget;
    row->setContentsMargins(0, 0, 0, 0);
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("label"));
    box->addWidget(label);
    box->addWidget(field);
    return row;
}

} // namespace

// Must run before buildEffectsPage, which places this panel in its column. No slot is connected
// here; connectEffects does that.
void MotionPathInspector::buildEffectGroupPanel()
{
    m_effect_group_panel = new QWidget(this);
    m_effect_group_panel->setContentsMargins(0, 0, 0, 0);
    m_effect_group_panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* column = new QVBoxLayout(m_effect_group_panel);
    column->setSpacing(0);
    column->setContentsMargins(4, 0, 4, 0);
    m_effect_group_pages = new QStackedWidget;

    QVBoxLayout* noGroup = nullptr;
    QWidget* noGroupPage = effectPanelPage(24, &noGroup);
    m_add_effect_button = effectPanelButton(tr("Add Effect..."));
    noGroup->addWidget(m_add_effect_button, 0, Qt::AlignHCenter);
    addEffectPanelSpacer(noGroup);

    QVBoxLayout* several = nullptr;
    QWidget* severalPage = effectPanelPage(24, &several);
    several->addWidget(new QLabel(tr("Multiple items selected.")), 0, Qt::AlignHCenter);
    // Nothing serves this button, so it is never enabled.
    m_edit_effects_button = effectPanelButton(tr("Edit Effects..."));
    m_edit_effects_button->setEnabled(false);
    several->addWidget(m_edit_effects_button, 0, Qt::AlignHCenter);
    addEffectPanelSpacer(several);

    // The order of these calls makes the page numbers that showEffectGroupPage takes: 0 no group,
    // 1 several photos, 2 groups.
    m_effect_group_pages->addWidget(noGroupPage);
    m_effect_group_pages->addWidget(severalPage);
    m_effect_group_pages->addWidget(buildEffectGroupPage());
    column->addWidget(m_effect_group_pages);
    addEffectPanelSpacer(column);
}

void MotionPathInspector::showEffectGroupPage(int index)
{
    m_effect_group_pages->setCurrentIndex(index);
    // The panel takes the height of the page it shows, not that of its tallest page.
    for (int page = 0; page < m_effect_group_pages->count(); ++page)
        m_effect_group_pages->widget(page)->setSizePolicy(QSizePolicy::Preferred,
                                                          page == index ? QSizePolicy::Minimum : QSizePolicy::Ignored);
    // The size hint has changed through the pages' policies, so the layouts around the stack must
    // be told to ask for it again.
    m_effect_group_pages->updateGeometry();
}

QWidget* MotionPathInspector::buildEffectGroupPage()
{
    QVBoxLayout* column = nullptr;
    QWidget* groups = effectPanelPage(0, &column);
    m_effect_group_menu = new QComboBox;
    m_effect_timing_menu = new QComboBox;
    // The order is the timing style: an entry's index is stored by effectTimingChanged and shown
    // again by enableEffectFields. Reordering the entries would change the meaning of stored
    // groups, and a new last entry needs the upper limit there raised.
    m_effect_timing_menu->addItems(
        {tr("Beginning of clip"), tr("End of clip"), tr("Entire clip"), tr("Middle of clip")});
    m_effect_start_field = new QLineEdit;
    m_effect_end_field = new QLineEdit;
    m_effect_duration_field = new QLineEdit;
    // Label and field share one row widget, so hiding the row for a timing that has no use for the
    // value hides both.
    m_effect_start_row = effectFieldRow(tr("Start"), m_effect_start_field);
    m_effect_end_row = effectFieldRow(tr("End"), m_effect_end_field);
    m_effect_duration_row = effectFieldRow(tr("Duration"), m_effect_duration_field);
    m_effect_components_label = new QLabel;
    m_effect_components_label->setStyleSheet(QStringLiteral("font-size: 11px; padding-left: 17px;"));

    column->addSpacing(8);
    column->addWidget(m_effect_group_menu);
    column->addSpacing(8);
    column->addWidget(effectHeading(tr("Timing")));
    column->addSpacing(4);
    column->addWidget(m_effect_timing_menu);
    column->addSpacing(4);
    column->addWidget(m_effect_start_row);
    column->addSpacing(4);
    column->addWidget(m_effect_end_row);
    column->addSpacing(4);
    column->addWidget(m_effect_duration_row);
    column->addSpacing(8);
    column->addWidget(effectHeading(tr("Components")));
    column->addSpacing(8);
    column->addWidget(m_effect_components_label);
    addEffectPanelSpacer(column);
    return groups;
}

QWidget* MotionPathInspector::buildEffectsPage()
{
    QBoxLayout* column = new QVBoxLayout;
    auto* effects = new QWidget;
    effects->setContentsMargins(0, 0, 0, 0);
    effects->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    effects->setLayout(column);
    column->setContentsMargins(0, 0, 0, 0);

    m_effect_sections = new QWidget;
    auto* sections = new QVBoxLayout(m_effect_sections);
    // Ties the container's size to the layout's, so it grows and shrinks with the sections inside
    // the scroller.
    sections->setSizeConstraint(QLayout::SetMinAndMaxSize);
    sections->setContentsMargins(0, 4, 0, 4);
    sections->setSpacing(2);
    // The plug-ins are asked for once, while the page is built; the later loops walk this fixed
    // list of sections.
    const auto plugIns = MF::ClipEffectPlugInManager::instance()->clipEffectPlugInsWithKeyword(L"adjustment");
    for (const auto& plugIn : plugIns) {
        auto* section = new EffectSectionWidget2(plugIn->identifier());
        section->setFixedWidth(SectionWidth);
        sections->addWidget(section);
        m_effect_sections_list.push_back(section);
        // A drag is one edit whatever the pane does meanwhile, so these stay connected.
        connect(section, &EffectSectionWidget2::editDragStarted, this, &MotionPathInspector::effectDragStarted);
        connect(section, &EffectSectionWidget2::editDragFinished, this, &MotionPathInspector::effectDragFinished);
    }
    sections->addStretch(0);
    auto* scroller = new QScrollArea;
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The layout is set on the widget before it goes into the scroller, as QScrollArea needs; the
    // scroller then owns it.
    scroller->setWidget(m_effect_sections);
    // The groups stay in view above the sections, which scroll.
    column->addWidget(m_effect_group_panel, 0);
    column->addWidget(scroller, 1);
    return effects;
}

// Must be paired with disconnectEffects. Qt makes a second connection if asked twice, and a single
// click would then run its slot twice.
void MotionPathInspector::connectEffects()
{
    using Self = MotionPathInspector;
    connect(m_add_effect_button, &QPushButton::clicked, this, &Self::addEffectPressed);
    connect(m_effect_group_menu, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Self::effectSelectionChanged);
    connect(m_effect_timing_menu, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Self::effectTimingChanged);
    connect(m_effect_start_field, &QLineEdit::editingFinished, this, &Self::effectStartFieldEditingFinished);
    connect(m_effect_end_field, &QLineEdit::editingFinished, this, &Self::effectEndFieldEditingFinished);
    connect(m_effect_duration_field, &QLineEdit::editingFinished, this, &Self::effectDurationFieldEditingFinished);
    for (EffectSectionWidget2* section : m_effect_sections_list) {
        connect(section, &EffectSectionWidget2::resized, this, &Self::betterAdjustSize);
        connect(section,
                QOverload<const String&, const boost::any&, const String&>::of(
                    &EffectSectionWidget2::setConfigurableEffectParameterForKey),
                this, &Self::setConfigurableEffectParameterForKey);
        // The name inspect is both a signal without arguments and a method that takes effects, so
        // QOverload names the one meant.
        connect(section, QOverload<>::of(&EffectSectionWidget2::inspect), this, &Self::reinspectEffects);
        connect(section, &EffectSectionWidget2::restore, this, &Self::restoreConfigurableEffect);
    }
}

void MotionPathInspector::disconnectEffects()
{
    using Self = MotionPathInspector;
    // These widgets drop all their connections to the pane at once. The sections below are taken
    // apart signal by signal, because a blanket disconnect would also drop the drag signals.
    for (QObject* widget :
         std::initializer_list<QObject*>{m_add_effect_button, m_effect_group_menu, m_effect_timing_menu,
                                         m_effect_start_field, m_effect_end_field, m_effect_duration_field})
        disconnect(widget, nullptr, this, nullptr);
    for (EffectSectionWidget2* section : m_effect_sections_list) {
        disconnect(section, &EffectSectionWidget2::resized, this, &Self::betterAdjustSize);
        disconnect(section,
                   QOverload<const String&, const boost::any&, const String&>::of(
                       &EffectSectionWidget2::setConfigurableEffectParameterForKey),
                   this, &Self::setConfigurableEffectParameterForKey);
        disconnect(section, QOverload<>::of(&EffectSectionWidget2::inspect), this, &Self::reinspectEffects);
        disconnect(section, &EffectSectionWidget2::restore, this, &Self::restoreConfigurableEffect);
    }
}

void MotionPathInspector::disableEffectFields()
{
    m_add_effect_button->setEnabled(false);
    m_effect_group_menu->setEnabled(false);
    for (QLineEdit* field : {m_effect_start_field, m_effect_end_field, m_effect_duration_field}) {
        field->setEnabled(false);
        field->clear();
    }
    m_effect_components_label->clear();
    m_edit_effects_button->setEnabled(false);
}

std::shared_ptr<MF::ClipEffectGroup> MotionPathInspector::selectedClipEffectGroup() const
{
    if (m_tabs->currentIndex() != EffectsTabIndex)
        return nullptr;
    const auto clip = documentWindow()->selection()->commonSequenceClip();
    if (!clip)
        return nullptr;
    const int index = pickedGroupIndex(*clip);
    const auto& groups = clip->clipEffectGroups();
    // A picked index past the last group gives none, so effectTimingChanged has only null to test
    // for.
    if (index < 0 || index >= int(groups.size()))
        return nullptr;
    return groups[std::size_t(index)];
}

void MotionPathInspector::enableEffectFields(const std::shared_ptr<MF::NewClip>& clip)
{
    if (!clip) {
        showEffectGroupPage(1);
        return;
    }
    const double duration = clip->duration().seconds();
    const auto& groups = clip->clipEffectGroups();
    if (groups.empty()) {
        showEffectGroupPage(0);
        m_add_effect_button->setEnabled(true);
        return;
    }

    showEffectGroupPage(2);
    // Clearing and refilling the menu moves its current index. This must run while
    // effectSelectionChanged is disconnected, or the fill would be taken for the user's pick and
    // would start over through inspectSelection.
    m_effect_group_menu->clear();
    for (const GroupPtr& group : groups)
        m_effect_group_menu->addItem(groupName(*group));
    // With two groups the menu holds them at 0 and 1, the separator at 2, and the commands at 3, 4
    // and 5. The commands move with the number of groups, so effectSelectionChanged knows them by
    // their data.
    m_effect_group_menu->insertSeparator(m_effect_group_menu->count());
    m_effect_group_menu->addItem(tr("Add..."), QStringLiteral("add"));
    m_effect_group_menu->addItem(tr("Edit"), QStringLiteral("edit"));
    m_effect_group_menu->addItem(tr("Remove"), QStringLiteral("remove"));
    // An outdated pick shows the nearest group: index 5 with two groups becomes 1. The list is not
    // empty here, so the upper limit is at least 0.
    const int index = std::min(std::max(pickedGroupIndex(*clip), 0), int(groups.size()) - 1);
    m_effect_group_menu->setCurrentIndex(index);
    m_effect_group_menu->setEnabled(true);

    const GroupPtr& group = groups[std::size_t(index)];
    // Read without storing the default: looking at a photo is no edit.
    const int timing = std::min(std::max(group->timingStyle(), 0), MiddleOfClipTiming);
    {
        // The index is set by code here, so effectTimingChanged must not take it for an edit and
        // write the timing to the group.
        const QSignalBlocker blocker(m_effect_timing_menu);
        m_effect_timing_menu->setCurrentIndex(timing);
    }
    const double start = group->start(), end = group->end();
    for (QLineEdit* field : {m_effect_start_field, m_effect_end_field, m_effect_duration_field})
        field->setEnabled(true);
    // Start and end are fractions of the photo's duration. For 8 s with 0.25 and 0.75 the fields
    // show 2, 6 and a duration of 4 seconds.
    m_effect_start_field->setText(effectTimeText(duration * start));
    m_effect_end_field->setText(effectTimeText(duration * end));
    m_effect_duration_field->setText(effectTimeText(duration * (end - start)));
    // Middle shows all three rows, beginning and end only the duration, as one edge is then fixed,
    // and the entire clip none.
    m_effect_start_row->setHidden(timing != MiddleOfClipTiming);
    m_effect_end_row->setHidden(timing != MiddleOfClipTiming);
    m_effect_duration_row->setHidden(timing == EntireClipTiming);

    QStringList names;
    const auto* manager = MF::ClipEffectPlugInManager::instance();
    for (const EffectPtr& effect : group->clipEffects())
        if (const auto plugIn = manager->clipEffectPlugInForIdentifier(effect->identifier()))
            names << Orbel::Foundation::getQString(plugIn->displayName());
    m_effect_components_label->setText(group->clipEffects().empty() ? tr("None") : names.join(QStringLiteral(", ")));
}

void MotionPathInspector::reinspectEffects()
{
    // Each section gets an entry first, even an empty one. The map then serves as the filter: an
    // effect whose plug-in has no section is not found in it and is skipped.
    std::map<String, ConfigurableEffectList> shown;
    for (EffectSectionWidget2* section : m_effect_sections_list)
        shown[section->identifier()];
    for (const auto& clip : documentWindow()->selection()->selectedSequenceClips()) {
        // Plug-ins this photo has an effect for. It starts anew for each photo, so the defaults
        // are added per photo.
        std::set<String> met;
        for (const GroupPtr& group : clip->clipEffectGroups()) {
            if (!isPrimaryGroup(group))
                continue;
            for (const EffectPtr& effect : group->clipEffects()) {
                const auto found = shown.find(effect->identifier());
                if (found == shown.end())
                    continue;
                found->second.push_back(effect);
                met.insert(found->first);
            }
        }
        // With two photos of which one has the effect, the section gets two entries: that effect
        // and a set of defaults. The default effect is in no group, so showing it adds nothing to
        // the document.
        for (auto& [plugIn, effects] : shown)
            if (!met.count(plugIn))
                effects.push_back(defaultClipEffect(plugIn));
    }
    for (EffectSectionWidget2* section : m_effect_sections_list)
        section->inspect(shown[section->identifier()]);
}

void MotionPathInspector::setConfigurableEffectParameterForKey(const String& identifier, const boost::any& value,
                                                               const String& key)
{
    const auto clips = documentWindow()->selection()->selectedSequenceClips();
    documentModel()->inUndoGroup([&] {
        for (const auto& clip : clips) {
            GroupPtr primary;
            bool set = false;
            // Every primary group is visited. Each that has the effect gets the value; primary
            // ends as the last one met, and a missing effect is put there.
            for (const GroupPtr& group : clip->clipEffectGroups()) {
                if (!isPrimaryGroup(group))
                    continue;
                if (const EffectPtr effect = firstEffectOf(*group, identifier)) {
                    effect->setParameterForKey(value, key);
                    set = true;
                }
                primary = group;
            }
            if (!primary) {
                // The new group spans the whole photo, 0 to 1. It goes after the existing groups,
                // so the stored index of the picked group still points to the same one.
                primary = std::make_shared<MF::ClipEffectGroup>(0.0f, 1.0f);
                primary->setTimingStyle(EntireClipTiming);
                primary->setValueForAttribute(Orbel::Foundation::makeString(tr("Primary")), GroupNameKey);
                primary->setValueForAttribute(true, PrimaryGroupKey);
                clip->insertObjectAtIndex(primary, unsigned(clip->clipEffectGroups().size()),
                                          MF::NewClip::ClipEffectGroupsKey);
            }
            if (!set) {
                auto effect = std::make_shared<MF::ConfigurableEffect>(identifier, Orbel::Foundation::Properties());
                MF::ClipEffectBehavior::initialize(effect);
                // The defaults go in first and the edited value second; the other way round the
                // default could replace it.
                effect->populateDefaultValues();
                effect->setParameterForKey(value, key);
                primary->insertObjectAtIndex(effect, primary->clipEffectCount(), MF::ClipEffectGroup::ClipEffectsKey);
            }
        }
    });
    // Inside a drag the change is announced when the drag ends; the views follow each step meanwhile.
    if (m_effect_drag_open)
        documentWindow()->documentModelChanged();
}

// Photos without the effect are left as they are; reinspectEffects shows the defaults for them
// anyway.
void MotionPathInspector::restoreConfigurableEffect(const String& identifier)
{
    const auto clips = documentWindow()->selection()->selectedSequenceClips();
    documentModel()->inUndoGroup([&] {
        for (const auto& clip : clips)
            for (const GroupPtr& group : clip->clipEffectGroups())
                if (isPrimaryGroup(group))
                    if (const EffectPtr effect = firstEffectOf(*group, identifier))
                        effect->restoreDefaultValues();
    });
}

void MotionPathInspector::effectDragStarted()
{
    if (m_effect_drag_open)
        return;
    // The flag pairs each begin with one end. The undo groups of the single steps run inside this
    // one until effectDragFinished closes it.
    m_effect_drag_open = true;
    documentModel()->beginUndoGroup();
}

void MotionPathInspector::effectDragFinished()
{
    // An end without a start must not close an undo group that something else opened.
    if (!m_effect_drag_open)
        return;
    // Cleared before the group closes, since closing announces the change, and whatever runs then
    // must see the drag as over.
    m_effect_drag_open = false;
    documentModel()->endUndoGroup();
}

void MotionPathInspector::addEffectPressed()
{
    if (auto* commands = dynamic_cast<ClipEffectCommands*>(documentWindow()))
        commands->applyEffect();
}

void MotionPathInspector::effectSelectionChanged(int index)
{
    if (const auto clip = documentWindow()->selection()->commonSequenceClip()) {
        // The unsigned cast sends -1, the index of an empty menu, past every group. It and the
        // separator carry no command text, so then nothing is run.
        if (unsigned(index) < clip->clipEffectGroups().size()) {
            clip->setValueForClipAttribute(index, PickedGroupKey);
        } else if (auto* commands = dynamic_cast<ClipEffectCommands*>(documentWindow())) {
            const QString command = m_effect_group_menu->itemData(index).toString();
            if (command == QLatin1String("add"))
                commands->applyEffect();
            else if (command == QLatin1String("edit"))
                commands->editEffect();
            else if (command == QLatin1String("remove"))
                commands->removeEffect();
        }
    }
    // Also puts the menu back on the picked group after a command entry, whose own index must not
    // stay current.
    inspectSelection(documentWindow()->selection());
}

void MotionPathInspector::effectTimingChanged(int index)
{
    if (const GroupPtr group = selectedClipEffectGroup()) {
        documentModel()->inUndoGroup([&] {
            // Read before the edges move. With 0.25 to 0.75 the length is 0.5: beginning gives 0
            // to 0.5, end gives 0.5 to 1. After the entire clip the length is 1, so beginning and
            // end then both give 0 to 1.
            const float length = group->end() - group->start();
            switch (index) {
            case 0:
                group->setStart(0);
                group->setEnd(length);
                break;
            case 1:
                group->setStart(1 - length);
                group->setEnd(1);
                break;
            case EntireClipTiming:
                group->setStart(0);
                group->setEnd(1);
                break;
            // The middle keeps both edges; from there the user moves them by the fields now shown.
            default:
                break;
            }
            group->setValueForAttribute(index, TimingStyleKey);
        });
    }
    inspectSelection(documentWindow()->selection());
}

template <typename Set>
void MotionPathInspector::editPickedGroup(QLineEdit* field, Set set)
{
    // Leaving a field without typing is no edit: the tenths it shows would otherwise round the group.
    const auto clip = field->isModified() ? documentWindow()->selection()->commonSequenceClip() : nullptr;
    if (clip) {
        const double duration = clip->duration().seconds();
        const int index = pickedGroupIndex(*clip);
        const auto& groups = clip->clipEffectGroups();
        if (index >= 0 && index < int(groups.size())) {
            const GroupPtr group = groups[std::size_t(index)];
            // For a photo of 8 s, a typed 2 s becomes 0.25 and 12 s is cut to 1.
            const double fraction = Orbel::UI::TimeConversion::secondsForString(field->text()) / duration;
            // A photo without duration can give 0 / 0, which is not a number and which min and max
            // would not catch; it counts as the whole clip, 1.
            const float clamped = std::isnan(fraction) ? 1.0f : float(std::min(std::max(fraction, 0.0), 1.0));
            documentModel()->inUndoGroup([&] { set(*group, clamped); });
        }
    }
    // Runs without an edit too, so the field returns to the value the group holds, in the usual
    // format.
    inspectSelection(documentWindow()->selection());
}

void MotionPathInspector::effectStartFieldEditingFinished()
{
    editPickedGroup(m_effect_start_field, [](MF::ClipEffectGroup& group, float value) { group.setStart(value); });
}

void MotionPathInspector::effectEndFieldEditingFinished()
{
    editPickedGroup(m_effect_end_field, [](MF::ClipEffectGroup& group, float value) { group.setEnd(value); });
}

void MotionPathInspector::effectDurationFieldEditingFinished()
{
    editPickedGroup(m_effect_duration_field, [](MF::ClipEffectGroup& group, float value) { group.setDuration(value); });
}
