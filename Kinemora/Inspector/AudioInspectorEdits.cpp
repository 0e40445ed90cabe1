// What the audio pane's widgets do to the selected audio clips: each edit is one undo step over every
// selected clip, and each step of the volume slider is one of its own.
#include "Kinemora/Inspector/AudioInspector.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/ClipPaneFields.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "MotionFramework/Audio/AudioClip.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>

#include <algorithm>

namespace MF = Orbel::MotionFramework;

namespace {

constexpr float AudioFadeSwitchedOn = 4.0f;

// 0 below 0, the clip's length above it.
float clampedToAudioClip(const MF::NewAudioClip& clip, float seconds)
{
    return std::max(0.0f, std::min(seconds, clip.duration().seconds()));
}

} // namespace

template <typename Edit>
void AudioInspector::editAudioClips(Edit edit)
{
    const Selection::AudioClipSet clips = documentWindow()->selection()->selectedAudioClips();
    documentModel()->inUndoGroup([&] {
        for (const auto& clip : clips)
            edit(*clip);
        inspectSelection(documentWindow()->selection());
    });
}

template <typename Apply>
void AudioInspector::editFromTimeField(QLineEdit* field, Apply apply)
{
    takeTypedSeconds(
        field, [&](float typed) { editAudioClips([&](MF::NewAudioClip& clip) { apply(clip, typed); }); },
        [&] { inspectSelection(documentWindow()->selection()); });
}

void AudioInspector::startFieldEditingFinished()
{
    editFromTimeField(m_start_field, [](MF::NewAudioClip& clip, float x) { clip.setAudioClipStartTime(x); });
}

void AudioInspector::inFieldEditingFinished()
{
    editFromTimeField(m_in_field, [](MF::NewAudioClip& clip, float x) {
        clip.setAudioTiming(MF::NewAudioClip::AUDIO_TIMING_IN, clampedToAudioClip(clip, x));
    });
}

void AudioInspector::outFieldEditingFinished()
{
    editFromTimeField(m_out_field, [](MF::NewAudioClip& clip, float x) {
        clip.setAudioTiming(MF::NewAudioClip::AUDIO_TIMING_OUT, clampedToAudioClip(clip, x));
    });
}

void AudioInspector::fadeInFieldEditingFinished()
{
    editFromTimeField(m_fade_in_field, [](MF::NewAudioClip& clip, float x) {
        clip.setAudioTiming(MF::NewAudioClip::AUDIO_TIMING_FADE_IN, clip.inTime() + clampedToAudioClip(clip, x));
    });
}

void AudioInspector::fadeOutFieldEditingFinished()
{
    editFromTimeField(m_fade_out_field, [](MF::NewAudioClip& clip, float x) {
        clip.setAudioTiming(MF::NewAudioClip::AUDIO_TIMING_FADE_OUT, clip.outTime() - clampedToAudioClip(clip, x));
    });
}

void AudioInspector::switchFade(QLineEdit* field, int state, bool fadeIn)
{
    // Taking the focus from the field must not apply what was typed there.
    field->blockSignals(true);
    field->clearFocus();
    field->blockSignals(false);
    // A click on an unchecked box shows the partial state: it switches the fade on.
    const float length = state == Qt::Unchecked ? 0.0f : AudioFadeSwitchedOn;
    editAudioClips([&](MF::NewAudioClip& clip) {
        if (fadeIn)
            clip.setAudioTiming(MF::NewAudioClip::AUDIO_TIMING_FADE_IN, clip.inTime() + length);
        else
            clip.setAudioTiming(MF::NewAudioClip::AUDIO_TIMING_FADE_OUT, clip.outTime() - length);
    });
}

void AudioInspector::fadeInCheckboxStateChanged(int state)
{
    switchFade(m_fade_in_field, state, true);
}

void AudioInspector::fadeOutCheckboxStateChanged(int state)
{
    switchFade(m_fade_out_field, state, false);
}

void AudioInspector::volumeSliderPressed() {}

void AudioInspector::volumeSliderMoved(int) {}

void AudioInspector::volumeSliderReleased() {}

void AudioInspector::volumeSliderValueChanged(int value)
{
    // Every step of a drag is a change of its own; the window's refresh fills the pane again.
    const auto volume = static_cast<float>(value / 1000.0);
    const Selection::AudioClipSet clips = documentWindow()->selection()->selectedAudioClips();
    documentModel()->inUndoGroup([&] {
        for (const auto& clip : clips)
            clip->setVolume(volume);
    });
    documentWindow()->documentModelChanged();
}

void AudioInspector::volumeFieldEditingFinished()
{
    takeTypedVolume(
        m_volume_field, [&](float volume) { editAudioClips([&](MF::NewAudioClip& clip) { clip.setVolume(volume); }); },
        [&] { inspectSelection(documentWindow()->selection()); });
}
