// The document window's paste of timeline data dropped on it: before the first path when dropped at the
// start, else after the path under the drop; a drag within the document moves the dragged paths.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/PasteboardArchiveNames.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Selection/TimelineMimeData.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentCommandBracket.h"
#include "Kinemora/Window/DragMimeTypes.h"

#include "MotionFramework/Core/Clip.h"
#include "OrbelFoundation/Data.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUuid>

#include <algorithm>

namespace MF = Orbel::MotionFramework;

void DocumentWindow::pasteTimelineData(QDropEvent* event, const std::shared_ptr<MF::NewClip>& clip, float time)
{
    const QMimeData* mime = event->mimeData();
    // Checked before the command bracket is made: a drop without timeline data starts no command.
    if (!mime->hasFormat(QLatin1String(PasteboardArchiveNames::TimelineDataMimeType)))
        return;
    const std::shared_ptr<DocumentModel> model = documentModel();
    DocumentCommandBracket command(*this);
    // A drop left of the start counts as the start: -0.5 becomes exactly 0, which the comparison
    // with 0 below relies on to choose INSERT_BEFORE, while 0.2 gives INSERT_AFTER.
    time = std::max(time, 0.0f);
    const boost::shared_ptr<PhotoDocumentTrack> track =
        clip ? model->photoTrackForSequenceClip(clip) : m_selection->targetPhotoTrack();
    // The drag carries the identifier of its source document; without it, or with another
    // document's, the dropped paths are copied and nothing is removed.
    const bool sameDocument = mime->hasFormat(QLatin1String(SourceDocumentMimeType))
        && QUuid(QString::fromUtf8(mime->data(QLatin1String(SourceDocumentMimeType)))) == model->uuid();
    // Copied before the selection is set to the reference and before the paste, as both may change
    // it; these are the paths a move has to take away.
    const Selection::SegmentSet dragged = m_selection->selectedSegments();

    if (track) {
        auto reference = track->firstSegmentAtTime(time);
        // No segment at that time, as for a drop past the end: the last segment of the last clip
        // becomes the reference. If there is none either, the selection stays as it was and the
        // paste goes by that.
        if (!reference && track->sequenceClipCount() > 0) {
            const auto segments = track->lastSequenceClip()->segments();
            if (!segments.empty())
                reference = segments.back();
        }
        if (reference)
            m_selection->setSingleSelectedSegment(reference);
    }
    m_selection->pasteDataWithPosition(time == 0 ? INSERT_BEFORE : INSERT_AFTER, timelineDataOf(mime));
    // The originals go after the paste, because the reference may be one of them and has to be on
    // the track while the copies are placed beside it.
    if (sameDocument && (event->possibleActions() & Qt::MoveAction) && track)
        for (const auto& segment : dragged)
            track->removeSegment(segment);
    command.selectionAfterEdit();
}
