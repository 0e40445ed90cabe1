// The marker pane: its layout, its menus, its filling from the selected markers and its edits.
#include "Kinemora/Inspector/MarkerInspector.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/ClipPaneFields.h"
#include "Kinemora/Inspector/InspectorLayout.h"
#include "Kinemora/Inspector/InspectorValueTexts.h"
#include "Kinemora/Inspector/Parameters/ConfigurableEffectParametersController.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Window/DocumentWindowServices.h"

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
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QStackedWidget>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace MF = Orbel::MotionFramework;

namespace {

constexpr std::string_view MarkerInspectorSource = "Kinemora/MarkerInspector";

const char* const MarkerPaneStyleSheet =
    "* QLabel { font-size: 11px; min-width: 96px; max-width: 96px; }"
    "* QLabel#label { font-size: 11px; min-width: 96px; max-width: 96px; padding-left: 17px; }"
    "* QLabel#units { font-size: 11px; min-width: 66px; max-width: 66px; }"
    "* QLineEdit { font-size: 11px; min-width: 40px; max-width: 40px; }"
    "* QComboBox { font-size: 11px; width: 100%; }"
    "* QComboBox QAbstractItemView { background-color: white; }";

const char* const RandomBurstData = "random";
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

QWidget* markerPaneSecondsRow(const QString& label, QLineEdit* field)
{
    auto* row = new QWidget;
    QHBoxLayout* box = paneRow(row);
    auto* text = new QLabel(label);
    text->setObjectName(QStringLiteral("label"));
    auto* units = new QLabel(MarkerInspector::tr("seconds"));
    units->setObjectName(QStringLiteral("units"));
    box->addWidget(text);
    box->addWidget(field);
    box->addWidget(units);
    return row;
}

void setMarkerPaneMenuRow(QComboBox* menu, int row)
{
    const bool wasBlocked = menu->blockSignals(true);
    menu->setCurrentIndex(row);
    menu->blockSignals(wasBlocked);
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
    QVBoxLayout* pane = paneColumn(this, MarkerPaneStyleSheet);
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

    column->addSpacing(8);
    column->addWidget(m_effect_type_menu);
    column->addSpacing(8);
    column->addWidget(markerPaneSecondsRow(tr("Time"), m_time_field));
    column->addSpacing(8);
    column->addWidget(markerPaneSecondsRow(tr("Duration"), m_duration_field));
    column->addSpacing(8);
    column->addWidget(styleRow);
    column->addSpacing(8);
    column->addWidget(m_pages.stack());
    pane->addWidget(box);
    pane->addItem(new QSpacerItem(16, 16, QSizePolicy::Minimum, QSizePolicy::Expanding));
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
    menu->addItem(tr("Random"), QLatin1String(RandomBurstData));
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
    if (ConfigurableEffectParametersController* controller = m_pages.current()) {
        controller->connectAll();
        connect(controller, &ConfigurableEffectParametersController::changeConfigurableEffectParameter, this,
                &MarkerInspector::setConfigurableEffectParameterForKey);
    }
}

void MarkerInspector::disconnectAll()
{
    for (QObject* widget :
         std::initializer_list<QObject*>{m_time_field, m_duration_field, m_timing_style_menu, m_effect_type_menu})
        disconnect(widget, nullptr, this, nullptr);
    if (ConfigurableEffectParametersController* controller = m_pages.current()) {
        controller->disconnectAll();
        disconnect(controller, nullptr, this, nullptr);
        m_pages.clearCurrent();
    }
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

    const auto showSeconds = [](QLineEdit* field, const std::set<float>& values) {
        field->setEnabled(true);
        const bool wasBlocked = field->blockSignals(true);
        field->setText(values.size() == 1 ? secondsString(*values.begin()) : nullString());
        field->blockSignals(wasBlocked);
    };
    showSeconds(m_time_field, times);
    showSeconds(m_duration_field, durations);
    m_timing_style_menu->setEnabled(true);
    setMarkerPaneMenuRow(m_timing_style_menu, styles.size() == 1 ? rowForTimingStyle(*styles.begin()) : -1);

    if (m_effect_type_menu->count() == 0)
        populateEffectTypeMenu(m_effect_type_menu);
    m_effect_type_menu->setEnabled(true);
    setMarkerPaneMenuRow(m_effect_type_menu,
                         identifiers.size() == 1 ? m_effect_type_menu->findData(*identifiers.begin()) : -1);

    // Markers of several types show the empty page: no panel's editors may reach them.
    if (identifiers.size() == 1 && !identifiers.begin()->isEmpty())
        m_pages.showPanel(*identifiers.begin());
    else
        m_pages.showEmptyPage();
    connectAll();
    if (ConfigurableEffectParametersController* controller = m_pages.current())
        controller->inspect(effects);
}

void MarkerInspector::disableAllFields()
{
    disconnectAll();
    for (QLineEdit* field : {m_time_field, m_duration_field}) {
        field->setEnabled(false);
        field->clear();
    }
    for (QComboBox* menu : {m_timing_style_menu, m_effect_type_menu}) {
        menu->setEnabled(false);
        setMarkerPaneMenuRow(menu, -1);
    }
    m_pages.showEmptyPage();
}

template <typename Edit>
void MarkerInspector::editFromField(QLineEdit* field, Edit edit)
{
    // Qt announces the end of editing again when the field loses the focus; text not typed since the
    // filling edits nothing.
    if (field->isModified()) {
        if (const std::optional<float> typed = readTypedNumber(field->text())) {
            const Selection::MarkerSet markers = documentWindow()->selection()->selectedMarkers();
            documentModel()->inUndoGroup([&] {
                for (const auto& marker : markers)
                    edit(*marker, *typed);
            });
            inspectSelection(documentWindow()->selection());
        }
    }
    selectTypedTextWhenFocused(field);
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
    const Selection::MarkerSet markers = documentWindow()->selection()->selectedMarkers();
    documentModel()->inUndoGroup([&] {
        for (const auto& marker : markers)
            marker->clipEffectGroup()->setTimingStyle(style);
    });
    inspectSelection(documentWindow()->selection());
}

void MarkerInspector::effectTypeChanged(int row)
{
    // A menu without a current row names no type.
    if (row < 0)
        return;
    const QString chosen = m_effect_type_menu->itemData(row).toString();
    const auto plugIns = burstPlugIns();
    const std::vector<MF::ClipEffectPlugInManager::PlugInPtr> drawable(plugIns.begin(), plugIns.end());
    // With nothing to draw from, Random changes nothing.
    if (chosen == QLatin1String(RandomBurstData) && drawable.empty())
        return;
    const Selection::MarkerSet markers = documentWindow()->selection()->selectedMarkers();
    PaneRandomDraws draws(m_clock);
    documentModel()->inUndoGroup([&] {
        for (const auto& marker : markers) {
            const Orbel::Foundation::String identifier = chosen == QLatin1String(RandomBurstData)
                ? drawable[draws.indexBelow(drawable.size())]->identifier()
                : Orbel::Foundation::makeString(chosen);
            MF::ClipEffectGroup& group = *marker->clipEffectGroup();
            if (identifier.isEmpty()) {
                while (group.clipEffectCount() > 0)
                    group.removeObjectAtIndex(0, MF::ClipEffectGroup::ClipEffectsKey);
                continue;
            }
            if (group.clipEffectCount() == 0) {
                auto effect = std::make_shared<MF::ConfigurableEffect>(Orbel::Foundation::String(FirstBurstIdentifier),
                                                                       Orbel::Foundation::Properties());
                MF::ClipEffectBehavior::initialize(effect);
                effect->populateDefaultValues();
                group.insertObjectAtIndex(effect, group.clipEffectCount(), MF::ClipEffectGroup::ClipEffectsKey);
            }
            group.clipEffectAt(0)->setIdentifier(identifier);
        }
    });
    inspectSelection(documentWindow()->selection());
}

void MarkerInspector::setConfigurableEffectParameterForKey(const ConfigurableEffectValueArray& values,
                                                           const Orbel::Foundation::String& key)
{
    // The panels never report an empty choice; there would be nothing to apply.
    if (values.empty())
        return;
    const Selection::MarkerSet markers = documentWindow()->selection()->selectedMarkers();
    PaneRandomDraws draws(m_clock);
    documentModel()->inUndoGroup([&] {
        for (const auto& marker : markers) {
            DoThrowIn(MarkerInspectorSource, marker->clipEffectGroup()->clipEffectCount() > 0);
            marker->clipEffectGroup()->clipEffectAt(0)->setParameterForKey(values[draws.indexBelow(values.size())],
                                                                           key);
        }
    });
    inspectSelection(documentWindow()->selection());
}
