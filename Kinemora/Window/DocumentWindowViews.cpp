// The document window's view tab: the preview or one of the photo editors in the centre.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preview/PreviewView.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "MotionFramework/PhotoClips/ImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/String.h"

#include <QStackedWidget>

using Orbel::MotionFramework::NewMotionPath;

namespace {

// The key an editor of the path's kind of picture is registered under: "ImageSetEntry_wide".
QString editorKey(const std::shared_ptr<NewMotionPath>& path, const char* kind)
{
    const auto& source = path->imageSource();
    return (source ? Orbel::Foundation::getQString(source->className()) : QString()) + QLatin1String(kind);
}

} // namespace

void DocumentWindow::setViewTab(int tab)
{
    m_focused_editor_shown = false;
    if (tab == 2) {
        if (m_view_tab != 2)
            m_timeline->scrollScrubberToVisible();
        m_view_stack->setCurrentWidget(m_preview);
        m_view_tab = 2;
    } else if (tab == 1) {
        m_view_stack->setCurrentWidget(m_editor_stack);
        const auto path = m_selection->commonMotionPath();
        const QString key = path ? editorKey(path, "_wide") : QStringLiteral("ImageSetEntry_wide");
        // A kind of picture without an editor leaves the page as it was.
        if (QWidget* editor = m_wide_editors.value(key))
            m_editor_stack->setCurrentWidget(editor);
        m_view_tab = 1;
    } else if (tab == 0) {
        if (const auto keyFrame = m_selection->singleSelectedKeyFrame()) {
            m_view_stack->setCurrentWidget(m_editor_stack);
            const auto path = std::dynamic_pointer_cast<NewMotionPath>(keyFrame->keyFrameContainer());
            DoThrowCheck(path);
            if (QWidget* editor = m_focused_editors.value(editorKey(path, "_focused")))
                m_editor_stack->setCurrentWidget(editor);
            m_focused_editor_shown = true;
            m_view_tab = 0;
        } else {
            m_view_stack->setCurrentWidget(m_preview);
            m_view_tab = 2;
        }
    }
    updateButtons();
}

void DocumentWindow::singleFrameView()
{
    if (m_view_tab == 0 || m_view_tab == 2) {
        updateButtons();
        return;
    }
    if (const auto keyFrame = m_selection->firstKeyFrame()) {
        m_selection->setSingleSelectedKeyFrame(keyFrame);
    } else if (const auto segment =
                   std::dynamic_pointer_cast<Orbel::MotionFramework::Path>(m_selection->firstSegment())) {
        m_selection->setSingleSelectedKeyFrame(segment->startKeyFrame);
    } else if (const auto transition = m_selection->firstTransition(); const auto owner = transition
                   ? std::dynamic_pointer_cast<NewMotionPath>(m_selection->sequenceClipForTransition(transition))
                   : nullptr) {
        m_selection->setSingleSelectedKeyFrame(owner->lastKeyFrame());
    } else if (const auto document = documentModel()) {
        // Each photo of the first photo track in turn: the last one wins.
        if (const auto track = document->firstPhotoTrack())
            for (const auto& clip : track->sequenceClips())
                if (const auto photo = std::dynamic_pointer_cast<NewMotionPath>(clip))
                    m_selection->setSingleSelectedKeyFrame(photo->firstKeyFrame());
    }
    // While the movie plays the preview stays; the player joins with the preview.
    setViewTab(0);
}

void DocumentWindow::multipleFrameView()
{
    if (!m_selection->commonMotionPath()) {
        m_selection->removeAllSelections();
        m_selection->validate();
    }
    setViewTab(1);
}
