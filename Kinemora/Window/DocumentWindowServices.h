#pragma once
// What the views of a document window, their mouse trackers and the inspector panes may ask of the
// window that made them: its document and selection, the frame around the timeline, the play time and
// the brackets of scrubbing and timeline drags, the transport buttons, drops, and the key-frame commands.
// The document window implements it and outlives its views, which hold a plain pointer to it (null for
// the views that can stand without a window).
// Thread contract: main thread only.
#include "Kinemora/Selection/InsertionPosition.h"

#include <QStringList>

#include <memory>

class ActionManager;
class DocumentModel;
class QDropEvent;
class QScrollArea;
class QWidget;
class Selection;

namespace Orbel::MotionFramework {
class KeyFrame;
class NewClip;
} // namespace Orbel::MotionFramework

class DocumentWindowServices {
public:
    // The window's document; null only when it holds another kind of model.
    virtual std::shared_ptr<DocumentModel> documentModel() const = 0;
    // Exists from the window's construction on.
    virtual const std::shared_ptr<Selection>& selection() const = 0;
    // The single selected key frame; null unless exactly one is selected.
    virtual std::shared_ptr<Orbel::MotionFramework::KeyFrame> selectedKeyFrame() const = 0;
    // The application's action manager; null when there is none or another kind.
    virtual ActionManager* actionManager() const = 0;
    // Marks the document modified and refreshes every view; live drags call it on each move.
    virtual void documentModelChanged() = 0;
    // A snapshot of the selection joins the current undo group (its own group outside one).
    virtual void recordSelectionForUndo(const std::shared_ptr<Selection>& selection) = 0;
    // The window itself: the parent of the drags that start in its views, active or not.
    virtual QWidget* windowWidget() = 0;

    // The scroll area that holds the timeline, the time ruler over it and the track ruler beside it.
    virtual QScrollArea* timelineScrollArea() const = 0;
    virtual QWidget* timelineRuler() const = 0;
    virtual QWidget* trackRuler() const = 0;

    virtual float playTime() const = 0;
    // Stores the time and shows the preview.
    virtual void setPlayTime(float seconds) = 0;
    virtual void beginScrubbing() = 0;
    virtual void continueScrubbing() = 0;
    virtual void endScrubbing() = 0;
    // Around a live drag on the timeline the preview is refreshed at most once per move.
    virtual void beginTimelineTracking() = 0;
    virtual void continueTimelineTracking() = 0;
    virtual void endTimelineTracking() = 0;
    // The transport bar's three buttons.
    virtual void beginningPreviewPressed() = 0;
    virtual void playPreviewPressed() = 0;
    virtual void endPreviewPressed() = 0;

    // Imports dropped files or timeline data before `clip` (null: at the end), audio from `time` on.
    virtual void processMimeData(QDropEvent* event, const std::shared_ptr<Orbel::MotionFramework::NewClip>& clip,
                                 float time) = 0;
    // Each one undoable command that leaves the new or a neighbouring key frame selected.
    virtual void insertKeyFrame(const std::shared_ptr<Orbel::MotionFramework::KeyFrame>& keyFrame,
                                InsertionPosition position) = 0;
    virtual void clearKeyFrame(const std::shared_ptr<Orbel::MotionFramework::KeyFrame>& keyFrame) = 0;
    // Opens the motion templates dialog; on OK the template is applied to the selected photos.
    virtual void motionTemplatesPressed() = 0;
    // Selects the transitions that follow the photos whose last paths are selected.
    virtual void editTransitionPressed() = 0;

    // File name patterns ("*.jpg") of the media the window imports.
    static QStringList supportedImageFormats();
    static QStringList supportedVideoFormats();
    static QStringList supportedAudioFormats();

protected:
    virtual ~DocumentWindowServices() = default;
};
