// Typed handles on a document's tracks: the kind made for each track clip, wrappers that are fresh objects
// yet equal for one track, and which clips each kind of track holds.
#include <boost/unordered_set.hpp>

#include <boost/make_shared.hpp>

#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MasterClip.h"
#include "MotionFramework/ObjectClips/ShapeClip.h"
#include "PhotoTrackSupport.h"
#include "SettingsTestSupport.h"
#include "Support/FailedCheck.h"

using Kinemora::Testing::PhotoTrackFixture;
using Orbel::MotionFramework::NewAudioClip;
using Orbel::MotionFramework::NewClip;
using Orbel::MotionFramework::NewCompositedClip;
using Orbel::MotionFramework::NewShapeClip;

namespace {

using TrackPtr = boost::shared_ptr<DocumentTrack>;

// Builds a bare track clip outside any document. The clip type decides which wrapper
// createFromTrackClip() makes: 2 gives an audio track, 3 an object track. The layers are not
// checked against the type, which lets a test put a shape on an audio track. An empty list gives
// an empty track.
std::shared_ptr<NewCompositedClip> compositedTrack(unsigned int clipType, std::vector<std::shared_ptr<NewClip>> clips)
{
    const auto track = std::make_shared<NewCompositedClip>(PhotoTrackFixture::AspectRatio);
    track->setClipType(clipType);
    // Every layer starts at 0 and fills the frame; the tests look only at which layers a track
    // holds, not at their times.
    for (const auto& clip : clips)
        track->addClip(clip, Orbel::geometry::Rectangle(0, 0, 1, 1), Orbel::MotionFramework::MediaTime(0));
    return track;
}

class DocumentTrackTest : public Kinemora::Testing::EmptySettingsTest {
protected:
    // Members are initialized in the order they are declared, so the fixture has to stand before
    // the photo track made from it, and the sound and shape before the tracks that hold them.
    PhotoTrackFixture fixture;
    const std::shared_ptr<NewClip> photoTrackClip = fixture.track("(A4 1 B3) 1 (C4)");
    const std::shared_ptr<NewClip> sound = std::make_shared<NewAudioClip>();
    const std::shared_ptr<NewClip> shape = std::make_shared<NewShapeClip>();
    const std::shared_ptr<NewClip> audioTrackClip = compositedTrack(2, {sound});
    const std::shared_ptr<NewClip> objectTrackClip = compositedTrack(3, {shape});
};

TEST_F(DocumentTrackTest, EachTrackClipGetsTheWrapperOfItsKindAndFreshWrappersOfItsOwnKindOnly)
{
    struct Case {
        const char* name;
        std::shared_ptr<NewClip> trackClip;
        int clipType;
    };
    for (const auto& test :
         {Case{"photo", photoTrackClip, 1}, Case{"audio", audioTrackClip, 2}, Case{"object", objectTrackClip, 3}}) {
        SCOPED_TRACE(test.name);
        const TrackPtr track = DocumentTrack::createFromTrackClip(test.trackClip);
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track->clipType(), test.clipType);
        EXPECT_EQ(track->clipContainer(), test.trackClip);
        // Each flag is compared with the expected kind, so exactly one of the three may be true;
        // the casts below ask the same of the wrapper's real class.
        EXPECT_EQ(track->isPhotoTrack(), test.clipType == 1);
        EXPECT_EQ(track->isAudioTrack(), test.clipType == 2);
        EXPECT_EQ(track->isObjectTrack(), test.clipType == 3);
        EXPECT_EQ(boost::dynamic_pointer_cast<PhotoDocumentTrack>(track) != nullptr, test.clipType == 1);
        EXPECT_EQ(boost::dynamic_pointer_cast<AudioDocumentTrack>(track) != nullptr, test.clipType == 2);
        EXPECT_EQ(boost::dynamic_pointer_cast<ObjectDocumentTrack>(track) != nullptr, test.clipType == 3);

        // Asking for the track's own kind gives a new wrapper that is equal and hashes alike; any other kind
        // gives null.
        const TrackPtr kinds[] = {track->photoTrack(), track->audioTrack(), track->objectTrack()};
        // The array is in the order of the clip types, so type n is at n - 1. For the audio track
        // (2), kinds[1] must be a wrapper while kinds[0] and kinds[2] must be null.
        for (int kind = 1; kind <= 3; ++kind) {
            const TrackPtr& made = kinds[kind - 1];
            if (kind != test.clipType) {
                EXPECT_EQ(made.get(), nullptr) << "kind " << kind;
                continue;
            }
            ASSERT_NE(made.get(), nullptr);
            // Raw pointers are compared to show that this is another object. The == on the next
            // line must still be true, so it has to compare the wrapped tracks and not the
            // addresses, as boost's own operator would.
            EXPECT_NE(made.get(), track.get());
            EXPECT_TRUE(made == track);
            EXPECT_FALSE(made != track);
            // Equal wrappers must hash alike, or a hashed set would miss an entry when asked with
            // another wrapper.
            EXPECT_EQ(hash_value(made), hash_value(track));
            EXPECT_EQ(made->clipContainer(), test.trackClip);
        }
    }
}

TEST_F(DocumentTrackTest, WrappersAreEqualExactlyWhenTheyWrapOneTrackClip)
{
    const TrackPtr first = DocumentTrack::createFromTrackClip(photoTrackClip);
    const TrackPtr second = DocumentTrack::createFromTrackClip(photoTrackClip);
    const TrackPtr otherPhotoTrack = DocumentTrack::createFromTrackClip(PhotoTrackFixture().track("(A4)"));
    const TrackPtr otherAudioTrack = DocumentTrack::createFromTrackClip(compositedTrack(2, {}));
    const TrackPtr audio = DocumentTrack::createFromTrackClip(audioTrackClip);

    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(first == second);
    // Both pairs are of one kind but wrap different track clips, so the kind alone must not make
    // wrappers equal.
    EXPECT_TRUE(first != otherPhotoTrack);
    EXPECT_TRUE(audio != otherAudioTrack);
    // Different tracks of one kind share a hash, so the hash cannot tell them apart and equality
    // has to. Hashed containers allow this; a hash that differed by track clip would fail these
    // two lines.
    EXPECT_EQ(hash_value(first), hash_value(otherPhotoTrack));
    EXPECT_EQ(hash_value(audio), hash_value(otherAudioTrack));
    // The operators have to accept null pointers: two nulls are equal, and a null differs from any
    // wrapper.
    EXPECT_TRUE(TrackPtr() == TrackPtr());
    EXPECT_TRUE(first != TrackPtr());

    // A set keyed by wrappers finds an entry through any other wrapper of the same track.
    boost::unordered_set<TrackPtr> selected{first, audio};
    EXPECT_EQ(selected.size(), 2u);
    // The second wrapper equals the first, so nothing is added and the size stays 2.
    selected.insert(second);
    EXPECT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected.count(DocumentTrack::createFromTrackClip(audioTrackClip)), 1u);
    // This wrapper has the same hash as the entry for the first track, so only the equality test
    // keeps it from being found.
    EXPECT_EQ(selected.count(otherPhotoTrack), 0u);
    EXPECT_EQ(selected.count(otherAudioTrack), 0u);
}

TEST_F(DocumentTrackTest, TypedWrappersOfAudioAndObjectTracksCompareByTheirTrackClip)
{
    // Two empty tracks of one kind and frame are still two tracks.
    const auto otherAudioTrackClip = compositedTrack(2, {});
    const auto emptyAudioTrackClip = compositedTrack(2, {});
    // These pointers are of the typed classes, not TrackPtr. Comparison by track clip has to work
    // for them too, without falling back to comparing addresses.
    const auto audio = DocumentTrack::createFromTrackClip(audioTrackClip)->audioTrack();
    const auto audioAgain = DocumentTrack::createFromTrackClip(audioTrackClip)->audioTrack();
    const auto otherAudio = DocumentTrack::createFromTrackClip(otherAudioTrackClip)->audioTrack();
    const auto emptyAudio = DocumentTrack::createFromTrackClip(emptyAudioTrackClip)->audioTrack();
    ASSERT_NE(audio.get(), audioAgain.get());
    EXPECT_TRUE(audio == audioAgain);
    EXPECT_FALSE(audio != audioAgain);
    // Neither track has layers and both have the same type and aspect ratio, so comparing contents
    // would wrongly call them equal.
    EXPECT_FALSE(otherAudio == emptyAudio);
    EXPECT_TRUE(audio != otherAudio);

    const auto object = DocumentTrack::createFromTrackClip(objectTrackClip)->objectTrack();
    const auto objectAgain = DocumentTrack::createFromTrackClip(objectTrackClip)->objectTrack();
    const auto otherObject = DocumentTrack::createFromTrackClip(compositedTrack(3, {}))->objectTrack();
    ASSERT_NE(object.get(), objectAgain.get());
    EXPECT_TRUE(object == objectAgain);
    EXPECT_FALSE(object == otherObject);
    EXPECT_TRUE(object != otherObject);
}

TEST_F(DocumentTrackTest, TheMasterClipAndClipsThatHoldNoClipsAreNoTracks)
{
    const auto master = std::make_shared<Orbel::MotionFramework::NewMasterClip>(PhotoTrackFixture::AspectRatio);
    // The master holds a clip, as a track does, so being a container is not enough to be taken for
    // a track.
    master->addClip(photoTrackClip, Orbel::geometry::Rectangle(0, 0, 1, 1), Orbel::MotionFramework::MediaTime(0));
    // The first element is converted by hand because a braced list in a range-for needs one
    // element type.
    for (const auto& clip : {std::shared_ptr<NewClip>(master), shape, fixture["A"]})
        EXPECT_EQ(Kinemora::Testing::withoutLine(
                      Kinemora::Testing::failedCheckText([&] { DocumentTrack::createFromTrackClip(clip); })),
                  "Kinemora/DocumentTrack: ASSERT FAILED 0");
}

TEST_F(DocumentTrackTest, AudioAndObjectTracksHoldTheirOwnLayersOnly)
{
    // The typed handle is reached in two ways: by a cast of the wrapper that was made, here, and
    // by asking that wrapper for its kind, on the next statement.
    const auto audio =
        boost::dynamic_pointer_cast<AudioDocumentTrack>(DocumentTrack::createFromTrackClip(audioTrackClip));
    const auto objects = DocumentTrack::createFromTrackClip(objectTrackClip)->objectTrack();
    ASSERT_TRUE(audio && objects);
    EXPECT_EQ(audio->compositedClip(), audioTrackClip);
    ASSERT_EQ(audio->audioClips().size(), 1u);
    EXPECT_EQ(audio->audioClips()[0], sound);
    ASSERT_EQ(objects->objectClips().size(), 1u);
    EXPECT_EQ(objects->objectClips()[0], shape);

    EXPECT_TRUE(audio->containsClip(sound));
    EXPECT_TRUE(objects->containsClip(shape));
    // The list includes audioTrackClip, the track's own container: a track does not contain
    // itself, only its layers.
    for (const auto& other : {shape, fixture["A"], audioTrackClip, objectTrackClip, photoTrackClip})
        EXPECT_FALSE(audio->containsClip(other));
    for (const auto& other : {sound, fixture["A"], objectTrackClip, audioTrackClip})
        EXPECT_FALSE(objects->containsClip(other));

    // With no layers the list is empty and does not fail a check, and membership is false even for
    // the track's own clip.
    const auto empty = DocumentTrack::createFromTrackClip(compositedTrack(2, {}))->audioTrack();
    EXPECT_TRUE(empty->audioClips().empty());
    for (const auto& clip : {sound, shape, fixture["A"], std::shared_ptr<NewClip>(empty->compositedClip())})
        EXPECT_FALSE(empty->containsClip(clip));
}

TEST_F(DocumentTrackTest, ALayerOfAnotherClassFailsTheTrackListsCheck)
{
    const std::shared_ptr<NewClip> otherSound = std::make_shared<NewAudioClip>();
    const std::shared_ptr<NewClip> otherShape = std::make_shared<NewShapeClip>();
    // The first layer is of the right class and the second is not, so the check has to be reached
    // after a good layer. The object track below is built the same way.
    const auto audio =
        DocumentTrack::createFromTrackClip(compositedTrack(2, {std::make_shared<NewAudioClip>(), otherShape}))
            ->audioTrack();
    const auto objects =
        DocumentTrack::createFromTrackClip(compositedTrack(3, {std::make_shared<NewShapeClip>(), otherSound}))
            ->objectTrack();
    // A layer of the wrong class is not skipped: asking for the list fails a check, in
    // audioClips() and objectClips() alike.
    EXPECT_EQ(Kinemora::Testing::withoutLine(Kinemora::Testing::failedCheckText([&] { audio->audioClips(); })),
              "Kinemora/AudioDocumentTrack: ASSERT FAILED audio_clip != NULL");
    EXPECT_EQ(Kinemora::Testing::withoutLine(Kinemora::Testing::failedCheckText([&] { objects->objectClips(); })),
              "Kinemora/ObjectDocumentTrack: ASSERT FAILED object_clip != NULL");
    // Membership needs no class.
    EXPECT_TRUE(audio->containsClip(otherShape));
}

} // namespace
