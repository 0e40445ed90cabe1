// The marker pane: its layout, its menus, its filling from the selected markers and its edits.
#include "Kinemora/Inspector/MarkerInspector.h"

#include "Kinemora/Inspector/EffectItemPane.h"
#include "Kinemora/Inspector/InspectorLayout.h"
#include "Kinemora/Selection/Selection.h"

#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Core/MotionConstants.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/PlugIns/ClipEffectBehavior.h"
#include "MotionFramework/PlugIns/ClipEffectPlugIn.h"
#include "MotionFramework/PlugIns/ClipEffectPlugInManager.h"
#include "OrbelFoundation/Exception.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QStackedWidget>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace MF = Orbel::MotionFramework;

namespace {

constexpr std::string_view MarkerInspectorSource = "Kinemora/MarkerInspector";

// The effect a marker without one gets before it takes the chosen identifier.
const wchar_t* const FirstBurstIdentifier = L"com.orbelworks.motion.effect.Tile";

// The styles of the timing-style menu's rows: ease in and out, ease in, ease out, neither.
constexpr std::array<int, 4> MarkerTimingStyles{3, 1, 0, 2};

std::list<MF::ClipEffectPlugInManager::PlugInPtr> burstPlugIns()
{
    return MF::ClipEffectPlugInManager::instance()->clipEffectPlugInsWithKeyword(Orbel::Foundation::String(L"burst"));
}

std::list<Orbel::Foundation::Properties> burstParameterDescriptions(const QString& identifier)
{
    const auto plugIn = MF::ClipEffectPlugInManager::instance()->clipEffectPlugInForIdentifier(
        Orbel::Foundation::makeString(identifier));
    return plugIn ? plugIn->parameterDescriptions() : std::list<Orbel::Foundation::Properties>();
}

QString firstBurstIdentifierOf(const MF::ClipEffectGroup& group)
{
    return group.clipEffectCount() > 0 ? Orbel::Foundation::getQString(group.clipEffectAt(0)->identifier()) : QString();
}

} // namespace

MarkerInspector::MarkerInspector(DocumentWindowServices* window)
    : Inspector(window)
    , m_pages(this, burstParameterDescriptions)
    , m_clock(calendarClock())
{
    buildLayout();
}

void MarkerInspector::buildLayout()
{
    QVBoxLayout* pane = paneColumn(this, EffectItemPaneStyleSheet);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    QVBoxLayout* column = nullptr;
    QGroupBox* box = paneGroupBox(tr("Effect"), &column);
    box->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    column->setSpacing(0);

    m_effect_type_menu = new QComboBox;
    m_time_field = new QLineEdit;
    m_duration_field = new QLineEdit;
    m_timing_style_menu = new QComboBox;
    m_timing_style_menu->setObjectName(QStringLiteral("timing-style"));
    m_timing_style_menu->addItem(tr("%1 / %2").arg(tr("Ease In"), tr("Ease Out")));
    m_timing_style_menu->addItem(tr("Ease In"));
    m_timing_style_menu->addItem(tr("Ease Out"));
    m_timing_style_menu->addItem(tr("No Ease In or Out"));
    auto* styleRow = new QWidget;
    paneRow(styleRow)->addWidget(m_timing_style_menu);

    addEffectItemRows(pane, box, column,
                      {m_effect_type_menu, effectItemSecondsRow(tr("Time"), m_time_field, tr("seconds")),
                       effectItemSecondsRow(tr("Duration"), m_duration_field, tr("seconds")), styleRow,
                       m_pages.stack()});
}

QString MarkerInspector::identifier() const
{
    return QStringLiteral("marker");
}

int MarkerInspector::timingStyleForRow(int row)
{
    return row >= 0 && row < int(MarkerTimingStyles.size()) ? MarkerTimingStyles[std::size_t(row)] : 3;
}

int MarkerInspector::rowForTimingStyle(int style)
{
    const auto found = std::find(MarkerTimingStyles.begin(), MarkerTimingStyles.end(), style);
    return found == MarkerTimingStyles.end() ? 0 : int(found - MarkerTimingStyles.begin());
}

void MarkerInspector::populateEffectTypeMenu(QComboBox* menu)
{
    const bool wasBlocked = menu->blockSignals(true);
    menu->clear();
    menu->addItem(tr("None"), QString(""));
    menu->insertSeparator(menu->count());
    for (const auto& plugIn : burstPlugIns())
        menu->addItem(Orbel::Foundation::getQString(plugIn->displayName()),
                      Orbel::Foundation::getQString(plugIn->identifier()));
    menu->insertSeparator(menu->count());
    menu->addItem(tr("Random"), QLatin1String(RandomEffectTypeData));
    menu->blockSignals(wasBlocked);
}

void MarkerInspector::connectAll()
{
    connect(m_time_field, &QLineEdit::editingFinished, this, &MarkerInspector::timeFieldEditingFinished);
    connect(m_duration_field, &QLineEdit::editingFinished, this, &MarkerInspector::durationFieldEditingFinished);
    connect(m_timing_style_menu, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MarkerInspector::timingStyleChanged);
    connect(m_effect_type_menu, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MarkerInspector::effectTypeChanged);
    connectCurrentPanel(m_pages, this, &MarkerInspector::setConfigurableEffectParameterForKey);
}

void MarkerInspector::disconnectAll()
{
    for (QObject* widget :
         std::initializer_list<QObject*>{m_time_field, m_duration_field, m_timing_style_menu, m_effect_type_menu})
        disconnect(widget, nullptr, this, nullptr);
    disconnectCurrentPanel(m_pages, this);
}

bool MarkerInspector::handlesSelection(std::shared_ptr<Selection> selection) const
{
    return !selection->selectedMarkers().empty();
}

void MarkerInspector::inspectSelection(std::shared_ptr<Selection> selection)
{
    disconnectAll();
    const Selection::MarkerSet markers = selection->selectedMarkers();
    DoThrowIn(MarkerInspectorSource, markers.size() > 0);
    std::set<QString> identifiers;
    std::set<float> times, durations;
    std::set<int> styles;
    ConfigurableEffectList effects;
    for (const auto& marker : markers) {
        const MF::ClipEffectGroup& group = *marker->clipEffectGroup();
        identifiers.insert(firstBurstIdentifierOf(group));
        times.insert(marker->markerTime().seconds());
        durations.insert(group.durationSeconds());
        styles.insert(group.timingStyle());
        if (group.clipEffectCount() > 0)
            effects.push_back(group.clipEffectAt(0));
    }

    showEffectItemSeconds(m_time_field, times);
    showEffectItemSeconds(m_duration_field, durations);
    m_timing_style_menu->setEnabled(true);
    setEffectItemMenuRow(m_timing_style_menu, styles.size() == 1 ? rowForTimingStyle(*styles.begin()) : -1);

    if (m_effect_type_menu->count() == 0)
        populateEffectTypeMenu(m_effect_type_menu);
    m_effect_type_menu->setEnabled(true);
    setEffectItemMenuRow(m_effect_type_menu,
                         identifiers.size() == 1 ? m_effect_type_menu->findData(*identifiers.begin()) : -1);

    // Markers of several types show the empty page: no panel's editors may reach them.
    if (identifiers.size() == 1 && !identifiers.begin()->isEmpty())
        m_pages.showPanel(*identifiers.begin());
    else
        m_pages.showEmptyPage();
    connectAll();
    inspectCurrentPanel(m_pages, effects);
}

void MarkerInspector::disableAllFields()
{
    disconnectAll();
    disableEffectItemFields({m_time_field, m_duration_field}, {m_timing_style_menu, m_effect_type_menu});
    m_pages.showEmptyPage();
}

template <typename Edit>
void MarkerInspector::editFromField(QLineEdit* field, Edit edit)
{
    takeTypedNumber(field, [&](float typed) {
        editEffectItemsInOneStep(*this, documentWindow()->selection()->selectedMarkers(),
                                 [&](const auto& marker) { edit(*marker, typed); });
    });
}

void MarkerInspector::timeFieldEditingFinished()
{
    editFromField(m_time_field, [](MF::NewMarker& marker, float seconds) {
        // A marker whose clip is gone has no time to keep within it.
        const auto clip = marker.markerContainer();
        if (!clip)
            return;
        marker.setMarkerTime(MF::MediaTime(std::min(std::max(seconds, 0.0f), clip->duration().seconds())));
    });
}

void MarkerInspector::durationFieldEditingFinished()
{
    editFromField(m_duration_field, [](MF::NewMarker& marker, float seconds) {
        marker.clipEffectGroup()->setDurationSeconds(std::min(std::max(seconds, 0.0f), MAX_UI_DURATION));
    });
}

void MarkerInspector::timingStyleChanged(int row)
{
    const int style = timingStyleForRow(row);
    editEffectItemsInOneStep(*this, documentWindow()->selection()->selectedMarkers(),
                             [style](const auto& marker) { marker->clipEffectGroup()->setTimingStyle(style); });
}

void MarkerInspector::effectTypeChanged(int row)
{
    // A menu without a current row names no type.
    if (row < 0)
        return;
    EffectTypeChoice choice(m_effect_type_menu->itemData(row).toString(), identifiersOfPlugIns(burstPlugIns()),
                            m_clock);
    // With nothing to draw from, Random changes nothing.
    if (choice.drawsFromNothing())
        return;
    editEffectItemsInOneStep(*this, documentWindow()->selection()->selectedMarkers(), [&](const auto& marker) {
        const Orbel::Foundation::String identifier = choice.nextIdentifier();
        MF::ClipEffectGroup& group = *marker->clipEffectGroup();
        if (identifier.isEmpty()) {
            while (group.clipEffectCount() > 0)
                group.removeObjectAtIndex(0, MF::ClipEffectGroup::ClipEffectsKey);
            return;
        }
        if (group.clipEffectCount() == 0) {
            auto effect = std::make_shared<MF::ConfigurableEffect>(Orbel::Foundation::String(FirstBurstIdentifier),
                                                                   Orbel::Foundation::Properties());
            MF::ClipEffectBehavior::initialize(effect);
            effect->populateDefaultValues();
            group.insertObjectAtIndex(effect, group.clipEffectCount(), MF::ClipEffectGroup::ClipEffectsKey);
        }
        group.clipEffectAt(0)->setIdentifier(identifier);
    });
}

void MarkerInspector::setConfigurableEffectParameterForKey(const ConfigurableEffectValueArray& values,
                                                           const Orbel::Foundation::String& key)
{
    setDrawnParameterOfEffectItems(
        *this, documentWindow()->selection()->selectedMarkers(), m_clock, values, key, [](const auto& marker) {
            DoThrowIn(MarkerInspectorSource, marker->clipEffectGroup()->clipEffectCount() > 0);
            return marker->clipEffectGroup()->clipEffectAt(0);
        });
}
