// The document window's key-frame commands: a new key frame beside a given one, and the removal of one.
#include "Kinemora/Window/DocumentWindow.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentCommandBracket.h"

#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/GeometryPrimitives.h"

namespace MF = Orbel::MotionFramework;

namespace {

} // namespace

// A null key frame is allowed and clears the selection.
void DocumentWindow::setSelectedKeyFrame(const std::shared_ptr<MF::KeyFrame>& keyFrame)
{
    if (keyFrame)
        m_selection->setSingleSelectedKeyFrame(keyFrame);
    else
        m_selection->removeAllSelections();
}

// Places the new key frame halfway to the neighbour on the chosen side, in both frame and
// rotation: rotations of 10 and 30 give 20. At either end of the path there is no neighbour, and
// the new one repeats the given frame and rotation. Does nothing when the key frame has no motion
// path.
void DocumentWindow::insertKeyFrame(const std::shared_ptr<MF::KeyFrame>& keyFrame, InsertionPosition position)
{
    const std::shared_ptr<MF::NewMotionPath> path = motionPathOf(keyFrame);
    if (!path)
        return;
    const bool after = position == INSERT_AFTER;
    const std::shared_ptr<MF::KeyFrame> neighbour =
        after ? path->keyFrameAfter(keyFrame) : path->keyFrameBefore(keyFrame);

    Orbel::geometry::Rectangle frame = keyFrame->frameRectangle();
    float rotation = keyFrame->totalRotation();
    if (neighbour) {
        frame = Orbel::geometry::MidRect(keyFrame->frameRectangle(), neighbour->frameRectangle());
        rotation = (keyFrame->totalRotation() + neighbour->totalRotation()) * 0.5f;
    }
    // Set up before the undo group opens: the key frame is in no model yet.
    const Preferences& preferences = *Preferences::instance();
    const std::shared_ptr<MF::KeyFrame> added = DocumentModel::defaultKeyFrameWithFrame(frame);
    added->setHoldDuration(preferences.holdDuration());
    added->setMotionDuration(preferences.motionDuration());
    added->setTotalRotation(rotation);

    DocumentCommandBracket command(*this);
    // The second argument is the key frame that is to follow the new one. Inserting after the last
    // key frame passes null here.
    path->insertKeyFrame(added, after ? neighbour : keyFrame);
    setSelectedKeyFrame(added);
    // The motion between two key frames is set on the earlier one: the given key frame when
    // inserting after it, the new one when inserting before.
    if (const auto track = documentModel()->photoTrackForSequenceClip(path))
        track->setMotionDurationForMotionPath(path, after ? keyFrame : added, preferences.motionDuration());
    command.selectionAfterEdit();
}

// With several key frames selected, the new one follows the last of them; insertBefore uses the
// first in the same way.
void DocumentWindow::insertAfter()
{
    std::shared_ptr<MF::KeyFrame> first;
    std::shared_ptr<MF::KeyFrame> last;
    m_selection->findSelectionKeyFrames(first, last);
    if (last)
        insertKeyFrame(last, INSERT_AFTER);
}

void DocumentWindow::insertBefore()
{
    std::shared_ptr<MF::KeyFrame> first;
    std::shared_ptr<MF::KeyFrame> last;
    m_selection->findSelectionKeyFrames(first, last);
    if (first)
        insertKeyFrame(first, INSERT_BEFORE);
}

// Removing a slide's only key frame removes the slide itself, so no motion path is left empty.
// Otherwise just the key frame goes and a neighbour is selected in its place.
void DocumentWindow::clearKeyFrame(const std::shared_ptr<MF::KeyFrame>& keyFrame)
{
    const std::shared_ptr<MF::NewMotionPath> path = motionPathOf(keyFrame);
    if (!path)
        return;
    const auto track = documentModel()->photoTrackForSequenceClip(path);
    if (!track)
        return;
    if (path->keyFrameCount() < 2) {
        // The window's validation drops the photo's items from the selection.
        DocumentCommandBracket command(*this);
        track->removeSequenceClip(path);
        command.selectionAfterEdit();
        return;
    }
    // The previous key frame is preferred, the following one taken only for the first. Both are
    // looked up before the removal, while the key frame still has its place in the path; with at
    // least two key frames, one of them exists.
    std::shared_ptr<MF::KeyFrame> next = path->keyFrameBefore(keyFrame);
    if (!next)
        next = path->keyFrameAfter(keyFrame);
    DocumentCommandBracket command(*this);
    track->removeKeyFrameForMotionPath(keyFrame, path);
    setSelectedKeyFrame(next);
    command.selectionAfterEdit();
}
