// The photo track view's drag-and-drop of the selection, the context menu of a clip and drops.
#include "Kinemora/Timeline/Tracks/PhotoTrackView.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Shell/ActionManager.h"
#include "Kinemora/Timeline/PhotoTrack/DropPlace.h"
#include "Kinemora/Timeline/PhotoTrack/SequenceClipDrag.h"
#include "Kinemora/Window/DocumentWindowServices.h"

#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "MotionFramework/Video/VideoClip.h"
#include "MotionFramework/Video/VideoSegment.h"
#include "MotionFramework/Video/VideoSource.h"

#include <QMenu>

namespace MF = Orbel::MotionFramework;

// The point is not used: the whole current selection is dragged, whatever lies under the pointer.
void PhotoTrackView::beginSequenceClipDrag(const QPointF&)
{
    DocumentWindowServices* window = documentWindow();
    runSequenceClipDrag(window->windowWidget(), *window->selection(), window->documentModel()->uuid());
}

namespace {

// The window's actions that fit the segment, in menu order; an empty name stands for a separator.
QStringList contextActionsFor(const MF::Segment& segment)
{
    QStringList names;
    if (const auto* path = dynamic_cast<const MF::Path*>(&segment)) {
        // The cast gives null for an image source that is not an ImageSetEntry, and such a path
        // gets the plain replace action.
        const auto photo = std::dynamic_pointer_cast<MF::ImageSetEntry>(path->motionPath->imageSource());
        names << (photo && !photo->available() ? "replaceMissingPhoto" : "replacePhoto");
    } else if (dynamic_cast<const MF::VideoSegment*>(&segment)) {
        // A video gets a replace entry only when it has a source and that source is unavailable.
        const auto video = std::dynamic_pointer_cast<MF::VideoClip>(segment.clip());
        if (video && video->videoSource() && !video->videoSource()->available())
            names << "replaceMissingVideo";
    }
    // Added for every kind of segment. Where no replace action was chosen, the list starts with
    // this separator name.
    names << QString() << "showMediaFile"
          << "openMediaFile";
    return names;
}

} // namespace

void PhotoTrackView::buildContextMenu(const Point& localPoint, QMenu* menu)
{
    DocumentWindowServices* window = documentWindow();
    ActionManager* actions = window->actionManager();
    // The boxes include the frame's vertical offset while the point is relative to the frame, so
    // only y is shifted: with the frame at 100, a box at 110 is tested at 10.
    const float frameY = frame().origin.y();
    for (const auto& info : segmentInfos()) {
        Rectangle box = info->rect;
        box.origin = Point(box.origin.x(), box.origin.y() - frameY);
        // The loop goes on after a hit. Where boxes overlap, each one under the point selects its
        // segment in turn, so the last becomes the single selection and its actions end up last in
        // the menu.
        if (!box.contains(localPoint))
            continue;
        window->selection()->setSingleSelectedSegment(info->segment);
        for (const QString& name : contextActionsFor(*info->segment)) {
            if (name.isEmpty()) {
                menu->addSeparator();
                continue;
            }
            // A missing action manager or an unknown name skips the entry and leaves the rest of
            // the menu intact.
            QAction* action = actions ? actions->action(name) : nullptr;
            if (!action)
                continue;
            // Already there from an earlier box: it moves to the end.
            menu->removeAction(action);
            menu->addAction(action);
        }
    }
}

bool PhotoTrackView::processMimeData(QDropEvent* event, const MediaTime& time)
{
    // The drop time picks the clip to insert before and is also passed on itself. The result is
    // true whatever the window does with the data, so callers cannot read acceptance from it.
    documentWindow()->processMimeData(event, sequenceClipBeforeDrop(*photoTrack(), time.seconds()), time.seconds());
    return true;
}
