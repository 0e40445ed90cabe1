// Photos handed to the document become motion paths of a photo track: shaped like their neighbour,
// timed by the preferences, framed by the import preset; a turned picture gets the preset again.
#include <cmath>
#include <map>

#include <QImage>
#include <QTemporaryDir>

#include "DocumentSupport.h"
#include "Imaging/Loading/ImageSourceProperties.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Effects/ConfigurableEffect.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/PhotoClips/ImageSetEntry.h"
#include "MotionFramework/PhotoClips/KeyFrame.h"
#include "MotionFramework/PhotoClips/MotionPath.h"
#include "MotionPathTestSupport.h"
#include "OrbelFoundation/URL.h"
#include "PhotoTimingSupport.h"
#include "SettingsTestSupport.h"
#include "Support/FailedCheck.h"

using Kinemora::Testing::failedCheckText;
using Kinemora::Testing::keyFrame;
using Kinemora::Testing::motionPathOfPhotoFile;
using Kinemora::Testing::newDocument;
using Kinemora::Testing::withoutLine;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
using Orbel::MotionFramework::ImageSetEntry;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewMotionPath;

namespace {

// Hands picture files to DocumentModel::receiveImage and checks the motion paths that come back:
// their shape, times, frames and the transitions to their neighbours. The fixture starts each test
// with a 16:9 document holding one empty photo track; receive() writes a PNG, remembers its path
// under a short name and passes it on with the matching URL. The last tests cover refused
// arguments and the reframing of a turned picture, where the point at which observing begins
// decides what undo can take back.
constexpr float SixteenByNine = 16.0f / 9.0f;
constexpr float FourByThree = 4.0f / 3.0f;

class ReceivingPhotosTest : public Kinemora::Testing::EmptySettingsTest {
protected:
    void SetUp() override
    {
        // The base class goes first, before the document is touched. The model already exists
        // here, made by its member initialiser; only the track is added in this method.
        EmptySettingsTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // The tests expect frames of 16:9 on this track, so a new document of another shape should
        // stop them here and not in a later comparison.
        ASSERT_NEAR(model->motionModel()->aspectRatio(), SixteenByNine, 1e-4);
        track = model->addPhotoTrack();
    }

    // A real picture file of the size, with its properties.
    std::shared_ptr<Orbel::Imaging::ImageSourceProperties> photo(const QString& name, QSize size = {160, 90})
    {
        const QString path = folder.filePath(name + ".png");
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(path));
        // urlOf() looks the path up here, so a name has to go through photo() first; at() throws
        // for one that has not.
        paths[name] = path;
        return std::make_shared<Orbel::Imaging::ImageSourceProperties>(path.toStdWString().c_str());
    }
    Orbel::Foundation::URL urlOf(const QString& name)
    {
        return Orbel::Foundation::URL::fromLocalFile(paths.at(name).toStdWString().c_str());
    }
    // With no clip in before, the photo goes to the end of the track; otherwise it goes in front
    // of that clip. The picture is 160 x 90, the shape of the movie.
    std::shared_ptr<NewMotionPath> receive(const QString& name, const DocumentModel::Clip& before = nullptr,
                                           bool useDefaultMotion = true)
    {
        // Kept as a statement of its own because it must run before urlOf(name): the order in
        // which the arguments of one call are evaluated is not fixed.
        const auto properties = photo(name);
        return model->receiveImage(properties, urlOf(name), track, before, useDefaultMotion);
    }

    // Declared before the model and so destroyed after it: the picture files outlast the document
    // that refers to them.
    QTemporaryDir folder;
    std::map<QString, QString> paths;
    std::shared_ptr<DocumentModel> model = newDocument();
    boost::shared_ptr<PhotoDocumentTrack> track;
};

TEST_F(ReceivingPhotosTest, APhotoOnAnEmptyTrackHoldsTravelsAndHoldsFramedLikeTheMovie)
{
    const auto path = receive("first");

    ASSERT_EQ(track->sequenceClipCount(), 1u);
    EXPECT_EQ(track->firstSequenceClip(), path);
    EXPECT_NEAR(path->aspectRatio(), SixteenByNine, 1e-4);
    EXPECT_EQ(path->imageSetEntryX()->URL(), urlOf("first"));
    ASSERT_EQ(path->keyFrameCount(), 2u);
    // Travel belongs to the key frame it starts from, so the last one has none. The path holds 1
    // s, travels 5 s and holds 1 s again, 7 s in all.
    const float travel[] = {5, 0};
    for (unsigned int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        const auto& frame = *path->keyFrameAtIndex(index);
        EXPECT_TRUE(frame.isMotionEndpoint());
        EXPECT_EQ(frame.holdDuration(), MediaTime(1.0f));
        EXPECT_EQ(frame.motionDuration(), MediaTime(travel[index]));
        EXPECT_FLOAT_EQ(frame.easeIn(), 0.2f);
        EXPECT_FLOAT_EQ(frame.easeOut(), 0.8f);
        // The preset frames the picture at the clip's shape.
        const Rectangle rect = frame.frameRectangle();
        ASSERT_GT(rect.size.height, 0.0f);
        EXPECT_NEAR(rect.size.width / rect.size.height, SixteenByNine, 1e-3);
    }
    // The list may have entries without a transition in them, so each entry is tested and not the
    // length of the list.
    for (const auto& transition : track->transitions())
        EXPECT_FALSE(transition) << "a lone photo has nothing to blend into";
}

TEST_F(ReceivingPhotosTest, TheSecondPhotoIsJoinedByThePreferredTransition)
{
    const auto first = receive("first");
    const auto second = receive("second");

    ASSERT_EQ(track->sequenceClipCount(), 2u);
    EXPECT_EQ(track->sequenceClipAtIndex(0), first);
    EXPECT_EQ(track->sequenceClipAtIndex(1), second);
    const auto transitions = track->transitions();
    ASSERT_FALSE(transitions.empty());
    // The list can hold empty entries, so being non-empty does not yet mean that the two photos
    // are joined.
    ASSERT_TRUE(transitions.front());
    EXPECT_EQ(transitions.front()->duration(), MediaTime(1.0f));
    EXPECT_EQ(transitions.front()->transitionEffect()->identifier(),
              Orbel::Foundation::String(Orbel::MotionFramework::Transition::DissolveIdentifier));
}

TEST_F(ReceivingPhotosTest, APhotoTakesTheShapeOfTheClipItJoins)
{
    // A 4:3 track in the 16:9 movie: a photo appended after its last clip, and one before its first.
    model->removeTracks({track});
    Kinemora::Testing::PhotoTrackFixture fixture;
    // The track takes 0.75 of the movie's width and its full height: 0.75 x 16/9 = 4/3, which is
    // the shape of the fixture's clip A.
    model->insertTrack(fixture.track("(A7)"), Rectangle(0, 0, 0.75f, 1), 0, nullptr);
    // The track made in SetUp has just been removed, and receive() hands over whatever this member
    // points to, so it must be fetched again.
    track = model->firstPhotoTrack();
    ASSERT_NEAR(fixture["A"]->aspectRatio(), FourByThree, 1e-4);

    const auto after = receive("after");
    const auto before = receive("before", fixture["A"]);
    // A ends up in the middle, at index 1, between the two new photos.
    EXPECT_EQ(track->sequenceClipAtIndex(0), before);
    EXPECT_EQ(track->sequenceClipAtIndex(2), after);
    for (const auto& path : {after, before}) {
        EXPECT_NEAR(path->aspectRatio(), FourByThree, 1e-4);
        // The pictures are 16:9, so a 4:3 frame can only come from the shape of the clip, not from
        // the picture.
        const Rectangle frame = path->keyFrameAtIndex(0)->frameRectangle();
        EXPECT_NEAR(frame.size.width / frame.size.height, FourByThree, 1e-3);
    }
}

TEST_F(ReceivingPhotosTest, WithoutDefaultMotionThePathHasNoKeyFramesButStillATransition)
{
    receive("first");
    // The first photo keeps its default motion and only this one goes without, so the transition
    // is seen to depend on having a neighbour and not on key frames.
    const auto bare = receive("bare", nullptr, false);

    EXPECT_EQ(bare->keyFrameCount(), 0u);
    EXPECT_EQ(track->sequenceClipAtIndex(1), bare);
    const auto transitions = track->transitions();
    ASSERT_FALSE(transitions.empty());
    EXPECT_TRUE(transitions.front());
}

TEST_F(ReceivingPhotosTest, BadArgumentsAreFailedChecksThatChangeNothing)
{
    const auto properties = photo("first");
    EXPECT_EQ(
        withoutLine(failedCheckText([&] { model->receiveImage(properties, urlOf("first"), nullptr, nullptr, true); })),
        "Kinemora/DocumentModel: ASSERT FAILED photo_track != NULL");
    // The check fails before anything is inserted, so the track is still empty.
    EXPECT_EQ(track->sequenceClipCount(), 0u);

    // NaN is in the list because every ordered comparison with it is false: a check written as
    // "aspect > 0" refuses it, while one that looks for "aspect <= 0" would let it pass.
    for (const float aspect : {0.0f, -1.0f, std::nanf("")}) {
        SCOPED_TRACE(aspect);
        EXPECT_EQ(withoutLine(
                      failedCheckText([&] { DocumentModel::defaultMotionPathForImageSource(nullptr, aspect, 5.0f); })),
                  "Kinemora/DocumentModel: ASSERT FAILED aspect_ratio > 0.0");
    }
}

TEST_F(ReceivingPhotosTest, TurningAPictureReframesItsPathOnAnyTrackAsOneUndoStep)
{
    // On the first track two photos of other pictures, one of them of the very same file; on the second
    // track a video before the turned photo.
    const auto other = receive("other");
    // Passes no properties, only the URL, and has the same file as the photo before it. Neither
    // may be touched when a third picture is turned.
    const auto sameFile = model->receiveImage(nullptr, urlOf("other"), track, nullptr, true);
    const auto secondTrack = model->addPhotoTrack();
    Kinemora::Testing::PhotoTrackFixture fixture;
    const auto video = Kinemora::Testing::videoClip(fixture, "V");
    secondTrack->insertSequenceClip(video, nullptr, nullptr, false);
    const auto properties = photo("turned");
    const auto turned = model->receiveImage(properties, urlOf("turned"), secondTrack, nullptr, true);
    // The full height at 16:9, set by hand on every key frame, so that a frame computed by the
    // preset can be told from one left alone.
    const Rectangle Whole(0, 0, SixteenByNine, 1);
    for (const auto& keyFrame : turned->keyFrames())
        keyFrame->setFrameRectangle(Whole);
    const Rectangle otherFrame = other->keyFrameAtIndex(0)->frameRectangle();
    const Rectangle sameFileFrame = sameFile->keyFrameAtIndex(0)->frameRectangle();

    const auto entry = turned->imageSetEntryX();
    // Turned before observing begins, so this turn is no undo step: the first undo below restores
    // the frames but leaves the picture turned.
    entry->modifyTransposeTypeBy(ImageSetEntry::MODIFY_ROTATE_CLOCKWISE);
    model->beginObserving();
    model->applyPresetToAllMotionPathsWithImageSetEntry(entry);

    // The turned picture is now portrait: the preset frames it anew, still at the clip's shape.
    for (const auto& keyFrame : turned->keyFrames()) {
        const Rectangle frame = keyFrame->frameRectangle();
        EXPECT_NE(frame, Whole);
        EXPECT_NEAR(frame.size.width / frame.size.height, SixteenByNine, 1e-3);
    }
    // Only paths that use the turned entry are reframed; these keep the frames recorded before the
    // turn.
    EXPECT_EQ(other->keyFrameAtIndex(0)->frameRectangle(), otherFrame);
    EXPECT_EQ(sameFile->keyFrameAtIndex(0)->frameRectangle(), sameFileFrame);
    // The video on the turned photo's own track stays in place: a clip that is no motion path is
    // passed over.
    EXPECT_EQ(secondTrack->sequenceClipAtIndex(0), video);

    // One undo puts the frames back and leaves nothing more to undo.
    ASSERT_TRUE(model->canUndo());
    model->undo();
    EXPECT_EQ(turned->keyFrameAtIndex(0)->frameRectangle(), Whole);
    EXPECT_FALSE(model->canUndo());

    // Inside the caller's group, as the window's command turns a picture, the group nests: one undo takes
    // back the turn and the new frames together.
    const int turnedOnce = entry->transposeType();
    model->beginUndoGroup();
    entry->modifyTransposeTypeBy(ImageSetEntry::MODIFY_ROTATE_COUNTER_CLOCKWISE);
    model->applyPresetToAllMotionPathsWithImageSetEntry(entry);
    model->endUndoGroup();
    EXPECT_NE(entry->transposeType(), turnedOnce);
    model->undo();
    EXPECT_EQ(entry->transposeType(), turnedOnce);
    EXPECT_EQ(turned->keyFrameAtIndex(0)->frameRectangle(), Whole);
    // If the reframing had kept a step of its own beside the caller's group, one undo would leave
    // something here.
    EXPECT_FALSE(model->canUndo());
    model->endObserving();
}

} // namespace
