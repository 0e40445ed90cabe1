// The photo and blank-slide editors of the window's editor stack: how they are made, given the
// selection, and told of changes of the document and the selection, each map in key order.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Editors/BlankFocusedView.h"
#include "Kinemora/Editors/BlankWideView.h"
#include "Kinemora/Editors/ImageFocusedView.h"
#include "Kinemora/Editors/ImageWideView.h"
#include "Kinemora/Selection/Selection.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

namespace MF = Orbel::MotionFramework;

namespace {

// The photo's wide editor is looked up in m_wide_editors by this key, editorTold() reports it, and
// the zoom commands compare it with the current tab's identifier, so all of these must agree on
// it.
const QString PhotoWideKey = QStringLiteral("ImageSetEntry_wide");

} // namespace

// Makes the four editors with the window as parent and hands them back through the references. The
// wide ones get the whole selection here; the focused ones get a photo and key frame later, from
// giveFocusedEditorsSelectedKeyFrame().
void DocumentWindow::buildEditors(QWidget*& photoWide, QWidget*& blankWide, QWidget*& photoFocused,
                                  QWidget*& blankFocused)
{
    auto* photo = new ImageWideView(this);
    photo->setSelection(m_selection);
    auto* blank = new BlankWideView(this);
    blank->setSelection(m_selection);
    photoWide = photo;
    blankWide = blank;
    photoFocused = new ImageFocusedView(this);
    blankFocused = new BlankFocusedView(this);
}

ImageWideView* DocumentWindow::imageWideView() const
{
    // Null when the map has no such entry or holds another type of widget, so callers must test
    // the result.
    return qobject_cast<ImageWideView*>(m_wide_editors.value(PhotoWideKey));
}

void DocumentWindow::giveSelectionToWideEditors()
{
    for (QWidget* editor : m_wide_editors)
        if (auto* wide = qobject_cast<ImageSourceWideView*>(editor))
            wide->setSelection(m_selection);
}

void DocumentWindow::repaintPhotoWideEditor()
{
    if (QWidget* editor = m_wide_editors.value(PhotoWideKey)) {
        // update() only asks for a paint and Qt merges repeated requests, so
        // documentModelChanged() can call this and repaintWideEditors() in one pass without
        // painting twice.
        editor->update();
        emit editorTold(PhotoWideKey, QStringLiteral("repaint"));
    }
}

// A null onlyOf means all wide editors; otherwise just those showing that motion path, compared by
// pointer.
void DocumentWindow::repaintWideEditors(const std::shared_ptr<MF::NewMotionPath>& onlyOf)
{
    for (auto entry = m_wide_editors.cbegin(); entry != m_wide_editors.cend(); ++entry) {
        auto* wide = qobject_cast<ImageSourceWideView*>(entry.value());
        if (!wide || (onlyOf && wide->motionPath() != onlyOf))
            continue;
        wide->update();
        emit editorTold(entry.key(), QStringLiteral("repaint"));
    }
}

// Filters by onlyOf as repaintWideEditors() does, but calls documentChanged() on the editors,
// which are not merely repainted.
void DocumentWindow::tellFocusedEditorsDocumentChanged(const std::shared_ptr<MF::NewMotionPath>& onlyOf)
{
    for (auto entry = m_focused_editors.cbegin(); entry != m_focused_editors.cend(); ++entry) {
        auto* focused = qobject_cast<ImageSourceFocusedView*>(entry.value());
        if (!focused || (onlyOf && focused->motionPath() != onlyOf))
            continue;
        focused->documentChanged();
        emit editorTold(entry.key(), QStringLiteral("documentChanged"));
    }
}

void DocumentWindow::giveFocusedEditorsSelectedKeyFrame()
{
    auto keyFrame = m_selection->singleSelectedKeyFrame();
    auto path = keyFrame ? std::dynamic_pointer_cast<MF::NewMotionPath>(keyFrame->keyFrameContainer()) : nullptr;
    // The editors get a photo with its key frame or neither: a key frame held by something other
    // than a motion path is dropped here. With no single key frame selected, both go out as null.
    if (!path)
        keyFrame.reset();
    for (auto entry = m_focused_editors.cbegin(); entry != m_focused_editors.cend(); ++entry) {
        if (auto* focused = qobject_cast<ImageSourceFocusedView*>(entry.value()))
            focused->setMotionPath(path, keyFrame);
        emit editorTold(entry.key(), QStringLiteral("setMotionPath"));
    }
}

void DocumentWindow::editorsShowingClipChanged(const std::shared_ptr<MF::NewClip>& clip)
{
    const auto path = std::dynamic_pointer_cast<MF::NewMotionPath>(clip);
    // This return is needed: a null path passed on as onlyOf would reach all the editors instead
    // of none.
    if (!path)
        return;
    repaintWideEditors(path);
    tellFocusedEditorsDocumentChanged(path);
}

void DocumentWindow::zoomIn()
{
    // Zooming needs both tab 1 and the photo editor as the current one there; in any other state
    // the command does nothing.
    if (m_view_tab == 1 && selectedViewTabIdentifier() == PhotoWideKey)
        if (ImageWideView* editor = imageWideView())
            editor->zoomIn();
}

void DocumentWindow::zoomOut()
{
    if (m_view_tab == 1 && selectedViewTabIdentifier() == PhotoWideKey)
        if (ImageWideView* editor = imageWideView())
            editor->zoomOut();
}
