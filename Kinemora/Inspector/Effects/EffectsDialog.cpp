/*
 * Edits the name, the timing and the list of effects of a clip effect group, or starts with one
 * new effect when there is no group. The constructor gathers the clips' distinct durations and the
 * starting timing, builds the widgets, connects them and then applies the timing style.
 * `m_effects` and `m_sections_layout` run in step: an effect and its section have the same index,
 * and a stretch follows the last section. Adding and removing look the effect up by its identity
 * and change both at that index. A section that changes size makes the dialog fit itself again.
 */
#include "Kinemora/Inspector/Effects/EffectsDialog.h"

#include "Kinemora/Inspector/Effects/EffectListModel.h"
#include "Kinemora/Inspector/Effects/EffectSectionWidget.h"
#include "Kinemora/Inspector/Effects/ResizeWidgets.h"

#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "MotionFramework/PlugIns/ClipEffectBehavior.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace MF = Orbel::MotionFramework;

namespace {

constexpr float EffectsDialogSameDuration = 0.001f;
constexpr int EffectsDialogLabelExtra = 8;

// A stored value of another type reads as the default; one outside the pop-up's items as the nearest.
int effectsDialogAttribute(MF::ClipEffectGroup& group, const wchar_t* key, int fallback, int largest)
{
    // The pointer form of `any_cast` gives null for another type instead of throwing. With a
    // `largest` of 3, a stored 7 reads as 3 and a stored -2 as 0.
    const boost::any value = group.valueForAttribute(key, fallback);
    const int* stored = boost::any_cast<int>(&value);
    return stored ? std::min(std::max(*stored, 0), largest) : fallback;
}

// Used both for the first effect of a dialog without a group and for each effect added later, so
// both start alike.
MF::ConfigurableEffectPtr newEffectsDialogEffect()
{
    auto effect =
        std::make_shared<MF::ConfigurableEffect>(EffectsDialog::NewEffectIdentifier, Orbel::Foundation::Properties());
    MF::ClipEffectBehavior::initialize(effect);
    return effect;
}

QHBoxLayout* effectsDialogRowLayout(QWidget* row)
{
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

EffectsDialog::EffectsDialog(const std::vector<std::shared_ptr<MF::NewClip>>& clips, const QString& name,
                             const std::shared_ptr<MF::ClipEffectGroup>& group, QWidget* parent)
    : QDialog(parent, Qt::Sheet)
    , m_group(group)
{
    for (const auto& clip : clips) {
        if (!clip)
            continue;
        const float seconds = float(clip->duration().seconds());
        // Only distinct durations are kept, so that their count tells whether the clips differ in
        // length.
        if (std::none_of(m_durations.begin(), m_durations.end(),
                         [seconds](float known) { return std::fabs(known - seconds) <= EffectsDialogSameDuration; }))
            m_durations.push_back(seconds);
    }
    if (m_group) {
        constexpr int middle = TimingController::MiddleOfClip;
        constexpr int seconds = TimingController::Seconds;
        constexpr int percent = TimingController::Percent;
        // `middle` serves as the default and as the largest style, which holds only while it is
        // the last item of the style menu. The units likewise rely on percent being last.
        m_timing.style = effectsDialogAttribute(*m_group, L"timing-style", middle, middle);
        m_timing.startUnits = effectsDialogAttribute(*m_group, L"start-units", seconds, percent);
        m_timing.endUnits = effectsDialogAttribute(*m_group, L"end-units", seconds, percent);
        m_timing.durationUnits = effectsDialogAttribute(*m_group, L"duration-units", seconds, percent);
        m_timing.start = m_group->start();
        m_timing.end = m_group->end();
    } else if (m_durations.size() >= 2) {
        // Clips of different lengths start in percent, because a time in seconds is not the same
        // share of each: 2 seconds are 50 percent of a 4 second clip but 25 percent of an 8 second
        // one.
        m_timing.startUnits = m_timing.endUnits = m_timing.durationUnits = TimingController::Percent;
    }

    // One model, owned by the dialog, serves the selectors of all sections, so it must exist
    // before the first section is built.
    m_all_effects = new EffectListModel(tr("All Effects"), this);
    m_all_effects->populateAllEffects();

    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setSizeGripEnabled(false);
    setWindowTitle(tr("Apply Effect"));
    auto* main = new QVBoxLayout(this);

    auto* nameRow = new QWidget;
    auto* nameLayout = effectsDialogRowLayout(nameRow);
    auto* nameLabel = new QLabel(tr("Effect Name"));
    nameLabel->setObjectName(QStringLiteral("label"));
    m_name_field = new QLineEdit(name);
    nameLayout->addWidget(nameLabel);
    nameLayout->addWidget(m_name_field);
    main->addWidget(nameRow);
    main->addWidget(buildTimingSection());

    auto* sections = new QWidget;
    m_sections_layout = new QVBoxLayout(sections);
    m_sections_layout->setContentsMargins(0, 0, 0, 0);
    m_sections_layout->setSpacing(6);
    main->addWidget(sections);
    m_button_box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    main->addWidget(m_button_box);

    if (m_group)
        m_effects = m_group->clipEffects();
    else
        m_effects.push_back(newEffectsDialogEffect());
    for (const auto& effect : m_effects)
        m_sections_layout->addWidget(buildSection(effect));
    // The stretch has to stay behind the sections; one in front would shift every section away
    // from the index of its effect.
    m_sections_layout->addStretch();

    connect(m_button_box, &QDialogButtonBox::accepted, this, &EffectsDialog::accept);
    connect(m_button_box, &QDialogButtonBox::rejected, this, &EffectsDialog::reject);
    connect(m_start_field, &QLineEdit::editingFinished, this, &EffectsDialog::timingStartFieldEditingFinished);
    connect(m_end_field, &QLineEdit::editingFinished, this, &EffectsDialog::timingEndFieldEditingFinished);
    connect(m_duration_field, &QLineEdit::editingFinished, this, &EffectsDialog::timingDurationFieldEditingFinished);
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(m_start_units, indexChanged, this, &EffectsDialog::startUnitsChanged);
    connect(m_end_units, indexChanged, this, &EffectsDialog::endUnitsChanged);
    connect(m_duration_units, indexChanged, this, &EffectsDialog::durationUnitsChanged);

    // The style menu got its index before its signal was connected, so the starting style is
    // applied by hand, once the fields and units exist.
    timingStyleChanged(m_timing.style, true);
    enableTimingSection();
    setFocus(Qt::OtherFocusReason);
}

QWidget* EffectsDialog::buildTimingSection()
{
    auto* timing = new QWidget;
    auto* timingLayout = new QVBoxLayout(timing);
    auto* applyRow = new QWidget;
    auto* applyLayout = effectsDialogRowLayout(applyRow);
    m_style_menu = new QComboBox;
    // The item's index is used as the timing style itself, so the order must follow the style
    // numbers of `TimingController`.
    m_style_menu->addItems({tr("beginning of clip"), tr("end of clip"), tr("entire clip"), tr("middle of clip")});
    m_style_menu->setCurrentIndex(m_timing.style);
    // Connected after the index is set, since the handler must not run before the rows below are
    // built.
    connect(m_style_menu, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { timingStyleChanged(index); });
    applyLayout->addWidget(new QLabel(tr("Apply effect to")));
    applyLayout->addWidget(m_style_menu);
    timingLayout->addWidget(applyRow);

    auto* rows = new QWidget;
    auto* rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    QList<QWidget*> labels;
    m_start_row = buildTimingRow(tr("Start"), m_start_field, m_start_units, labels);
    m_end_row = buildTimingRow(tr("End"), m_end_field, m_end_units, labels);
    m_duration_row = buildTimingRow(tr("Duration"), m_duration_field, m_duration_units, labels);
    for (QWidget* row : {m_start_row, m_end_row, m_duration_row})
        rowsLayout->addWidget(row);
    resizeWidgets(labels, EffectsDialogLabelExtra);
    timingLayout->addWidget(rows);
    return timing;
}

// `field` and `units` are references to the caller's members and are filled here. The label is
// also added to `labels`, so that the caller can size the labels of all rows together.
QWidget* EffectsDialog::buildTimingRow(const QString& label, QLineEdit*& field, QComboBox*& units,
                                       QList<QWidget*>& labels)
{
    auto* row = new QWidget;
    auto* layout = effectsDialogRowLayout(row);
    auto* rowLabel = new QLabel(label);
    rowLabel->setObjectName(QStringLiteral("label"));
    field = new QLineEdit;
    units = new QComboBox;
    units->addItems({tr("seconds"), tr("percent")});
    layout->addWidget(rowLabel);
    layout->addWidget(field);
    layout->addWidget(units);
    labels << rowLabel;
    return row;
}

QString EffectsDialog::effectName() const
{
    // Trims the ends and joins inner runs of white space: "  Slow   Zoom " becomes "Slow Zoom",
    // and a name of blanks alone becomes empty.
    return m_name_field->text().simplified();
}

float EffectsDialog::maxDuration() const
{
    // The result is never below 1 second: no clips, or clips of 0.4 and 0.7 seconds, give 1, while
    // 3 and 12 seconds give 12.
    float longest = 1.0f;
    for (float seconds : m_durations)
        longest = std::max(longest, seconds);
    return longest;
}

void EffectsDialog::accept()
{
    QDialog::accept();
}

std::vector<EffectSectionWidget*> EffectsDialog::sections() const
{
    std::vector<EffectSectionWidget*> found;
    // The stretch has no widget, so the cast gives null and skips it. The sections come out in the
    // order of `m_effects`.
    for (int item = 0; item < m_sections_layout->count(); ++item)
        if (auto* section = qobject_cast<EffectSectionWidget*>(m_sections_layout->itemAt(item)->widget()))
            found.push_back(section);
    return found;
}

// The section has no parent yet; the caller must put it into the sections layout, which gives it
// an owner.
EffectSectionWidget* EffectsDialog::buildSection(const MF::ConfigurableEffectPtr& effect)
{
    auto* section = new EffectSectionWidget(effect, m_all_effects);
    connect(section, &EffectSectionWidget::addPressed, this, &EffectsDialog::addEffectSectionAfter);
    connect(section, &EffectSectionWidget::removePressed, this, &EffectsDialog::removeEffect);
    connect(section, &EffectSectionWidget::resized, this, &EffectsDialog::betterAdjustSize);
    return section;
}

int EffectsDialog::indexOfEffect(const MF::ConfigurableEffectPtr& effect) const
{
    if (!effect)
        return -1;
    // Compares identities, not pointers, so another object with the same uuid is found too. The
    // entries of `m_effects` must not be null.
    for (std::size_t index = 0; index < m_effects.size(); ++index)
        if (m_effects[index]->uuid() == effect->uuid())
            return int(index);
    return -1;
}

void EffectsDialog::addEffectSectionAfter(MF::ConfigurableEffectPtr effect)
{
    const int index = indexOfEffect(effect);
    if (index < 0)
        return;
    const auto added = newEffectsDialogEffect();
    // Both insertions use the same index to keep the two in step. With effects A and B, adding
    // after A puts the new one at 1 in both, moves B to 2 and the stretch to 3.
    m_effects.insert(m_effects.begin() + index + 1, added);
    m_sections_layout->insertWidget(index + 1, buildSection(added));
}

void EffectsDialog::removeEffect(MF::ConfigurableEffectPtr effect)
{
    const int index = indexOfEffect(effect);
    if (index < 0)
        return;
    QWidget* section = m_sections_layout->itemAt(index)->widget();
    m_effects.erase(m_effects.begin() + index);
    // The section leaves the layout at once, not when it is deleted, so the indexes match again
    // before any other event is handled.
    m_sections_layout->removeWidget(section);
    // The section may be the sender of the press that asked for this.
    section->hide();
    // Deletion waits for the event loop, so the section outlives its own signal; hiding it takes
    // it off the screen until then.
    section->deleteLater();
    QCoreApplication::processEvents();
    adjustSize();
}

void EffectsDialog::betterAdjustSize()
{
    // Lets pending layout work finish so that `adjustSize` sees current size hints. Other waiting
    // events run here too, so an index found before this call may no longer hold after it.
    QCoreApplication::processEvents();
    adjustSize();
}
