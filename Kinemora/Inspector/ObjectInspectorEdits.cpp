// What the object clips' pane does to the selected object clips: each edit is one undo group over every
// selected clip, after which the pane is filled again; typed text that is no time changes nothing.
#include "Kinemora/Inspector/ObjectInspector.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/ClipPaneFields.h"
#include "Kinemora/Inspector/ObjectClipLink.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/ObjectClips/ObjectClip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <random>
#include <vector>

namespace MF = Orbel::MotionFramework;

namespace {

// The shortest an object clip is made through the pane.
constexpr float ShortestObjectClip = 0.1f;
// The length an effect switched on takes when its preference is 0.
constexpr float ObjectEffectSwitchedOn = 0.5f;

// 0 below 0, the clip's length above it.
float clampedToObjectClip(const MF::NewObjectClip& clip, float seconds)
{
    return std::max(0.0f, std::min(seconds, clip.duration().seconds()));
}

// The draws of one edit: seeded with the edit's second, so that the same edit in the same second on the
// same clips draws alike.
std::mt19937 objectPaneGenerator(std::time_t seconds)
{
    return std::mt19937(static_cast<std::mt19937::result_type>(seconds));
}

} // namespace

void ObjectInspector::editObjectClips(const std::function<void(MF::NewObjectClip&)>& edit)
{
    const Selection::ObjectClipSet clips = documentWindow()->selection()->selectedObjectClips();
    documentModel()->inUndoGroup([&] {
        for (const auto& clip : clips)
            edit(*clip);
        inspectSelection(documentWindow()->selection());
    });
}

void ObjectInspector::editFromTimeField(QLineEdit* field, const std::function<void(MF::NewObjectClip&, float)>& apply)
{
    // Leaving a field untouched edits nothing: a start given again would end the clip's link to its photo.
    takeTypedSeconds(
        field, [&](float typed) { editObjectClips([&](MF::NewObjectClip& clip) { apply(clip, typed); }); },
        [&] { inspectSelection(documentWindow()->selection()); });
}

void ObjectInspector::startFieldEditingFinished()
{
    editFromTimeField(m_start_field, [](MF::NewObjectClip& clip, float t) {
        clip.setObjectClipStartTime(MF::MediaTime(t));
        unlinkFromPhoto(clip);
    });
}

void ObjectInspector::endFieldEditingFinished()
{
    editFromTimeField(m_end_field, [](MF::NewObjectClip& clip, float t) {
        const float start = clip.objectClipStartTime().seconds();
        clip.setObjectClipEndTime(MF::MediaTime(std::max(t, start + ShortestObjectClip)));
        unlinkFromPhoto(clip);
    });
}

void ObjectInspector::durationFieldEditingFinished()
{
    editFromTimeField(m_duration_field, [](MF::NewObjectClip& clip, float t) {
        const float duration = std::max(t, ShortestObjectClip);
        clip.setObjectClipEndTime(clip.objectClipStartTime() + MF::MediaTime(duration));
        unlinkFromPhoto(clip);
    });
}

void ObjectInspector::linkedCheckboxStateChanged(int new_state)
{
    const auto model = documentModel();
    // A click on an unchecked box shows the partial state: it links.
    editObjectClips([&](MF::NewObjectClip& clip) {
        if (new_state == Qt::Unchecked)
            unlinkFromPhoto(clip);
        else
            linkToPhotoAtMidpoint(*model, clip);
    });
}

void ObjectInspector::effectInFieldEditingFinished()
{
    editFromTimeField(m_effect_in_field, [](MF::NewObjectClip& clip, float t) {
        clip.setTiming(1, MF::MediaTime(clampedToObjectClip(clip, t)));
    });
}

void ObjectInspector::effectOutFieldEditingFinished()
{
    editFromTimeField(m_effect_out_field, [](MF::NewObjectClip& clip, float t) {
        clip.setTiming(2, clip.duration() - MF::MediaTime(clampedToObjectClip(clip, t)));
    });
}

void ObjectInspector::switchEffect(QLineEdit* field, int state, bool inEffect)
{
    // Taking the focus from the field must not apply what was typed there.
    {
        const QSignalBlocker silent(field);
        field->clearFocus();
    }
    float length = 0;
    if (state != Qt::Unchecked) {
        const Preferences& preferences = *Preferences::instance();
        length = inEffect ? preferences.titleFadeInTime() : preferences.titleFadeOutTime();
        if (length == 0)
            length = ObjectEffectSwitchedOn;
    }
    editObjectClips([&](MF::NewObjectClip& clip) {
        if (inEffect)
            clip.setTiming(1, MF::MediaTime(length));
        else
            clip.setTiming(2, clip.duration() - MF::MediaTime(length));
    });
}

void ObjectInspector::effectInCheckboxStateChanged(int new_state)
{
    switchEffect(m_effect_in_field, new_state, true);
}

void ObjectInspector::effectOutCheckboxStateChanged(int new_state)
{
    switchEffect(m_effect_out_field, new_state, false);
}

void ObjectInspector::effectInOutChanged(int)
{
    inspectSelection(documentWindow()->selection());
}

void ObjectInspector::effectTypeChanged(int index)
{
    const QString chosen = m_effect_type_menu->itemData(index).toString();
    // No item, or the separator: no type is named.
    if (index < 0 || chosen.isEmpty())
        return;
    EffectTypeList effects;
    populateValidEffects(effects);
    std::vector<Orbel::Foundation::String> identifiers;
    for (const auto& effect : effects)
        identifiers.push_back(effect.second);
    const bool random = chosen == QLatin1String("random");
    std::mt19937 generator = objectPaneGenerator(now());
    std::uniform_int_distribution<std::size_t> draw(0, identifiers.empty() ? 0 : identifiers.size() - 1);
    const Orbel::Foundation::String identifier = Orbel::Foundation::makeString(chosen);
    editObjectClips([&](MF::NewObjectClip& clip) {
        const auto effect = chosenEffect(clip);
        if (!effect || (random && identifiers.empty()))
            return;
        effect->setIdentifier(random ? identifiers[draw(generator)] : identifier);
    });
}

void ObjectInspector::setConfigurableEffectParameterForKey(const ConfigurableEffectValueArray& values,
                                                           const Orbel::Foundation::String& key)
{
    // Nothing was chosen: there is nothing to apply.
    if (values.empty())
        return;
    std::mt19937 generator = objectPaneGenerator(now());
    std::uniform_int_distribution<std::size_t> draw(0, values.size() - 1);
    editObjectClips([&](MF::NewObjectClip& clip) {
        if (const auto effect = chosenEffect(clip))
            effect->setParameterForKey(values[draw(generator)], key);
    });
}
