#pragma once
// What an open effects dialog of a document window is for: the clips it applies to and, for an edit, the
// group it edits (the dialog itself works on a copy, so Cancel leaves the document alone). A child of the
// dialog. Thread contract: main thread only.
#include <QObject>

#include <memory>
#include <vector>

class EffectsDialog;

namespace Orbel::MotionFramework {
class ClipEffectGroup;
class ConfigurableEffect;
class NewClip;
} // namespace Orbel::MotionFramework

class EffectsDialogTarget : public QObject {
    Q_OBJECT

public:
    EffectsDialogTarget(const std::vector<std::shared_ptr<Orbel::MotionFramework::NewClip>>& clips,
                        const std::shared_ptr<Orbel::MotionFramework::ClipEffectGroup>& edited, EffectsDialog* dialog);

    const std::vector<std::shared_ptr<Orbel::MotionFramework::NewClip>>& clips() const { return m_clips; }
    const std::shared_ptr<Orbel::MotionFramework::ClipEffectGroup>& edited() const { return m_edited; }

    // Writes what the accepted dialog holds: into the edited group (its timing for the first clip, its
    // name unless left empty, the dialog's effects in place of its own), or as a new group at the end of
    // every clip's groups, named "Effect" when the name is left empty. No new group comes of a dialog
    // without effects. The caller brackets it as one undo step.
    void applyDialog(const EffectsDialog& dialog) const;

private:
    std::vector<std::shared_ptr<Orbel::MotionFramework::NewClip>> m_clips;
    std::shared_ptr<Orbel::MotionFramework::ClipEffectGroup> m_edited;
};

// A clip effect with the effect's stored identifier (also one this system lacks), its parameters and the
// clip-effect behaviour, in no group.
std::shared_ptr<Orbel::MotionFramework::ConfigurableEffect>
copyOfClipEffect(const std::shared_ptr<Orbel::MotionFramework::ConfigurableEffect>& effect);
// A group with the range, the attributes and copies of the effects of the group, in no clip.
std::shared_ptr<Orbel::MotionFramework::ClipEffectGroup>
copyOfClipEffectGroup(const Orbel::MotionFramework::ClipEffectGroup& group);
