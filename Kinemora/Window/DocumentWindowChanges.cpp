// How the document window passes on a change of the document, of the selection and of the model's
// tracks and pictures to its views, in a fixed order; and the keys the window handles itself.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Inspector/InspectorView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/KeyFrames/KeyFrameView.h"
#include "Kinemora/Timeline/TimelineView.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "MotionFramework/Playback/Player.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/ExceptionManager.h"
#include "UILibrary/Time/TimeConversion.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include <algorithm>

namespace MF = Orbel::MotionFramework;

namespace {

// Whether the selected segments include a path, that is whether they name at least one photo.
bool segmentsIncludeAPath(const Selection::SegmentSet& segments)
{
    // One path is enough and an empty set gives false, so in selectionChanged() a single selected
    // photo counts the same as several key frames.
    return std::any_of(segments.begin(), segments.end(),
                       [](const auto& segment) { return std::dynamic_pointer_cast<MF::Path>(segment) != nullptr; });
}

} // namespace

void DocumentWindow::documentModelChanged()
{
    // The base class hears of the change before any of the window's own views.
    BaseDocumentWindow::documentModelChanged();
    // Asked for ahead of the player check, so a change made before the first show still gets its
    // pass.
    scheduleEnablingPass();
    // The views follow the player, which the first show makes; that show brings them up to date.
    if (!m_player)
        return;
    const auto document = documentModel();
    repaintPhotoWideEditor();
    // The player learns of the change before its session is handed to updateMarkers().
    m_player->modelChanged();
    document->motionModel()->updateMarkers(m_player->session());
    repaintWideEditors();
    tellFocusedEditorsDocumentChanged();
    // The selection is validated before the preview, the timeline, the key-frame view and the
    // inspector are brought up to date, so none of these is refreshed ahead of that check.
    m_selection->validate();
    if (m_timeline_tracking)
        m_preview_refresh_pending = true;
    else
        updatePreview();
    // While the movie plays the timeline is left alone.
    if (!m_player->isPlaying()) {
        m_timeline->documentChanged();
        emit timelineTold(QStringLiteral("documentChanged"));
    }
    // Stands outside the isPlaying() test: the ruler is repainted during playback too, although
    // the timeline is not told then.
    repaintTimelineRuler();
    m_track_ruler->update();
    emit trackRulerRepainted();
    m_key_frame_view->documentChanged();
    emit keyFrameViewTold(QStringLiteral("documentChanged"));
    m_inspector_view->documentChanged();
    emit inspectorTold(QStringLiteral("documentChanged"));
    showTotalDuration();
}

void DocumentWindow::showTotalDuration()
{
    const float seconds = documentModel()->motionModel()->totalExportDuration().seconds();
    m_total_duration_label->setText(Orbel::UI::TimeConversion::stringForSeconds(seconds, true, 2, false, false));
}

// Settles the tab first, then gives the focused editors their key frame, and tells the timeline,
// key-frame view and inspector last, so these three hear of the selection when the tab is already
// chosen.
void DocumentWindow::selectionChanged()
{
    scheduleEnablingPass();
    if (!m_selection->selectedObjectClips().empty() || !m_selection->selectedAudioClips().empty())
        setViewTab(2);
    // Read after the possible move to tab 2, then kept for both tests below. A window on tab 1
    // that goes to tab 0 for a key frame is not sent back by the second test, because noted is
    // still 1.
    const int noted = m_view_tab;
    if (const auto keyFrame = m_selection->singleSelectedKeyFrame(); keyFrame && noted == 1) {
        const auto path = motionPathOf(keyFrame);
        // The path is dereferenced right after this, so a key frame that belongs to no motion path
        // must stop here.
        DoThrowCheck(path);
        if (const auto& source = path->imageSource(); source && source->prefersFocusedView())
            setViewTab(0);
    }
    const bool severalFrames =
        m_selection->selectedKeyFrames().size() > 1 || segmentsIncludeAPath(m_selection->selectedSegments());
    // Two selected key frames, or one selected photo, bring a window on tab 0 or 2 to tab 1. A
    // window already on tab 1 is left to the repeat call further down.
    if ((noted == 0 || noted == 2) && severalFrames)
        setViewTab(1);
    updatePreview();

    // Comes before the tab calls below, so the focused editors already hold the new key frame when
    // tab 0 is asked for.
    giveFocusedEditorsSelectedKeyFrame();
    if (m_focused_editor_shown)
        setViewTab(0);
    // setViewTab() is called here with the tab that is already current, so it has to accept a
    // repeat; an early return there for an unchanged tab would turn this call into nothing.
    if (m_view_tab == 1)
        setViewTab(1);
    m_timeline->selectionChanged();
    emit timelineTold(QStringLiteral("selectionChanged"));
    m_key_frame_view->selectionChanged();
    emit keyFrameViewTold(QStringLiteral("selectionChanged"));
    m_inspector_view->selectionChanged();
    emit inspectorTold(QStringLiteral("selectionChanged"));
    m_track_ruler->update();
    emit trackRulerRepainted();
}

std::shared_ptr<MF::KeyFrame> DocumentWindow::selectedKeyFrame() const
{
    return m_selection->singleSelectedKeyFrame();
}

void DocumentWindow::tracksChanged()
{
    m_timeline->tracksChanged();
    emit timelineTold(QStringLiteral("tracksChanged"));
}

void DocumentWindow::imageSourceChangedForSequenceClip(const std::shared_ptr<MF::NewClip>& clip, bool flag)
{
    // Does nothing for a clip that is not a motion path; the preview and the timeline are brought
    // up to date for such a clip all the same.
    editorsShowingClipChanged(clip);
    updatePreview();
    m_timeline->imageSourceChangedForSequenceClip(clip, flag);
    emit timelineTold(QStringLiteral("imageSourceChangedForSequenceClip"));
}

bool DocumentWindow::filterKeyEvent(QKeyEvent* event)
{
    // With a dialog or another window active, Backspace and Space must not delete or play anything
    // in this one.
    if (QApplication::activeWindow() != this)
        return BaseDocumentWindow::filterKeyEvent(event);
    QWidget* focus = QApplication::focusWidget();
    if (event->key() == Qt::Key_Backspace) {
        // A spin box or an editable combo box is the focus proxy of its inner line edit, so the
        // focus widget is the box itself and needs its own test. With no focus widget all four
        // casts give null and Backspace deletes.
        const bool editsText = qobject_cast<QTextEdit*>(focus) || qobject_cast<QLineEdit*>(focus)
            || qobject_cast<QComboBox*>(focus) || qobject_cast<QDoubleSpinBox*>(focus);
        if (!editsText) {
            // Qt does not support exceptions passing through its event loop, so a failed command
            // is logged here. The key counts as handled either way and does not reach the base
            // class as well.
            try {
                clear();
            } catch (...) {
                Orbel::Foundation::ExceptionManager::instance().logStandardException(
                    "DocumentWindow::filterKeyEvent (backspace)");
            }
            return true;
        }
    } else if (event->key() == Qt::Key_Space) {
        // The photo title field of the motion-path inspector takes spaces; other line edits do not.
        const auto* line = qobject_cast<QLineEdit*>(focus);
        // The exceptions are fewer than for Backspace: Space in a spin box, a combo box or an
        // untitled line edit goes to playPreviewPressed().
        const bool takesSpace =
            qobject_cast<QTextEdit*>(focus) || (line && line->objectName() == QLatin1String("title"));
        if (!takesSpace) {
            try {
                playPreviewPressed();
            } catch (...) {
                Orbel::Foundation::ExceptionManager::instance().logStandardException(
                    "DocumentWindow::filterKeyEvent (space)");
            }
            return true;
        }
    }
    return BaseDocumentWindow::filterKeyEvent(event);
}
