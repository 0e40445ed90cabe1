// Remove Effect, also called by the motion-path pane's group panel: the group picked on the Effects tab
// leaves the photo in one undo step (the effects dialog's commands are in DocumentWindowEffectsDialog.cpp).
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/MotionPathInspector.h"
#include "Kinemora/Selection/Selection.h"

#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Effects/ClipEffectGroup.h"
#include "OrbelFoundation/Exception.h"

#include <QDebug>

namespace MF = Orbel::MotionFramework;

void DocumentWindow::removeEffect()
{
    const auto group = m_motion_path_inspector ? m_motion_path_inspector->selectedClipEffectGroup() : nullptr;
    if (!group) {
        qDebug() << "removeEffects";
        return;
    }
    const auto sequence_clip = m_selection->commonSequenceClip();
    DoThrowCheck(sequence_clip != NULL);
    // The pane picks the group among the photo's own, so the photo holds it.
    const unsigned int index = sequence_clip->indexOfClipEffectGroup(group);
    documentModel()->inUndoGroup([&] { sequence_clip->removeObjectAtIndex(index, MF::NewClip::ClipEffectGroupsKey); });
}
