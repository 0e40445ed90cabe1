// The document window's share of the enabling pass.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/MotionPathInspector.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Window/DocumentActionEnabling.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/Video/VideoClip.h"
#include "MotionFramework/Video/VideoSource.h"
#include "OrbelApplication/Actions/BaseActionManager.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>

#include <algorithm>

namespace MF = Orbel::MotionFramework;

// Boils the selection, the shown view tab and the document's photo tracks down to a
// DocumentActionState, has documentActionsToEnable turn that into action names, and switches those
// actions on in the manager. adjustActions drives the pass: the base class goes first, then
// updateButtons, then the names from actionsToEnable that runsCommandOf lets through. This code
// only ever asks for enabling, so an action it does not name keeps the state the earlier steps
// gave it.
QStringList DocumentWindow::actionsToEnable() const
{
    DocumentActionState state;
    const Selection& selection = *m_selection;
    const auto clips = selection.selectedSequenceClips();
    state.selectedSequenceClips = int(clips.size());
    state.effectGroupSelected = m_motion_path_inspector && m_motion_path_inspector->selectedClipEffectGroup();
    state.selectedClipHoldsEffect = std::any_of(
        clips.begin(), clips.end(), [](const auto& clip) { return clip && !clip->clipEffectGroups().empty(); });
    state.alignmentEdgesEnabled = selection.alignmentEdgesEnabled();
    state.alignmentSizesEnabled = selection.alignmentSizesEnabled();

    const auto common = selection.commonSequenceClip();
    // With no common clip both casts below give null, and the motion path and video flags keep
    // their initial values.
    if (const auto path = std::dynamic_pointer_cast<MF::NewMotionPath>(common)) {
        state.commonMotionPath = true;
        const auto photo = std::dynamic_pointer_cast<MF::ImageSetEntry>(path->imageSource());
        // An image source that is no ImageSetEntry gives a null photo and does not count as
        // missing.
        state.commonPhotoFileMissing = photo && !photo->available();
    }
    if (const auto video = std::dynamic_pointer_cast<MF::VideoClip>(common))
        state.commonVideoMissing = video->videoSource() && !video->videoSource()->available();

    const auto audioClips = selection.selectedAudioClips();
    state.selectedAudioClips = int(audioClips.size());
    // The size test has to come first, because begin() of an empty set must not be dereferenced.
    // Two selected clips give a count of 2 and false here, even if both are valid.
    state.selectedAudioValid = audioClips.size() == 1 && (*audioClips.begin())->isValidAudio();
    const auto objectClips = selection.selectedObjectClips();
    state.titleSelected = std::any_of(objectClips.begin(), objectClips.end(), [](const auto& clip) {
        return std::dynamic_pointer_cast<MF::NewTitleClip>(clip) != nullptr;
    });

    state.photoWideEditorShown = m_view_tab == 1 && selectedViewTabIdentifier() == QLatin1String("ImageSetEntry_wide");
    if (const auto document = documentModel())
        state.hasPhotoTrack = !document->allPhotoTracks().empty();
    return documentActionsToEnable(state);
}

bool DocumentWindow::runsCommandOf(const BaseActionManager& manager, const QString& name) const
{
    if (!manager.isDocumentAction(name))
        return true;
    // Only a slot of this window counts: the framework's hooks (cut, paste, clear...) do nothing.
    const QByteArray slot = manager.slotSignature(name).mid(1).toLatin1();
    // Slot indexes count inherited methods first, so those below methodOffset() belong to base
    // classes, and an unknown slot gives -1. If the offset were 40, indexes 12 and -1 would be
    // refused and 43 accepted.
    return metaObject()->indexOfSlot(slot.constData()) >= DocumentWindow::staticMetaObject.methodOffset();
}

void DocumentWindow::adjustActions(BaseActionManager* manager)
{
    BaseDocumentWindow::adjustActions(manager);
    updateButtons();
    for (const QString& name : actionsToEnable()) {
        if (!runsCommandOf(*manager, name))
            continue;
        // An application action the window names (help) needs the application's slot.
        if (manager->isDocumentAction(name))
            manager->setActionEnabled(name, true);
        else
            manager->setActionEnabledFor(name, QCoreApplication::instance());
    }
    // isVisible() is also false while a parent widget is hidden, so the check mark follows what is
    // shown.
    if (QAction* keyFrames = manager->action(QStringLiteral("showKeyFrames")))
        keyFrames->setChecked(m_key_frame_dock->isVisible());
}
