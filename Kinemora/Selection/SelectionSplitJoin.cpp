// Split and join: one photo's motion cut in two at a key frame, and two neighbouring halves of one photo
// joined back. Indexes are taken before the track changes and selected by afterwards, since segment
// handles are made anew on request.
#include <cstdint>
#include <vector>

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/PhotoTrack/CompatibleImageSources.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/SegmentConversions.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Selection/SelectionKinds.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/Segment.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"
#include "OrbelFoundation/Exception.h"

namespace {

using Orbel::MotionFramework::HasCompatibleImageSources;
using Orbel::MotionFramework::NewMotionPath;
using Orbel::MotionFramework::Path;
using SplitJoinTrackPtr = boost::shared_ptr<PhotoDocumentTrack>;

// Track handles compare by the track clip they stand for.
bool splitJoinSameTrack(const SplitJoinTrackPtr& a, const SplitJoinTrackPtr& b)
{
    return boost::shared_ptr<DocumentTrack>(a) == boost::shared_ptr<DocumentTrack>(b);
}

// The second path's track must be the first's: the selection never spans tracks.
void requireSplitJoinSameTrack(const DocumentModel& model, const std::shared_ptr<NewMotionPath>& motion_path2,
                               const SplitJoinTrackPtr& photo_track)
{
    // Needed because join() asks the first path's track alone for indexes and for the clip that
    // follows; its answers for a path on another track would mean nothing.
    ORBEL_FAILED_CHECK(ORBEL_SOURCE_NAME, __LINE__,
                       splitJoinSameTrack(model.photoTrackForSequenceClip(motion_path2), photo_track),
                       "documentModel()->photoTrackForSequenceClip(motion_path2) == photo_track");
}

// The two paths of a set of exactly two, in the set's order; false for any other count.
bool splitJoinTwoPaths(const PathSet& paths, std::shared_ptr<Path>& first, std::shared_ptr<Path>& second)
{
    // The outputs are left untouched here, so callers may read them only after a true result.
    if (paths.size() != 2)
        return false;
    auto it = paths.begin();
    first = *it++;
    second = *it;
    return true;
}

// Accepts both orders: 4 and 5 or 5 and 4 are neighbours, while 4 and 6 or 4 and 4 are not.
// NOT_FOUND is ruled out before anything is added to it, so a missing segment cannot pass as a
// neighbour.
bool splitJoinNeighbours(unsigned int a, unsigned int b)
{
    return a != Orbel::MotionFramework::NOT_FOUND && b != Orbel::MotionFramework::NOT_FOUND
        && (a + 1 == b || b + 1 == a);
}

} // namespace

// Cuts either at the single selected key frame, if that is an inner motion endpoint, or between
// two neighbouring selected paths of one motion path. Returns true only when splitMotionPath() was
// called; the selection afterwards is the pair of moves beside the cut.
bool Selection::split()
{
    // Kept outside the lambda, whose early returns can then leave it false without passing a
    // result through the bracket.
    bool cut = false;
    inChangeBracket(*this, [this, &cut] {
        const auto model = motionModel();
        // With no motion model a square aspect ratio stands in.
        const float aspectRatio = model ? model->aspectRatio() : 1.0f;
        const auto transition = Preferences::instance()->defaultTransition();

        const KeyFramePtr key_frame = singleSelectedKeyFrame();
        if (key_frame && key_frame->isMotionEndpoint()) {
            const auto motion_path = Orbel::MotionFramework::motionPathOf(key_frame);
            const SplitJoinTrackPtr photo_track =
                motion_path ? m_document_model->photoTrackForSequenceClip(motion_path) : nullptr;
            // A null motion path has already led to a null track, so this test also covers the
            // uses of motion_path after it. At the first or last key frame there is no move on one
            // of the two sides, so there is nothing to cut.
            if (!photo_track || key_frame == motion_path->firstKeyFrame() || key_frame == motion_path->lastKeyFrame())
                return;
            photo_track->splitMotionPath(motion_path, key_frame, aspectRatio, transition);
            cut = true;
            // The move into the cut and the move out of the copy of its key frame.
            const auto following_sequence_clip = photo_track->sequenceClipAfter(motion_path);
            DoThrowCheck(following_sequence_clip != NULL);
            // Has to be read after the split, when the last path of the earlier part is the move
            // that leads into the cut.
            const auto paths = motion_path->paths();
            std::vector<SegmentPtr> around;
            if (!paths.empty())
                around.push_back(paths.back());
            if (const auto first = following_sequence_clip->firstSegment())
                around.push_back(first);
            setSelectedSegments(around);
            return;
        }

        std::shared_ptr<Path> s1, s2;
        // A selected key frame that is no motion endpoint stops here instead of being tried as a
        // pair of paths.
        if (key_frame || !splitJoinTwoPaths(SegmentSetToPathSet(m_segments.items()), s1, s2))
            return;
        // Two different motion paths already have a boundary between them; a split works inside
        // one.
        if (s1->motionPath != s2->motionPath)
            return;
        const auto& motion_path = s1->motionPath;
        const SplitJoinTrackPtr photo_track = m_document_model->photoTrackForSequenceClip(motion_path);
        if (!photo_track)
            return;
        // Taken before the split, since the selection is rebuilt from these numbers once the track
        // has changed.
        const unsigned int i1 = photo_track->indexOfSegment(s1);
        const unsigned int i2 = photo_track->indexOfSegment(s2);
        // The cut falls on the start key frame of whichever path comes later. With i1 = 4 and i2 =
        // 5 that is the start of s2; with i1 = 5 and i2 = 4 it is the start of s1.
        if (i1 + 1 == i2) {
            photo_track->splitMotionPath(motion_path, s2->startKeyFrame, aspectRatio, transition);
            cut = true;
        } else if (i2 + 1 == i1) {
            photo_track->splitMotionPath(motion_path, s1->startKeyFrame, aspectRatio, transition);
            cut = true;
        }
        // After a split these are again the two paths beside the cut.
        std::vector<SegmentPtr> beside;
        // This also runs when the paths were not neighbours: no cut is made then, and the same two
        // indexes are selected again.
        for (const unsigned int index : {i1, i2})
            if (const auto segment = photo_track->segmentAtIndex(index))
                beside.push_back(segment);
        setSelectedSegments(beside);
    });
    return cut;
}

// Takes two key frames, two paths or one transition as the sign of which seam to close, tried in
// that order. The first form that fits decides: if its conditions fail, the later ones are not
// tried and the selection is left alone.
void Selection::join()
{
    inChangeBracket(*this, [this] {
        // These three are copies, so the handles in them outlast the removeAllSelections() further
        // down.
        const auto keyFrames = selectedKeyFrames();
        const auto paths = SegmentSetToPathSet(selectedSegments());
        const auto transitions = selectedTransitions();

        if (keyFrames.size() == 2) {
            auto it = keyFrames.begin();
            const KeyFramePtr k1 = *it++;
            const KeyFramePtr k2 = *it;
            const auto motion_path1 = Orbel::MotionFramework::motionPathOf(k1);
            const auto motion_path2 = Orbel::MotionFramework::motionPathOf(k2);
            const SplitJoinTrackPtr photo_track = m_document_model->photoTrackForSequenceClip(motion_path1);
            requireSplitJoinSameTrack(*m_document_model, motion_path2, photo_track);
            // One path cannot be joined to itself, and the pictures of the two must be compatible
            // before they can share one motion path.
            if (!photo_track || motion_path1 == motion_path2 || !HasCompatibleImageSources(motion_path1, motion_path2))
                return;
            // The seam is the end of the earlier path, which the later one must follow directly.
            KeyFramePtr seam;
            // The order of the set says nothing about which path comes first on the track, so both
            // arrangements are tried. If k1 ends path A, k2 begins path B and B follows A, the
            // seam is k1; with the roles exchanged it is k2.
            if (k1 == motion_path1->lastKeyFrame() && k2 == motion_path2->firstKeyFrame()
                && photo_track->sequenceClipAfter(motion_path1) == motion_path2)
                seam = k1;
            else if (k2 == motion_path2->lastKeyFrame() && k1 == motion_path1->firstKeyFrame()
                     && photo_track->sequenceClipAfter(motion_path2) == motion_path1)
                seam = k2;
            if (!seam)
                return;
            // The index is read while the seam still belongs to the track as it was. A seam at
            // index 3 means that the key frame found at 3 after the join gets selected.
            const unsigned int index = photo_track->absoluteIndexOfKeyFrame(seam);
            // Cleared before the track changes, so the selection does not hold on to items from
            // before the join and the key frame added below starts from an empty one.
            removeAllSelections();
            photo_track->joinMotionPaths(motion_path1, motion_path2);
            if (const auto joined = photo_track->keyFrameAtAbsoluteIndex(index))
                m_key_frames.addItem(joined);
            return;
        }

        // Joins the two paths when they show one picture and the segment indexes are neighbours, then
        // selects the segments at those indexes: the moves into and out of the seam.
        const auto joinAt = [this](const std::shared_ptr<NewMotionPath>& first,
                                   const std::shared_ptr<NewMotionPath>& second, const SplitJoinTrackPtr& photo_track,
                                   unsigned int j1, unsigned int j2) {
            // The conditions come before the clearing, so a refused join keeps the user's
            // selection.
            if (!photo_track || first == second || !HasCompatibleImageSources(first, second)
                || !splitJoinNeighbours(j1, j2))
                return;
            removeAllSelections();
            photo_track->joinMotionPaths(first, second);
            // The numbers were worked out before the join and are used again after it; one that no
            // longer leads to a segment is skipped.
            for (const unsigned int index : {j1, j2})
                if (const auto segment = photo_track->segmentAtIndex(index))
                    m_segments.addItem(segment);
        };

        std::shared_ptr<Path> s1, s2;
        if (splitJoinTwoPaths(paths, s1, s2)) {
            const SplitJoinTrackPtr photo_track = m_document_model->photoTrackForSequenceClip(s1->motionPath);
            requireSplitJoinSameTrack(*m_document_model, s2->motionPath, photo_track);
            // Both indexes are worked out as arguments, and so before joinAt() touches the track.
            if (photo_track)
                joinAt(s1->motionPath, s2->motionPath, photo_track, photo_track->indexOfSegment(s1),
                       photo_track->indexOfSegment(s2));
            return;
        }

        // A transition stands for the seam between the clip it is found by and the clip that
        // follows.
        if (transitions.size() == 1) {
            const auto clip1 = sequenceClipForTransition(*transitions.begin());
            const SplitJoinTrackPtr photo_track = clip1 ? m_document_model->photoTrackForSequenceClip(clip1) : nullptr;
            if (!photo_track)
                return;
            const auto c1 = std::dynamic_pointer_cast<NewMotionPath>(clip1);
            // If no clip follows, the cast hands on the null, so the test below covers that case
            // and clips that are not motion paths alike.
            const auto c2 = std::dynamic_pointer_cast<NewMotionPath>(photo_track->sequenceClipAfter(clip1));
            if (!c1 || !c2)
                return;
            // Each list holds all the paths of its clip; the emptiness test must come before
            // back() and front().
            const auto lastOfFirst = c1->paths();
            const auto firstOfSecond = c2->paths();
            if (lastOfFirst.empty() || firstOfSecond.empty())
                return;
            // The last segment of the earlier clip and the first of the later one are the moves on
            // either side of the transition, the same pair a user would select by hand.
            joinAt(c1, c2, photo_track, photo_track->indexOfSegment(lastOfFirst.back()),
                   photo_track->indexOfSegment(firstOfSecond.front()));
        }
    });
}
