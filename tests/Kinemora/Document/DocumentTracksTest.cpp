// A document's tracks: the order and kinds of the lists, the track that holds something or a given clip
// (found by one walk while the structure stays), insertion before a track, removal of every track, the
// end of the audio, and the repair that moves a photo track's frame onto its first layout group.
#include <boost/make_shared.hpp>

#include "DocumentSupport.h"
#include "Kinemora/Document/SequenceClipTracks.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Tracks/PhotoLayout.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/ConnectedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/ShapeClip.h"
#include "PhotoTrackSupport.h"
#include "SettingsTestSupport.h"
#include "Support/FailedCheck.h"

using Kinemora::Testing::newDocument;
using Kinemora::Testing::PhotoTrackFixture;
using Orbel::geometry::Rectangle;
using Orbel::MotionFramework::MediaTime;

namespace {

using TrackPtr = DocumentModel::TrackPtr;

const Rectangle Unit(0, 0, 1, 1);

class DocumentTracksTest : public Kinemora::Testing::EmptySettingsTest {
protected:
    // GoogleTest builds a new fixture object for each test, so every test starts with its own
    // document and no tracks.
    const std::shared_ptr<DocumentModel> model = newDocument();
    // Builds photo track clips from a short text and keeps their photos by letter, so fixture["A"]
    // still finds its photo after further tracks are built.
    PhotoTrackFixture fixture;
};

TEST_F(DocumentTracksTest, NewTracksGoOnTopAtTheUnitFrameAndTheListsKeepTheirOrder)
{
    const TrackPtr audio = model->addAudioTrack();
    const TrackPtr object = model->addObjectTrack();
    const TrackPtr photo = model->addPhotoTrack();
    const TrackPtr secondAudio = model->addAudioTrack();
    EXPECT_EQ(model->allTracks(), (std::vector<TrackPtr>{audio, object, photo, secondAudio}));
    for (const auto& track : model->allTracks()) {
        EXPECT_EQ(model->frameForTrack(track), Unit);
        EXPECT_EQ(model->startTimeForTrack(track), MediaTime(0));
    }
    const auto audios = model->allAudioTracks();
    ASSERT_EQ(audios.size(), 2u);
    // The typed lists hold pointers to the particular track kinds, so entries are converted to
    // TrackPtr before they are compared with what the add calls returned.
    EXPECT_TRUE(TrackPtr(audios[0]) == audio && TrackPtr(audios[1]) == secondAudio);
    EXPECT_TRUE(TrackPtr(model->allObjectTracks().at(0)) == object);
    EXPECT_TRUE(TrackPtr(model->firstPhotoTrack()) == photo);
    EXPECT_EQ(model->allPhotoTracks().size(), 1u);

    // Empty tracks still make the document not empty, but none of them holds anything.
    EXPECT_FALSE(model->isEmpty());
    EXPECT_EQ(model->firstNonEmptyTrack(), nullptr);
    // The shape makes the object track the first with content, although the empty audio track lies
    // below it.
    model->allObjectTracks()[0]->compositedClip()->addClip(std::make_shared<Orbel::MotionFramework::NewShapeClip>(),
                                                           Unit, MediaTime(0));
    EXPECT_EQ(model->firstNonEmptyTrack(), object);
    // A null last argument puts this track on top, above the object track, so the answer stays the
    // same even though a photo track now holds something.
    model->insertTrack(fixture.track("(A4)"), Unit, 0, nullptr);
    EXPECT_EQ(model->firstNonEmptyTrack(), object);
    // Inserted before the audio track, this one becomes the lowest and takes over as the first
    // track with content. Checking for B tells it apart from the empty photo track and from the
    // one that holds A.
    model->insertTrack(fixture.track("(B4)"), Unit, 0, audio);
    EXPECT_TRUE(model->firstNonEmptyTrack()->isPhotoTrack());
    EXPECT_TRUE(model->firstNonEmptyTrack()->containsClip(fixture["B"]));
}

TEST_F(DocumentTracksTest, InsertTrackPutsATrackBeforeAnotherOrOnTop)
{
    const TrackPtr first = model->addAudioTrack();
    const TrackPtr second = model->addObjectTrack();
    const auto onTop = fixture.track("(A4)");
    const auto atBottom = fixture.track("(B4)");
    model->insertTrack(onTop, Rectangle(0, 0, 1, 1), 2.5f, nullptr);
    // Naming a track puts the new one directly before it. The order becomes atBottom, first,
    // second, onTop, which the indexes below rely on.
    model->insertTrack(atBottom, Unit, 0, first);
    const auto tracks = model->allTracks();
    ASSERT_EQ(tracks.size(), 4u);
    // insertTrack() is given a clip and not a track, so the resulting track is recognised by its
    // clip container.
    EXPECT_EQ(tracks[0]->clipContainer(), atBottom);
    EXPECT_TRUE(tracks[1] == first && tracks[2] == second);
    EXPECT_EQ(tracks[3]->clipContainer(), onTop);
    EXPECT_EQ(model->startTimeForTrack(tracks[3]), MediaTime(2.5f));

    // Two photo tracks: each clip finds the track that holds it, a clip on neither finds none.
    EXPECT_TRUE(TrackPtr(model->photoTrackForSequenceClip(fixture["A"])) == tracks[3]);
    EXPECT_TRUE(TrackPtr(model->photoTrackForSequenceClip(fixture["B"])) == tracks[0]);
    EXPECT_EQ(model->photoTrackForSequenceClip(PhotoTrackFixture::photo("C", 2)), nullptr);
    // With one photo track left, that track answers for any clip.
    model->removeTracks({tracks[0]});
    // The same kind of stray photo got null while there were two photo tracks. With a single one
    // membership isn't checked, so a non-null answer doesn't prove that the track holds the clip.
    EXPECT_TRUE(TrackPtr(model->photoTrackForSequenceClip(PhotoTrackFixture::photo("C", 2))) == tracks[3]);

    model->removeAllTracks();
    EXPECT_TRUE(model->isEmpty());
    // Without photo tracks there is nothing to fall back on, and even a clip that was on a track
    // before gets null.
    EXPECT_EQ(model->photoTrackForSequenceClip(fixture["A"]), nullptr);
}

TEST_F(DocumentTracksTest, TheTrackOfEachClipComesFromOneWalkUntilTheStructureChanges)
{
    model->insertTrack(fixture.track("(A4) 1 (B4) 1 (C4)"), Unit, 0, nullptr);
    model->insertTrack(fixture.track("(D4) 1 (E4)"), Unit, 0, nullptr);
    const auto photoTracks = model->allPhotoTracks();
    ASSERT_EQ(photoTracks.size(), 2u);
    // SequenceClipTracks answers with an index into the list it is given, so this list keeps the
    // order of photoTracks: 0 holds A, B and C, 1 holds D and E.
    std::vector<std::shared_ptr<Orbel::MotionFramework::NewConnectedClip>> trackClips;
    for (const auto& track : photoTracks)
        trackClips.push_back(
            std::dynamic_pointer_cast<Orbel::MotionFramework::NewConnectedClip>(track->clipContainer()));
    const auto trackOf = [&](const char* name) { return model->photoTrackForSequenceClip(fixture[name]); };

    const std::pair<const char*, std::size_t> holders[] = {{"A", 0}, {"B", 0}, {"C", 0}, {"D", 1}, {"E", 1}};
    // Made first: a new photo is a change of structure too.
    const auto elsewhere = PhotoTrackFixture::photo("F", 2);
    SequenceClipTracks tracks;
    // The first question does the walk. The count is read only afterwards, as the baseline for the
    // lookups that must not add to it.
    tracks.indexOf(fixture["A"].get(), trackClips);
    const unsigned int walks = tracks.walks();
    for (const auto& [name, index] : holders) {
        EXPECT_EQ(tracks.indexOf(fixture[name].get(), trackClips), index) << name;
        // Asks the document the same question, so its answer and that of the separate lookup
        // object must name the same track.
        EXPECT_EQ(trackOf(name)->clipContainer(), photoTracks[index]->clipContainer()) << name;
    }
    // A clip on neither track is answered from the finished walk too; a miss doesn't cause another
    // one.
    EXPECT_EQ(tracks.indexOf(elsewhere.get(), trackClips), SequenceClipTracks::None);
    EXPECT_EQ(tracks.walks(), walks) << "every answer after the first from the same walk";

    // A clip moved to the other track is found there: the move is a change of structure.
    photoTracks[0]->removeSequenceClip(fixture["C"]);
    photoTracks[1]->insertSequenceClip(fixture["C"], std::make_shared<Orbel::MotionFramework::Transition>(MediaTime(1)),
                                       nullptr, false);
    EXPECT_EQ(tracks.indexOf(fixture["C"].get(), trackClips), 1u);
    EXPECT_EQ(trackOf("C")->clipContainer(), photoTracks[1]->clipContainer());
    EXPECT_EQ(tracks.indexOf(fixture["A"].get(), trackClips), 0u);
    // Read after two lookups that follow the move. The test asks only for more walks than before,
    // not for a certain number, and then requires that E adds none.
    const unsigned int afterMove = tracks.walks();
    EXPECT_GT(afterMove, walks);
    EXPECT_EQ(tracks.indexOf(fixture["E"].get(), trackClips), 1u);
    EXPECT_EQ(tracks.walks(), afterMove);
    // Other tracks asked about are walked anew.
    EXPECT_EQ(tracks.indexOf(fixture["D"].get(), {trackClips[1], trackClips[0]}), 0u);
    EXPECT_EQ(tracks.walks(), afterMove + 1);
}

TEST_F(DocumentTracksTest, TheLastAudioTimeIsTheLatestEndOfAnyAudioTrack)
{
    EXPECT_EQ(model->lastAudioTime(), MediaTime(0));
    model->addPhotoTrack();
    const auto first = model->addAudioTrack();
    const auto second = model->addAudioTrack();
    // Audio tracks without clips give 0, just as having no audio track does.
    EXPECT_EQ(model->lastAudioTime(), MediaTime(0));
    const auto sound = std::make_shared<Orbel::MotionFramework::NewAudioClip>();
    MediaTime ignored;
    MediaTime soundEnd;
    // Gives the end of the sound on its own, before it is placed; its start on the track is added
    // in the expectation below.
    sound->calculateEndTime(ignored, soundEnd);
    second->compositedClip()->addClip(sound, Unit, MediaTime(7));
    // Both clips are made alike, so the one starting at 7 ends after the one starting at 3. The
    // result is the later end, not a sum over the tracks.
    first->compositedClip()->addClip(std::make_shared<Orbel::MotionFramework::NewAudioClip>(), Unit, MediaTime(3));
    EXPECT_EQ(model->lastAudioTime(), MediaTime(7) + soundEnd);
}

TEST_F(DocumentTracksTest, ConfigureTracksMovesAPhotoTracksFrameOntoItsFirstGroup)
{
    const Rectangle inset(0.1f, 0.1f, 0.8f, 0.8f);
    const auto grouped = fixture.track("(A4) 1 (B4)");
    const auto groups = grouped->clips();
    const auto firstGroup = std::dynamic_pointer_cast<Orbel::MotionFramework::NewConnectedClip>(groups.front());
    const auto secondGroup = std::dynamic_pointer_cast<Orbel::MotionFramework::NewConnectedClip>(groups.back());
    // The group frames are noted before configureTracks() runs, to show afterwards which of them
    // it left alone.
    const Rectangle secondFrame = secondGroup->frame();
    // Added straight to the movie's composited clip, without insertTrack(); allTracks() still
    // lists it. The order of these additions gives the indexes used at the end: grouped, unit,
    // empty, audio.
    model->motionModel()->compositedClip()->addClip(grouped, inset, MediaTime(0));
    const auto unitTrack = fixture.track("(C4)");
    const auto unitGroup =
        std::dynamic_pointer_cast<Orbel::MotionFramework::NewConnectedClip>(unitTrack->clips().front());
    const Rectangle unitGroupFrame = unitGroup->frame();
    model->motionModel()->compositedClip()->addClip(unitTrack, Unit, MediaTime(0));
    // A track without groups cannot keep its frame anywhere: it is only reset.
    const auto empty = PhotoTrackFixture::emptyTrack();
    model->motionModel()->compositedClip()->addClip(empty, inset, MediaTime(0));
    const TrackPtr audio = model->addAudioTrack();
    // An audio track with the same inset frame, to show that the repair touches photo tracks only.
    model->setFrameForTrack(audio, inset);

    model->configureTracks();
    const auto tracks = model->allTracks();
    EXPECT_EQ(model->frameForTrack(tracks[0]), Unit);
    // The first group ends up with exactly the frame the track had, while the track itself goes
    // back to the unit frame. The second group isn't changed.
    EXPECT_EQ(firstGroup->frame(), inset);
    EXPECT_EQ(secondGroup->frame(), secondFrame);
    EXPECT_EQ(model->frameForTrack(tracks[1]), Unit);
    // A track already at the unit frame has nothing to hand down, so its group keeps its own frame
    // and isn't overwritten with the unit one.
    EXPECT_EQ(unitGroup->frame(), unitGroupFrame);
    EXPECT_EQ(model->frameForTrack(tracks[2]), Unit);
    EXPECT_EQ(model->frameForTrack(tracks[3]), inset);
}

} // namespace
