/*
 * Reads state out of the document and the selection so that tests can compare it with what they
 * expect; nothing is changed here. Lookups that take a model start at its first photo track, and
 * most go on through motionPathAtIndex to clip 0, then to a key frame or path of that clip. The
 * timing and easing readers take a motion path the caller already holds. The selection queries use
 * the test's own document and selection instead of a model passed in.
 */
#include "KinemoraTest.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionFramework/PhotoClips/Path.h"

unsigned int KinemoraTest::sequenceClipCount(const std::shared_ptr<DocumentModel>& model) const
{
    const auto track = model->firstPhotoTrack();
    // A document without a photo track counts as 0 clips, so this can be asked before anything is
    // imported.
    return track ? track->sequenceClipCount() : 0;
}

KinemoraTest::MotionPathPtr KinemoraTest::motionPathAtIndex(const std::shared_ptr<DocumentModel>& model,
                                                            unsigned int index) const
{
    return motionPathAtIndex(model->firstPhotoTrack(), index);
}

KinemoraTest::MotionPathPtr KinemoraTest::motionPathAtIndex(const boost::shared_ptr<PhotoDocumentTrack>& track,
                                                            unsigned int index)
{
    // The cast gives null when the clip is of another kind. The track itself must exist, as it is
    // dereferenced unchecked.
    return std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(track->sequenceClipAtIndex(index));
}

unsigned int KinemoraTest::keyFrameCount(const std::shared_ptr<DocumentModel>& model) const
{
    return motionPathAtIndex(model, 0)->keyFrameCount();
}

KinemoraTest::KeyFramePtr KinemoraTest::keyFrameAtIndex(const std::shared_ptr<DocumentModel>& model,
                                                        unsigned int index) const
{
    return motionPathAtIndex(model, 0)->keyFrameAtIndex(index);
}

std::shared_ptr<Orbel::MotionFramework::Path> KinemoraTest::pathAtIndex(const std::shared_ptr<DocumentModel>& model,
                                                                        unsigned int index) const
{
    return motionPathAtIndex(model, 0)->paths().at(index);
}

KinemoraTest::Rectangle KinemoraTest::frameAtIndex(const std::shared_ptr<DocumentModel>& model,
                                                   unsigned int index) const
{
    return keyFrameAtIndex(model, index)->frameRectangle();
}

KinemoraTest::Rectangle KinemoraTest::startRect(const std::shared_ptr<DocumentModel>& model) const
{
    return frameAtIndex(model, 0);
}

KinemoraTest::Rectangle KinemoraTest::endRect(const std::shared_ptr<DocumentModel>& model) const
{
    // Key frame 1 is the second one, not necessarily the last: with three key frames this is the
    // middle frame.
    return frameAtIndex(model, 1);
}

float KinemoraTest::firstMotionPathDuration(const std::shared_ptr<DocumentModel>& model) const
{
    // Only key frame 0's motion duration is read; those of later key frames are not added.
    return keyFrameAtIndex(model, 0)->motionDuration().seconds();
}

float KinemoraTest::firstFrameDuration(const MotionPathPtr& motionPath)
{
    return motionPath->firstKeyFrame()->motionDuration().seconds();
}

bool KinemoraTest::easeInEnabled(const MotionPathPtr& motionPath)
{
    return motionPath->firstKeyFrame()->easeInEnabled();
}

float KinemoraTest::easeIn(const MotionPathPtr& motionPath)
{
    return motionPath->firstKeyFrame()->easeIn();
}

bool KinemoraTest::easeOutEnabled(const MotionPathPtr& motionPath)
{
    return motionPath->firstKeyFrame()->easeOutEnabled();
}

float KinemoraTest::easeOut(const MotionPathPtr& motionPath)
{
    return motionPath->firstKeyFrame()->easeOut();
}

KinemoraTest::Size KinemoraTest::loneImageSize(const std::shared_ptr<DocumentModel>& model) const
{
    return motionPathAtIndex(model, 0)->imageSetEntryX()->naturalSize();
}

KinemoraTest::Size KinemoraTest::calculateMinimumSize(const std::shared_ptr<DocumentModel>& model,
                                                      const Size& size) const
{
    // The size comes from the caller, but the aspect ratio is the movie's, so the result depends
    // on both.
    return motionPathAtIndex(model, 0)->calculateMinimumSize(size, model->motionModel()->aspectRatio());
}

bool KinemoraTest::isKeyFrameSelected(unsigned int index) const
{
    // The index is resolved by the track, not within clip 0 as in keyFrameAtIndex.
    return selection()->selectionContainsKeyFrame(documentModel()->firstPhotoTrack()->keyFrameAtAbsoluteIndex(index));
}

bool KinemoraTest::isPathSelectedInMotionPath(unsigned int motionPathIndex, unsigned int pathIndex) const
{
    const auto path = motionPathAtIndex(documentModel(), motionPathIndex)->paths().at(pathIndex);
    return selection()->selectionContainsSegment(path);
}

KinemoraTest::MotionPathPtr KinemoraTest::selectedMotionPath() const
{
    MotionPathPtr owner;
    unsigned int paths = 0;
    for (const auto& segment : selection()->selectedSegments()) {
        // Selected segments that are not paths, for which the cast gives null, do not count.
        if (const auto path = std::dynamic_pointer_cast<Orbel::MotionFramework::Path>(segment)) {
            owner = path->motionPath;
            ++paths;
        }
    }
    // Two selected paths give null even when both belong to one motion path, since paths are
    // counted, not owners.
    return paths == 1 ? owner : nullptr;
}
