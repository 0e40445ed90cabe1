// The timing part of the effects dialog: the style, the three fields and their units, and the timing
// written into a clip's group.
#include "Kinemora/Inspector/Effects/EffectsDialog.h"

#include "Kinemora/Inspector/ClipPaneFields.h"

#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "UILibrary/Time/TimeConversion.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// The smallest length between start and end: a tenth of a second of the longest clip.
float effectsDialogGap(float longest)
{
    // The gap is a fraction, as TimingController works in fractions: with a longest clip of 4 s it
    // is 0.1 / 4 = 0.025. maxDuration() is at least 1 second, so the divisor is never zero and the
    // gap is at most 0.1.
    return 0.1f / longest;
}

} // namespace

// Sets which rows show, then lets the timing recompute its fractions, and last rewrites the fields
// from them. `force` sets the rows for the beginning and end styles even when the previous style
// was already one of the two.
void EffectsDialog::timingStyleChanged(int index, bool force)
{
    // Read before applyStyle() below overwrites the style, since the choice of rows depends on
    // where the change comes from.
    const int previous = m_timing.style;
    switch (index) {
    case TimingController::EntireClip:
        for (QWidget* row : {m_start_row, m_end_row, m_duration_row})
            row->hide();
        break;
    case TimingController::MiddleOfClip:
        for (QWidget* row : {m_start_row, m_end_row, m_duration_row})
            row->show();
        break;
    case TimingController::BeginningOfClip:
    case TimingController::EndOfClip:
        // The beginning and end styles both show the duration row alone, so a switch between them
        // leaves the rows as they are.
        if (force || previous == TimingController::EntireClip || previous == TimingController::MiddleOfClip) {
            m_duration_row->show();
            m_start_row->hide();
            m_end_row->hide();
        }
        break;
    default:
        break;
    }
    m_timing.applyStyle(index);
    // Handles pending events, layout requests of the shown and hidden rows among them, before the
    // dialog is measured. Other slots may run here; they already find the new style in m_timing.
    QCoreApplication::processEvents();
    adjustSize();
    enableTimingSection();
}

QString EffectsDialog::timingFieldText(float fraction, int units) const
{
    if (units == TimingController::Percent)
        return stringForPercentage(fraction);
    // Seconds refer to the longest clip: 0.25 with a longest clip of 8 s is written as 2 seconds.
    return Orbel::UI::TimeConversion::stringForSeconds(fraction * maxDuration(), true, 1, false, false);
}

void EffectsDialog::enableTimingSection()
{
    m_start_field->setText(timingFieldText(m_timing.start, m_timing.startUnits));
    m_end_field->setText(timingFieldText(m_timing.end, m_timing.endUnits));
    m_duration_field->setText(timingFieldText(m_timing.duration(), m_timing.durationUnits));
    const std::pair<QComboBox*, int> menus[] = {{m_start_units, m_timing.startUnits},
                                                {m_end_units, m_timing.endUnits},
                                                {m_duration_units, m_timing.durationUnits}};
    for (const auto& [menu, units] : menus) {
        // setCurrentIndex() would emit currentIndexChanged, and a slot such as startUnitsChanged()
        // listening to it would call back into this method. The index equals the Units value: 0
        // for seconds, 1 for per cent.
        const QSignalBlocker blocker(menu);
        menu->setCurrentIndex(units);
    }
}

std::optional<float> EffectsDialog::readTimingField(const QLineEdit* field, int units) const
{
    if (units == TimingController::Percent) {
        // A per-cent with or without "%", in the system locale: "12.5%" is 0.125.
        if (const auto fraction = readVolumeFraction(field->text()))
            return float(*fraction);
        return std::nullopt;
    }
    // The reverse of timingFieldText(): 2 seconds typed with a longest clip of 8 s gives 0.25.
    // Nothing is bounded here; the enter methods of the timing do that.
    if (const auto seconds = readTypedSeconds(field->text()))
        return *seconds / maxDuration();
    return std::nullopt;
}

void EffectsDialog::timingStartFieldEditingFinished()
{
    if (const auto fraction = readTimingField(m_start_field, m_timing.startUnits))
        m_timing.enterStart(*fraction, effectsDialogGap(maxDuration()));
    // Runs for unreadable text too, which is thereby replaced by the last good value; a bounded
    // entry likewise shows what was really stored.
    enableTimingSection();
}

void EffectsDialog::timingEndFieldEditingFinished()
{
    if (const auto fraction = readTimingField(m_end_field, m_timing.endUnits))
        m_timing.enterEnd(*fraction, effectsDialogGap(maxDuration()));
    enableTimingSection();
}

void EffectsDialog::timingDurationFieldEditingFinished()
{
    if (const auto fraction = readTimingField(m_duration_field, m_timing.durationUnits))
        m_timing.enterDuration(*fraction, effectsDialogGap(maxDuration()));
    enableTimingSection();
}

void EffectsDialog::startUnitsChanged(int index)
{
    // The fractions stay, so 0.5 of an 8 s clip merely changes between 4 seconds and 50%. The
    // units still matter in writeToClipEffectGroup(), where they decide how a shorter clip is
    // treated.
    m_timing.startUnits = index;
    enableTimingSection();
}

void EffectsDialog::endUnitsChanged(int index)
{
    m_timing.endUnits = index;
    enableTimingSection();
}

void EffectsDialog::durationUnitsChanged(int index)
{
    m_timing.durationUnits = index;
    enableTimingSection();
}

// Per-cent values are used as fractions of this clip, while values in seconds are first turned
// into seconds of the longest clip and then divided by this clip's length. With a longest clip of
// 10 s and a clip of 4 s, a start of 0.1 and a length of 0.2 in seconds become 1 / 4 = 0.25 and 2
// / 4 = 0.5, so the group runs from 0.25 to 0.75.
void EffectsDialog::writeToClipEffectGroup(const std::shared_ptr<Orbel::MotionFramework::ClipEffectGroup>& group,
                                           float clipDuration) const
{
    const float a = m_timing.start;
    const float e = m_timing.end;
    const float longest = maxDuration();
    const float x = clipDuration;
    if (m_timing.style == TimingController::MiddleOfClip) {
        // A start in seconds stops 0.1 s before the clip's end: 6 s in a 4 s clip becomes 3.9 / 4
        // = 0.975.
        const float s = m_timing.startUnits == TimingController::Percent ? a : std::min(x - 0.1f, a * longest) / x;
        // The length is cut to what remains after the start, so the end does not pass 1.
        const float length = m_timing.durationUnits == TimingController::Percent
            ? std::min(1.0f - s, e - a)
            : std::min(x * (1.0f - s), (e - a) * longest) / x;
        group->setStart(s);
        group->setEnd(s + length);
    } else if (m_timing.style == TimingController::EntireClip || m_timing.durationUnits == TimingController::Percent) {
        group->setStart(a);
        group->setEnd(e);
    } else {
        // A length in seconds that exceeds the clip covers all of it: 3 s in a 2 s clip gives 1.
        const float length = std::min(x, (e - a) * longest) / x;
        if (m_timing.style == TimingController::EndOfClip) {
            group->setStart(1.0f - length);
            group->setEnd(1.0f);
        } else {
            group->setStart(0.0f);
            group->setEnd(length);
        }
    }
    // The fractions alone do not tell the choice, as 0 to 1 can come from each style, so the style
    // and units are stored beside them.
    group->setValueForAttribute(m_timing.style, L"timing-style");
    group->setValueForAttribute(m_timing.startUnits, L"start-units");
    group->setValueForAttribute(m_timing.endUnits, L"end-units");
    group->setValueForAttribute(m_timing.durationUnits, L"duration-units");
}
