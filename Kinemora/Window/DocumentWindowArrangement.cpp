// The document window's arrangement, navigation and photo commands: split (with a word when the selection
// gives nothing to cut) and join, the align commands,
// the next and previous photo, the jump to the transitions after the selected photos, and the turns
// and mirrors of the selected photos.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/SegmentConversions.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentCommandBracket.h"

#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"

#include <QMessageBox>

#include <algorithm>
#include <vector>

namespace MF = Orbel::MotionFramework;

namespace {

// Says, without waiting, what Split Path needs; one such message at a time.
void showSplitRefusedMessage(DocumentWindow& window)
{
    // The box is found by the object name given to it below. A box that is closed but not yet
    // deleted is still a child of the window, so only a visible one stops a new message.
    for (const QMessageBox* shown : window.findChildren<QMessageBox*>(QLatin1String(SplitRefusedMessageName)))
        if (shown->isVisible())
            return;
    auto* box = new QMessageBox(QMessageBox::Information, DocumentWindow::tr("Split Path"),
                                DocumentWindow::tr("The selection cannot be split."), QMessageBox::Ok, &window);
    box->setInformativeText(
        DocumentWindow::tr("Select one key frame between the first and the last key frame of a photo, or two "
                           "neighbouring paths of one photo. Split Path cuts the photo there in two."));
    box->setObjectName(QLatin1String(SplitRefusedMessageName));
    // The box deletes itself on closing; if the window goes first, it takes the box along as its
    // child.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    // open() returns at once, which is why the box lives on the heap and not in this function's
    // scope.
    box->open();
}

} // namespace

void DocumentWindow::split()
{
    // Declared outside the inner block so that the result outlives the bracket. The bracket has
    // ended by the time the message opens, which keeps the message out of the bracketed command.
    bool cut = false;
    {
        DocumentCommandBracket command(*this);
        cut = m_selection->split();
        command.selectionAfterEdit();
    }
    if (!cut)
        showSplitRefusedMessage(*this);
}

void DocumentWindow::join()
{
    DocumentCommandBracket command(*this);
    // Unlike split(), a join that changes nothing brings up no message.
    m_selection->join();
    command.selectionAfterEdit();
}

void DocumentWindow::alignLeftPressed()
{
    // One undo group holds the whole alignment, however many clips it touches. The align commands
    // all follow this form and need a document, since the model is used without a null test.
    documentModel()->inUndoGroup([this] { m_selection->alignLefts(); });
}

void DocumentWindow::alignRightPressed()
{
    documentModel()->inUndoGroup([this] { m_selection->alignRights(); });
}

void DocumentWindow::alignTopPressed()
{
    documentModel()->inUndoGroup([this] { m_selection->alignTops(); });
}

void DocumentWindow::alignBottomPressed()
{
    documentModel()->inUndoGroup([this] { m_selection->alignBottoms(); });
}

void DocumentWindow::alignHorizontalPressed()
{
    documentModel()->inUndoGroup([this] { m_selection->alignHorizontals(); });
}

void DocumentWindow::alignVerticalPressed()
{
    documentModel()->inUndoGroup([this] { m_selection->alignVerticals(); });
}

void DocumentWindow::alignCentersPressed()
{
    documentModel()->inUndoGroup([this] { m_selection->alignCenters(); });
}

void DocumentWindow::alignSizesPressed()
{
    documentModel()->inUndoGroup([this] { m_selection->alignSizes(); });
}

namespace {

enum class PhotoStep { Next, Previous };

// The clip the step starts from: in the preview the one at the play time on the target photo track (the
// track's first or last when none is there), in the key-frame views the last or first clip the selection
// stands for. Null when there is none; a document without photo tracks has none, and gains none.
std::shared_ptr<MF::NewClip> photoStepStart(DocumentWindow& window, Selection& selection, PhotoStep step)
{
    if (window.isPreviewSelected()) {
        const auto document = window.documentModel();
        // Tested before the selection is asked for its target track, so a document without photo
        // tracks never gets as far as that call.
        if (!document || document->allPhotoTracks().empty())
            return nullptr;
        const auto track = selection.targetPhotoTrack();
        if (!track)
            return nullptr;
        const float time = window.playTime();
        // Where segments overlap at the play time, the step starts from the far side of the
        // overlap: with A and B both there, Next starts from B and Previous from A.
        const auto segment = step == PhotoStep::Next ? track->lastSegmentAtTime(time) : track->firstSegmentAtTime(time);
        if (segment)
            return segment->clip();
        // With photos A, B and C and no segment at the play time, Next starts from A and so
        // selects B; Previous starts from C and selects B too.
        return step == PhotoStep::Next ? track->firstSequenceClip() : track->lastSequenceClip();
    }
    const auto clips = selection.representedSequenceClips();
    if (clips.empty())
        return nullptr;
    // With the second and third photos represented, Next starts from the third and Previous from
    // the second, so the step leaves the selected range.
    return step == PhotoStep::Next ? clips.back() : clips.front();
}

void selectNeighbourPhoto(DocumentWindow& window, Selection& selection, PhotoStep step)
{
    const auto start = photoStepStart(window, selection, step);
    const auto document = window.documentModel();
    if (!start || !document)
        return;
    // The track is looked up from the clip itself, which serves the preview and the key-frame
    // views alike.
    const auto track = document->photoTrackForSequenceClip(start);
    if (!track)
        return;
    // There is no wrapping round: without a neighbour the selection stays as it was.
    const auto neighbour = step == PhotoStep::Next ? track->sequenceClipAfter(start) : track->sequenceClipBefore(start);
    if (!neighbour)
        return;
    // The neighbour is selected through all its segments, not just the nearest one. A clip without
    // segments leaves the selection alone.
    const auto segments = neighbour->segments();
    if (!segments.empty())
        selection.setSelectedSegments({segments.begin(), segments.end()});
}

} // namespace

void DocumentWindow::selectNextPhoto()
{
    selectNeighbourPhoto(*this, *m_selection, PhotoStep::Next);
}

void DocumentWindow::selectPreviousPhoto()
{
    selectNeighbourPhoto(*this, *m_selection, PhotoStep::Previous);
}

void DocumentWindow::editTransitionPressed()
{
    std::vector<Selection::TransitionPtr> transitions;
    const auto document = documentModel();
    for (const auto& segment : m_selection->sortedSegments()) {
        // Without a document each lookup gives null, and the list of transitions stays empty.
        const auto track = document ? document->photoTrackForSequenceClip(segment->clip()) : nullptr;
        const auto transition = track ? track->transitionForSequenceClip(segment->clip()) : nullptr;
        // Only a photo's last segment leads to its transition. Of a photo with three segments,
        // selecting the first two adds nothing, while selecting the third adds the transition, and
        // the search keeps it from being listed twice.
        if (transition && segment->isLast()
            && std::find(transitions.begin(), transitions.end(), transition) == transitions.end())
            transitions.push_back(transition);
    }
    // Runs for an empty list as well, so the call is made even when no transition was found.
    m_selection->setSelectedTransitions(transitions);
}

void DocumentWindow::modifySelectedImages(int modification)
{
    std::vector<std::shared_ptr<MF::ImageSetEntry>> entries;
    const auto collect = [&entries](const std::shared_ptr<MF::NewMotionPath>& motionPath) {
        const auto entry = motionPath ? motionPath->imageSetEntryX() : nullptr;
        // Motion paths can share a photo, and the change is relative to its present orientation.
        // Listing each entry once means that two selected paths of one photo turn it by one step,
        // not two.
        if (entry && std::find(entries.begin(), entries.end(), entry) == entries.end())
            entries.push_back(entry);
    };
    // A common motion path settles the matter alone; only without one are the selected segments
    // turned into paths and gathered one by one.
    if (const auto common = m_selection->commonMotionPath())
        collect(common);
    else
        for (const auto& path : SegmentArrayToPathArray(m_selection->sortedSegments()))
            collect(path->motionPath);

    const auto document = documentModel();
    // The entries are gathered beforehand, so the group holds nothing but the changes, and one
    // undo group covers all the photos.
    document->inUndoGroup([&] {
        for (const auto& entry : entries) {
            // The orientation changes first, so that the preset is then applied to the photo as it
            // now stands. That second step goes by the entry and not by the selection, so it also
            // reaches motion paths that are not selected.
            entry->modifyTransposeTypeBy(modification);
            document->applyPresetToAllMotionPathsWithImageSetEntry(entry);
        }
    });
}

// The turn and mirror commands differ only in the constant they hand to modifySelectedImages,
// which does the gathering and the undo grouping for them.
void DocumentWindow::rotateRightPressed()
{
    modifySelectedImages(MF::ImageSetEntry::MODIFY_ROTATE_CLOCKWISE);
}

void DocumentWindow::rotateLeftPressed()
{
    modifySelectedImages(MF::ImageSetEntry::MODIFY_ROTATE_COUNTER_CLOCKWISE);
}

void DocumentWindow::flipHorizontalPressed()
{
    modifySelectedImages(MF::ImageSetEntry::MODIFY_FLIP_HORIZONTAL);
}

void DocumentWindow::flipVerticalPressed()
{
    modifySelectedImages(MF::ImageSetEntry::MODIFY_FLIP_VERTICAL);
}
