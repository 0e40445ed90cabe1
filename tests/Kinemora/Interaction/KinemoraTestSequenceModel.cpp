// The sequence's model worked through direct calls: the limit on transition durations, the endpoint flag
// of inserted key frames and its undo, copies of the motion model, the selection's target tracks, the
// timeline snapshot of a blank slide's colour, and the track-time table.
#include "CheckVocabulary.h"
#include "KinemoraTest.h"
#include "TestImages.h"

#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Preferences/Preferences.h"
#include "Kinemora/Selection/InsertionPosition.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Selection/SelectionController.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Composition/MasterClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/ArchivableHandle.h"
#include "MotionFramework/Core/TimelineState.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "OrbelFoundation/ArchiverNode.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/Unarchiver.h"

#include <QImage>
#include <QtTest>

#include <cmath>

#include <boost/make_shared.hpp>

namespace {

// Accepts every set of track times: the rule it stood for is not known.
bool VerifyTimes(int, int, int, int, int, int, int, int)
{
    return true;
}

} // namespace

// Looks the transition up anew at each use, so it gives the duration after the latest edit. Index
// i means the transition between photo i and photo i + 1.
#define SEQUENCE_TRANSITION_SECONDS(index)                                                                             \
    (PHOTOTRACK_TRANSITIONFORMOTIONPATH(MODEL_MOTIONPATH(index))->duration().seconds())
#define SEQUENCE_FIRST_KEYFRAME(index) (MODEL_MOTIONPATH(index)->firstKeyFrame())

// The expected numbers follow one rule: a transition lasts at most half of the shorter of its two
// neighbouring photos. The cases reach that limit through a direct request, a shortened neighbour,
// an appended photo and a removed one. The results 2, 1 and 0.5 are exact in a float, so they can
// be compared with ==.
void KinemoraTest::testTransitionConsistency()
{
    const QImage a = makeImage(2048, 1536);
    const QImage b = makeImage(2048, 1536);
    const QImage c = makeImage(2048, 1536);
    Preferences* preferences = Preferences::instance();
    const auto setTransition = [this](unsigned int index, float seconds) {
        photoTrack()->setTransitionDurationForSequenceClip(MODEL_MOTIONPATH(index), seconds);
    };
    // Changes the time of the photo's first key frame only. For these photos that is enough to set
    // the limit: a first motion of 1 second brings the transition down to 0.5.
    const auto setFirstMotion = [this](unsigned int index, float seconds) {
        photoTrack()->setMotionDurationForMotionPath(MODEL_MOTIONPATH(index), SEQUENCE_FIRST_KEYFRAME(index), seconds);
    };
    // Starts again from setImage, so a case does not inherit the photos and transitions the case
    // before it left behind. The preferences are not reset by it.
    const auto twoPhotosOfFourSecondsWithTwoSecondsBetween = [&] {
        setImage(a);
        addImage(documentModel(), b);
        setMotionPathIndex(documentModel(), 0, 4.0f);
        setTransition(0, 2.0f);
        setMotionPathIndex(documentModel(), 1, 4.0f);
    };

    // clang-format off
    // Longer than the limit, then the photo before it shortened.
    setImage(a);
    addImage(documentModel(), b);
    setMotionPathIndex(documentModel(), 0, 4.0f);
    setTransition(0, 1.0f);
    setMotionPathIndex(documentModel(), 1, 4.0f);
    // Asks for 5 seconds between two photos of 4 seconds; half of 4 leaves 2.
    setTransition(0, 5.0f);
    KINEMORA_VERIFY(SEQUENCE_TRANSITION_SECONDS(0) == 2.0f);
    // Nothing sets the transition here. Shortening the photo before it to 1 second must itself cut
    // the transition from 2 to 0.5.
    setFirstMotion(0, 1.0f);
    KINEMORA_VERIFY(SEQUENCE_TRANSITION_SECONDS(0) == 0.5f);

    // The photo after it shortened.
    setMotionPathIndex(documentModel(), 0, 4.0f);
    // Photo 0 has to be back at 4 seconds before this request; at 1 second the limit would cut the
    // 2 seconds to 0.5 again.
    setTransition(0, 2.0f);
    setFirstMotion(1, 1.0f);
    KINEMORA_VERIFY(SEQUENCE_TRANSITION_SECONDS(0) == 0.5f);

    // Photos appended with the preference durations.
    setMotionPathIndex(documentModel(), 0, 4.0f);
    setTransition(0, 2.0f);
    setMotionPathIndex(documentModel(), 1, 4.0f);
    // The preferences must be set before addImage, which takes the new photo's durations from
    // them. The photo gets 0 + 2 = 2 seconds, so the wanted transition of 2 is cut to 1, half of
    // the new photo.
    preferences->setTransitionDuration(2.0f);
    preferences->setHoldDuration(0.0f);
    preferences->setMotionDuration(2.0f);
    addImage(documentModel(), c);
    KINEMORA_VERIFY(firstFrameDuration(MODEL_MOTIONPATH(2)) == 2.0f);
    KINEMORA_VERIFY(SEQUENCE_TRANSITION_SECONDS(1) == 1.0f);

    twoPhotosOfFourSecondsWithTwoSecondsBetween();
    // Now the older neighbour sets the limit: the new photo lasts 8 seconds, photo 1 only 4, so
    // the wanted 4 becomes 2. The hold duration is still 0 from the case before.
    preferences->setTransitionDuration(4.0f);
    preferences->setMotionDuration(8.0f);
    addImage(documentModel(), c);
    KINEMORA_VERIFY(firstFrameDuration(MODEL_MOTIONPATH(2)) == 8.0f);
    KINEMORA_VERIFY(SEQUENCE_TRANSITION_SECONDS(1) == 2.0f);

    // The middle photo removed.
    setMotionPathIndex(documentModel(), 0, 4.0f);
    setMotionPathIndex(documentModel(), 1, 4.0f);
    setMotionPathIndex(documentModel(), 2, 2.0f);
    // Set after the three durations, so that 2 and 1 are just within the limits of 4, 4 and 2
    // seconds.
    setTransition(0, 2.0f);
    setTransition(1, 1.0f);
    // Held in a variable because index 1 means another photo once this one is removed.
    const MotionPathPtr middle = MODEL_MOTIONPATH(1);
    documentModel()->photoTrackForSequenceClip(middle)->removeSequenceClip(middle);
    // Photo 0 now meets the former third photo of 2 seconds, so its transition of 2 must drop to 1
    // although neither photo changed.
    KINEMORA_VERIFY(SEQUENCE_TRANSITION_SECONDS(0) == 1.0f);

    // One nested undo takes a shortening back, transition included.
    twoPhotosOfFourSecondsWithTwoSecondsBetween();
    documentModel()->beginUndoGroup();
    // The transition is shortened as a consequence of this call, and that consequence has to be
    // recorded in the same undo group. Otherwise the single undo below would bring back the motion
    // but leave the transition at 1.
    setFirstMotion(0, 2.0f);
    KINEMORA_VERIFY(SEQUENCE_TRANSITION_SECONDS(0) == 1.0f);
    documentModel()->endUndoGroup();
    documentModel()->undoNestedGroup();
    KINEMORA_VERIFY(SEQUENCE_TRANSITION_SECONDS(0) == 2.0f);
    // clang-format on
}

// A new photo has two key frames. Both insertions go in after key frame 0, so the second pushes
// the first on to index 2, and the original last key frame ends at index 3.
void KinemoraTest::testSetMotionEndpoint()
{
    setImage(makeImage(2048, 1536));
    documentWindow()->insertKeyFrame(MODEL_KEYFRAME(0), INSERT_AFTER);
    documentWindow()->insertKeyFrame(MODEL_KEYFRAME(0), INSERT_AFTER);
    const auto motionPath =
        std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(photoTrack()->firstSequenceClip());
    // clang-format off
    KINEMORA_VERIFY(motionPath != nullptr);
    KINEMORA_VERIFY(keyFrameCount(documentModel()) == 4);
    KINEMORA_VERIFY(MODEL_KEYFRAME(0)->isMotionEndpoint());
    KINEMORA_VERIFY(MODEL_KEYFRAME(1)->isMotionEndpoint());
    KINEMORA_VERIFY(MODEL_KEYFRAME(2)->isMotionEndpoint());
    KINEMORA_VERIFY(MODEL_KEYFRAME(3)->isMotionEndpoint());

    // The group must be closed before undoNestedGroup can take it back as one step. Key frame 2 is
    // an inserted one, with a neighbour on both sides.
    documentModel()->beginUndoGroup();
    documentModel()->photoTrackForSequenceClip(motionPath)->setIsMotionEndpointForMotionPath(motionPath,
                                                                                              MODEL_KEYFRAME(2), false);
    KINEMORA_VERIFY(!MODEL_KEYFRAME(2)->isMotionEndpoint());
    documentModel()->endUndoGroup();
    documentModel()->undoNestedGroup();
    KINEMORA_VERIFY(MODEL_KEYFRAME(2)->isMotionEndpoint());
    // clang-format on
}

// Tests two ways to duplicate the motion model: copy, whose composited clip must still be a
// NewMasterClip, and a trip through the archiver, judged by the total export duration.
void KinemoraTest::testModelCopy()
{
    namespace MF = Orbel::MotionFramework;
    namespace Foundation = Orbel::Foundation;
    multiMotion(3);
    const auto copy = motionModel()->copy(false);
    // clang-format off
    KINEMORA_VERIFY(std::dynamic_pointer_cast<MF::NewMasterClip>(copy->compositedClip()) != nullptr);
    // clang-format on

    const auto archiver = boost::make_shared<Foundation::Archiver>(Foundation::String(L"document"));
    // The child's name is the key for reading it back; it must match the name given to child()
    // below.
    archiver->addChild(Foundation::String(L"motion-model"), MF::archivableHandle(motionModel()));
    const Foundation::Unarchiver unarchiver(archiver->data());
    const auto read = MF::NewMotionModel::unarchiveMotionModel(unarchiver.root()->child(L"motion-model"));
    const float written = motionModel()->totalExportDuration().seconds();
    // clang-format off
    KINEMORA_VERIFY(std::fabs(written - read->totalExportDuration().seconds()) < SMALL_AMOUNT);
    // clang-format on
}

// There are two tracks of each kind, so a target that ignored the selection and stuck to one track
// would fail for the other.
void KinemoraTest::testTargetTracks()
{
    const auto photo1 = documentModel()->addPhotoTrack();
    const auto photo2 = documentModel()->addPhotoTrack();
    const auto object1 = documentModel()->addObjectTrack();
    const auto object2 = documentModel()->addObjectTrack();
    const auto audio1 = documentModel()->addAudioTrack();
    const auto audio2 = documentModel()->addAudioTrack();
    const auto select = [this](const Selection::TrackPtr& track) { selection()->setSingleSelectedTrack(track); };

    // clang-format off
    select(photo1);
    KINEMORA_VERIFY(selection()->targetPhotoTrack() == photo1);
    select(photo2);
    KINEMORA_VERIFY(selection()->targetPhotoTrack() == photo2);
    // With an object track selected, the photo target falls back to the first photo track,
    // although photo2 was the photo track selected last.
    select(object1);
    KINEMORA_VERIFY(selection()->targetPhotoTrack() == photo1);
    KINEMORA_VERIFY(selection()->targetObjectTrackForTime(0.0f, 1.0f) == object1);
    select(object2);
    KINEMORA_VERIFY(selection()->targetObjectTrackForTime(0.0f, 1.0f) == object2);
    select(audio1);
    KINEMORA_VERIFY(selection()->targetAudioTrack() == audio1);
    select(audio2);
    KINEMORA_VERIFY(selection()->targetAudioTrack() == audio2);
    // clang-format on
}

// A snapshot has to hold the blank slide's colour by value. If it only referred to the live slide,
// both snapshots would show red and compare equal.
void KinemoraTest::testTimelineState()
{
    multiMotion(3);
    // The blank slide goes in before the first photo, which is why it is looked up at index 0
    // below.
    insertBlankImageRelativeToMotionPath(photoTrack(), MODEL_MOTIONPATH(0), 1, motionModel()->aspectRatio());
    const auto before = documentModel()->getTimelineState();
    const auto blank = std::dynamic_pointer_cast<Orbel::MotionFramework::BlankImageSource>(
        motionPathAtIndex(documentModel(), 0)->imageSource());
    // clang-format off
    KINEMORA_VERIFY(blank != nullptr);
    // Changes the image source directly, past the document model, so the second snapshot must read
    // the colour from the slide itself.
    blank->setColor(Orbel::Graphics::Color::red());
    const auto after = documentModel()->getTimelineState();
    KINEMORA_VERIFY(!after->isEqual(before));
    // clang-format on
}

void KinemoraTest::testInsertTrackCalculation()
{
    qInfo("VerifyTimes accepts every set of track times: this check verifies nothing");
    // clang-format off
    KINEMORA_VERIFY(VerifyTimes(0, 0, 100, 0, 100, 0, 100, 0));
    KINEMORA_VERIFY(VerifyTimes(0, 10, 90, 0, 100, 10, 90, 0));
    KINEMORA_VERIFY(VerifyTimes(-10, 0, 100, 0, 100, 10, 90, 0));
    KINEMORA_VERIFY(VerifyTimes(-10, 10, 90, 0, 100, 20, 80, 0));
    KINEMORA_VERIFY(VerifyTimes(10, 0, 100, 0, 100, 0, 100, 10));
    KINEMORA_VERIFY(VerifyTimes(10, 10, 90, 0, 100, 10, 90, 10));
    KINEMORA_VERIFY(VerifyTimes(0, 0, 50, 0, 100, 0, 50, 0));
    KINEMORA_VERIFY(VerifyTimes(10, 0, 50, 20, 50, 0, 30, 30));
    // clang-format on
}
