/*
 * Builds the slides the tests work on and sets their frames, timing and easing. An image is
 * wrapped in a fake proxy, turned into a motion path with the default timing, and inserted in a
 * photo track, after which its two key frames can be given standard rectangles. Preferences are
 * read at the moment of insertion, so a test has to set them before it adds a slide. Some timing
 * setters go through the photo track, while others write straight to the key frames.
 */
#include "KinemoraTest.h"

#include "FakePhotos.h"
#include "ModelChangeRecorder.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Timeline/TimelineView.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"

#include "Imaging/Loading/ImageProxy.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"

#include <QImage>

namespace {

using Orbel::MotionFramework::MEDIA_TIME_ZERO;

// The frames a fake photo of w x h gets: the top-left and the bottom-right corner, 0.6 w wide.
void setStandardFrames(const KinemoraTest::MotionPathPtr& path, const QSize& imageSize, float aspectRatio)
{
    // The height comes from the aspect ratio, not from the image, so both frames have the shape of
    // the film. A 2048 x 1536 photo at 4:3 gets frames of 1228.8 x 921.6, the second with its
    // origin at (819.2, 614.4).
    const double width = 0.6 * imageSize.width();
    const double height = width / aspectRatio;
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    path->keyFrameAtIndex(0)->setFrameRectangle(Orbel::geometry::Rectangle(0, 0, w, h));
    path->keyFrameAtIndex(1)->setFrameRectangle(Orbel::geometry::Rectangle(
        static_cast<float>(imageSize.width() - width), static_cast<float>(imageSize.height() - height), w, h));
}

} // namespace

// A model without a photo track gets one first, so this also works on an empty document.
KinemoraTest::MotionPathPtr KinemoraTest::receiveFakeImage(const std::shared_ptr<DocumentModel>& model,
                                                           const QImage& image, const MotionPathPtr&) const
{
    auto track = model->firstPhotoTrack();
    if (!track)
        track = model->addPhotoTrack();
    return oldInsertImageProxy(track, fakeImageProxy(image), nullptr, model->motionModel()->aspectRatio());
}

KinemoraTest::MotionPathPtr
KinemoraTest::oldInsertImageProxy(const boost::shared_ptr<PhotoDocumentTrack>& track,
                                  const boost::shared_ptr<Orbel::Imaging::ImageProxy>& proxy,
                                  const std::shared_ptr<Orbel::Imaging::ImageSourceProperties>&, float aspectRatio)
{
    const auto entry = std::make_shared<Orbel::MotionFramework::ImageSetEntry>(proxy, proxy->URL());
    const Preferences* preferences = Preferences::instance();
    const auto path = DocumentModel::defaultMotionPathForImageSource(entry, aspectRatio, preferences->motionDuration());
    track->insertSequenceClip(path, preferences->defaultTransition(), nullptr, false);
    return path;
}

// Empties the model before it builds, so the new slide is the only one. The recorder lives until
// the return, which keeps the removal, the insertion and the framing within its scope.
KinemoraTest::MotionPathPtr KinemoraTest::setImage(const std::shared_ptr<DocumentModel>& model, const QImage& image,
                                                   bool adjustFrames)
{
    ModelChangeRecorder changes(motionModel());
    removeAllObjects(model);
    // A null image leaves the model emptied, and the null result tells the one-argument overload
    // to skip its selection and click.
    if (image.isNull())
        return nullptr;
    const auto path = receiveFakeImage(model, image);
    if (adjustFrames)
        setStandardFrames(path, image.size(), model->motionModel()->aspectRatio());
    return path;
}

KinemoraTest::MotionPathPtr KinemoraTest::setImage(const QImage& image)
{
    // The frames are adjusted before the click below, because the click is aimed at the first
    // frame.
    const auto path = setImage(documentModel(), image, true);
    if (path) {
        selection()->setSingleSelectedSegment(path->firstSegment());
        clickCentreOfFirstFrame(path);
    }
    return path;
}

KinemoraTest::MotionPathPtr KinemoraTest::addImage(const std::shared_ptr<DocumentModel>& model, const QImage& image)
{
    ModelChangeRecorder changes(motionModel());
    const auto path = receiveFakeImage(model, image);
    setStandardFrames(path, image.size(), model->motionModel()->aspectRatio());
    return path;
}

// An index at or past the slide count returns null and changes nothing: with two slides, index 2
// is already refused. The check also keeps motionPathAtIndex from being asked for a slide that
// does not exist.
KinemoraTest::MotionPathPtr KinemoraTest::insertImage(const std::shared_ptr<DocumentModel>& model, const QImage& image,
                                                      unsigned int index)
{
    const MotionPathPtr at = index < sequenceClipCount(model) ? motionPathAtIndex(model, index) : nullptr;
    if (!at)
        return nullptr;
    return receiveFakeImage(model, image, at);
}

// As testBlankImage shows, position 1 puts the blank before the given slide, position 0 puts it
// after, and a null path puts it at the end.
void KinemoraTest::insertBlankImageRelativeToMotionPath(const boost::shared_ptr<PhotoDocumentTrack>& track,
                                                        const MotionPathPtr& motionPath, int position,
                                                        float aspectRatio)
{
    const Preferences* preferences = Preferences::instance();
    track->insertBlankImageRelativeToSequenceClip(motionPath, position, preferences->blankImageColor(), aspectRatio,
                                                  preferences->blankImageDuration(), preferences->defaultTransition());
}

// Makes count slides of 1 s hold, 8 s motion and 1 s hold, overlapping by 4 s. Three slides start
// at 0, 6 and 12 s and last 3 x 10 - 2 x 4 = 22 s. The first slide is made unconditionally, so a
// count of 0 still leaves one, with its default timing.
void KinemoraTest::multiMotion(int count)
{
    setImage(makeImage(2048, 1536));
    const auto model = documentModel();
    for (int slide = 1; slide < count; ++slide)
        addImage(model, makeImage(2048, 1536));
    selection()->setSingleSelectedSegment(motionPathAtIndex(model, 0)->firstSegment());
    if (count > 0) {
        const auto track = model->firstPhotoTrack();
        const unsigned int slides = sequenceClipCount(model);
        // Transitions are cleared before the timing changes, and 4 s is asked for only when each
        // slide lasts 10 s, enough for a transition at both ends. Writing slide + 1 < slides
        // leaves out the last slide, which has no successor, and avoids the unsigned wrap that
        // slides - 1 would give at zero.
        for (unsigned int slide = 0; slide + 1 < slides; ++slide)
            track->setTransitionDurationForSequenceClip(motionPathAtIndex(model, slide), 0);
        for (unsigned int slide = 0; slide < slides; ++slide) {
            motionPathAtIndex(model, slide)->keyFrameAtIndex(0)->setHoldDuration(1);
            motionPathAtIndex(model, slide)->keyFrameAtIndex(0)->setMotionDuration(8);
            motionPathAtIndex(model, slide)->keyFrameAtIndex(1)->setHoldDuration(1);
            motionPathAtIndex(model, slide)->keyFrameAtIndex(0)->setEaseInEnabled(true);
            motionPathAtIndex(model, slide)->keyFrameAtIndex(0)->setEaseIn(0.25f);
            motionPathAtIndex(model, slide)->keyFrameAtIndex(0)->setEaseOutEnabled(true);
            motionPathAtIndex(model, slide)->keyFrameAtIndex(0)->setEaseOut(0.75f);
        }
        for (unsigned int slide = 0; slide + 1 < slides; ++slide)
            track->setTransitionDurationForSequenceClip(motionPathAtIndex(model, slide), 4);
    }
    timelineView()->setZoom(0);
}

void KinemoraTest::resetFrames()
{
    // Both rectangles are 4:3, matching the aspect ratio set after them.
    setFrameAtIndex(documentModel(), 0, Rectangle(300, 200, 320, 240));
    setFrameAtIndex(documentModel(), 1, Rectangle(500, 600, 640, 480));
    documentModel()->setAspectRatio(1.3333334f);
    // The centre of key frame 0, which the click selects.
    doMousePressInImageWideViewAt(viewPointOfPhotoPoint(QPointF(460, 320)));
}

// The path has to be on the first photo track. The hold of its last key frame is left alone, so
// the slide lasts 4 s plus that hold.
void KinemoraTest::setStandardTime(const MotionPathPtr& motionPath) const
{
    motionPath->firstKeyFrame()->setHoldDuration(MEDIA_TIME_ZERO);
    motionPath->firstKeyFrame()->setMotionDuration(4);
    const auto track = documentModel()->firstPhotoTrack();
    // The last slide has nothing to overlap with, so it gets no transition.
    if (track->lastSequenceClip() != motionPath)
        track->setTransitionDurationForSequenceClip(motionPath, 0.5f);
    // The key frames above were written directly, not through the track, so the change is
    // announced here.
    motionModel()->modelChanged();
}

// With both holds at 0 the motion is the whole slide, so a duration of 5 gives a 5 s slide. The
// slide needs two key frames, which rules out a blank one.
void KinemoraTest::setMotionPathIndex(const std::shared_ptr<DocumentModel>& model, unsigned int index,
                                      float duration) const
{
    ModelChangeRecorder changes(motionModel());
    const auto path = motionPathAtIndex(model, index);
    setMotionPathHoldDurationForKeyFrame(path, path->keyFrameAtIndex(0), 0);
    setMotionPathHoldDurationForKeyFrame(path, path->keyFrameAtIndex(1), 0);
    model->photoTrackForSequenceClip(path)->setMotionDurationForMotionPath(path, path->firstKeyFrame(), duration);
}

void KinemoraTest::setFirstMotionPathDuration(const std::shared_ptr<DocumentModel>& model, float duration) const
{
    setMotionPathIndex(model, 0, duration);
}

// The track is looked up in the test's own document, so the path must belong to that document even
// when a caller such as setMotionPathIndex is handed a model.
void KinemoraTest::setMotionPathHoldDurationForKeyFrame(const MotionPathPtr& motionPath, const KeyFramePtr& keyFrame,
                                                        float duration) const
{
    documentModel()
        ->photoTrackForSequenceClip(motionPath)
        ->setHoldDurationForMotionPath(motionPath, keyFrame, duration);
}

// The index counts key frames through the model, not slides: 0 and 1 are the start and end of a
// first slide that is a photo.
void KinemoraTest::setFrameAtIndex(const std::shared_ptr<DocumentModel>& model, unsigned int index,
                                   const Rectangle& frame) const
{
    keyFrameAtIndex(model, index)->setFrameRectangle(frame);
}

void KinemoraTest::setStartRect(const std::shared_ptr<DocumentModel>& model, const Rectangle& frame) const
{
    setFrameAtIndex(model, 0, frame);
}

void KinemoraTest::setEndRect(const std::shared_ptr<DocumentModel>& model, const Rectangle& frame) const
{
    setFrameAtIndex(model, 1, frame);
}

// Easing is written to the first key frame, which also carries the motion duration, as in
// multiMotion; the three setters below do the same.
void KinemoraTest::setEaseInEnabled(const MotionPathPtr& motionPath, bool enabled)
{
    motionPath->firstKeyFrame()->setEaseInEnabled(enabled);
}

void KinemoraTest::setEaseIn(const MotionPathPtr& motionPath, float easeIn)
{
    motionPath->firstKeyFrame()->setEaseIn(easeIn);
}

void KinemoraTest::setEaseOutEnabled(const MotionPathPtr& motionPath, bool enabled)
{
    motionPath->firstKeyFrame()->setEaseOutEnabled(enabled);
}

void KinemoraTest::setEaseOut(const MotionPathPtr& motionPath, float easeOut)
{
    motionPath->firstKeyFrame()->setEaseOut(easeOut);
}
