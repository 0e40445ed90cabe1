// Apply Effect and Edit Effect: the effects dialog, window-modal over the window, for the selected slides
// (a new group each) or for the group picked on the motion-path pane's Effects tab (a copy of it, so
// Cancel changes nothing); OK writes the effects in one undo step with the selection recorded.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Inspector/Effects/EffectsDialog.h"
#include "Kinemora/Inspector/MotionPathInspector.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Window/DocumentCommandBracket.h"
#include "Kinemora/Window/EffectsDialogTarget.h"

#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "OrbelFoundation/String.h"

namespace {

// The window's dialog still open, if any.
EffectsDialog* openEffectsDialogOf(QWidget& window)
{
    for (EffectsDialog* dialog : window.findChildren<EffectsDialog*>(QString(), Qt::FindDirectChildrenOnly))
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

QString effectsDialogGroupName(const Orbel::MotionFramework::ClipEffectGroup& group)
{
    const boost::any name = group.attributes().propertyForKey(L"displayName");
    if (const auto* text = boost::any_cast<Orbel::Foundation::String>(&name))
        return Orbel::Foundation::getQString(*text);
    return {};
}

} // namespace

void DocumentWindow::applyEffect()
{
    if (EffectsDialog* open = openEffectsDialogOf(*this)) {
        open->raise();
        return;
    }
    const auto clips = m_selection->selectedSequenceClips();
    if (clips.empty())
        return;
    auto* dialog = new EffectsDialog(clips, EffectsDialogTarget::tr("Effect"), nullptr, this);
    new EffectsDialogTarget(clips, nullptr, dialog);
    connect(dialog, &QDialog::finished, this, &DocumentWindow::effectsDialogDone);
    dialog->open();
}

void DocumentWindow::editEffect()
{
    if (EffectsDialog* open = openEffectsDialogOf(*this)) {
        open->raise();
        return;
    }
    const auto group = m_motion_path_inspector ? m_motion_path_inspector->selectedClipEffectGroup() : nullptr;
    const auto clip = m_selection->commonSequenceClip();
    if (!group || !clip)
        return;
    auto* dialog = new EffectsDialog({clip}, effectsDialogGroupName(*group), copyOfClipEffectGroup(*group), this);
    new EffectsDialogTarget({clip}, group, dialog);
    connect(dialog, &QDialog::finished, this, &DocumentWindow::effectsDialogDone);
    dialog->open();
}

void DocumentWindow::effectsDialogDone(int result)
{
    auto* dialog = qobject_cast<EffectsDialog*>(sender());
    if (!dialog)
        return;
    disconnect(dialog, &QDialog::finished, this, &DocumentWindow::effectsDialogDone);
    dialog->deleteLater();
    const auto* target = dialog->findChild<EffectsDialogTarget*>();
    if (result != QDialog::Accepted || !target)
        return;
    DocumentCommandBracket command(*this);
    target->applyDialog(*dialog);
    command.selectionAfterEdit();
}
