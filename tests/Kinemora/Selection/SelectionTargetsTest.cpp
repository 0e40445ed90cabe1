// The tracks new material goes into, the selection's time span, and the comparisons of pictures and
// object-clip sets that paste, join and the inspectors use.
#include <gtest/gtest.h>

#include "Kinemora/PhotoTrack/CompatibleImageSources.h"
#include "Kinemora/Selection/ImageSourceComparison.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/ObjectDocumentTrack.h"
#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Core/Marker.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Effects/Transition.h"
#include "MotionFramework/ObjectClips/GraphicClip.h"
#include "MotionFramework/ObjectClips/ObjectClipSets.h"
#include "MotionFramework/ObjectClips/TitleClip.h"
#include "MotionFramework/PhotoClips/BlankImageSource.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/URL.h"
#include "SelectionSupport.h"

using Orbel::Graphics::Color;
using Orbel::MotionFramework::BlankImageSource;
using Orbel::MotionFramework::GraphicClip;
using Orbel::MotionFramework::MediaReference;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewAudioClip;
using Orbel::MotionFramework::NewObjectClip;
using Orbel::MotionFramework::NewTitleClip;

namespace {

using Track = boost::shared_ptr<DocumentTrack>;

// These tests ask the selection which track new material should go into and which time span the
// selected items cover, and check the comparisons of pictures and object-clip sets. Asking for a
// track can itself add one to the document, so the helpers list the tracks before the call and
// turn the answer into an index. Several tests build on the tracks that earlier calls in the same
// test added, so the order of their steps matters. Track counts are checked along the way to catch
// an unwanted addition.
class SelectionTargetsTest : public Kinemora::Testing::SelectionTest {
protected:
    // An object clip on the track from start to start + duration.
    std::shared_ptr<NewObjectClip> putObjectClip(const boost::shared_ptr<ObjectDocumentTrack>& track, float start,
                                                 float duration)
    {
        std::shared_ptr<NewObjectClip> clip = std::make_shared<NewTitleClip>();
        clip->setDuration(MediaTime(duration));
        track->compositedClip()->addClip(clip, Unit(0, 0, 1, 1), MediaTime(start));
        return clip;
    }

    // Which track the target call answers, as its position in the tracks of its kind (allTracks); -1 for
    // a new one.
    template <typename Target, typename AllTracks>
    static int chosenTrack(Target target, AllTracks allTracks)
    {
        const auto before = allTracks();
        const Track chosen = target();
        for (std::size_t index = 0; index < before.size(); ++index)
            if (chosen == Track(before[index]))
                return static_cast<int>(index);
        return allTracks().size() == before.size() + 1 ? -1 : -2;
    }

    // Not a mere query: when no track fits, the call adds one, and later calls in the same test
    // will find it.
    int objectTrackFor(float start, float duration)
    {
        return chosenTrack([&] { return selection->targetObjectTrackForTime(start, duration); },
                           [this] { return model->allObjectTracks(); });
    }

    int audioTrackFor(float start, float duration)
    {
        return chosenTrack([&] { return selection->targetAudioTrackForTime(start, duration); },
                           [this] { return model->allAudioTracks(); });
    }

    // A sound lasting duration on the track from start.
    void putAudioClip(const boost::shared_ptr<AudioDocumentTrack>& track, float start, float duration)
    {
        const auto clip = std::make_shared<NewAudioClip>(
            std::make_shared<MediaReference>(
                Orbel::Foundation::URL::fromLocalFile(Orbel::Foundation::String(L"/nowhere/song.wav")),
                MediaReference::MEDIA_ROLE_AUDIO),
            Orbel::Foundation::Data(), Orbel::Foundation::String(), Orbel::Foundation::String(), false,
            MediaTime(duration), MediaTime(0), MediaTime(duration), MediaTime(0), MediaTime(0), MediaTime(0),
            MediaTime(duration), 1);
        // A sound covers no area of the picture, so its rectangle is empty, unlike the full one
        // given to object clips.
        track->compositedClip()->addClip(clip, Unit(0, 0, 0, 0), MediaTime(start));
    }
};

TEST_F(SelectionTargetsTest, NewObjectAndAudioClipsMayTouchButNotOverlapTheClipsOfATrack)
{
    putObjectClip(model->addObjectTrack(), 0, 5);
    model->addObjectTrack();
    putAudioClip(model->addAudioTrack(), 0, 5);
    model->addAudioTrack();
    struct Case {
        float start, duration;
        int track;
    };
    // The first track of each kind holds a clip from 0 to 5 s, the second nothing.
    const Case cases[] = {
        {5, 3, 0}, // starts where the clip ends
        {-3, 3, 0}, // ends where the clip starts
        {5, 0, 0}, // an instant at the clip's end
        {4.5f, 1, 1}, // overlaps the end
        {4.999f, 1, 1}, // overlaps by a millisecond
        {-1, 1.0001f, 1}, // overlaps the start by a tenth of a millisecond
        {2, 0, 1}, // an instant inside
        {-1, 10, 1}, // covers the clip
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " lasting " << c.duration);
        // Object and audio tracks must follow the same rule, so one table serves both.
        EXPECT_EQ(objectTrackFor(c.start, c.duration), c.track);
        EXPECT_EQ(audioTrackFor(c.start, c.duration), c.track);
    }
    // The second track was free for every span, so none of the calls had a reason to add another.
    EXPECT_EQ(model->allObjectTracks().size(), 2u);
    EXPECT_EQ(model->allAudioTracks().size(), 2u);
}

TEST_F(SelectionTargetsTest, ATrackIsAddedWhenEveryTrackIsTakenAndASelectedTrackWinsWhateverItHolds)
{
    const auto first = model->addObjectTrack();
    const auto second = model->addObjectTrack();
    putObjectClip(first, 0, 5);
    putObjectClip(second, 0, 5);
    // Both tracks hold 0 to 5 s, so 2 to 3 s fits neither and a third track is added. It stays
    // empty, which the last step of this test relies on.
    EXPECT_EQ(objectTrackFor(2, 1), -1);
    EXPECT_EQ(model->allObjectTracks().size(), 3u);

    // A selected object track answers though it is taken; selected tracks of other kinds do not count.
    const Track photo = addPhotoTrack("(A4)");
    selection->setSelectedTracks({photo, second});
    // The second track is taken at 2 to 3 s and the third is free, yet the selected one answers.
    // The photo track beside it in the selection is passed over.
    EXPECT_EQ(objectTrackFor(2, 1), 1);
    selection->setSelectedTracks({photo});
    // With only a photo track selected, the search by time applies again: tracks 0 and 1 are
    // taken, and track 2, added above, is free.
    EXPECT_EQ(objectTrackFor(2, 1), 2);
    EXPECT_EQ(model->allObjectTracks().size(), 3u);
}

TEST_F(SelectionTargetsTest, AClipThatEndsBeforeItStartsTakesNoTime)
{
    const auto track = model->addObjectTrack();
    // Starting at 3 s and lasting -2 s, the clip would end at 1 s. Even a span from 0 to 10 s,
    // which surrounds both times, still finds the track free.
    putObjectClip(track, 3, -2);
    EXPECT_EQ(objectTrackFor(0, 10), 0);
}

TEST_F(SelectionTargetsTest, AnAudioTrackAddedForTheTimeIsUndoneWithTheCallersGroup)
{
    model->beginObserving();
    // The caller opens the undo group, and the track added inside the call must become part of it
    // and not form a step of its own.
    model->beginUndoGroup();
    const auto added = selection->targetAudioTrackForTime(0, 5);
    model->endUndoGroup();
    ASSERT_NE(added, nullptr);
    ASSERT_EQ(model->allAudioTracks().size(), 1u);
    EXPECT_EQ(Track(added), Track(model->allAudioTracks().front()));
    // Now there is one, free at any time: nothing more is added.
    EXPECT_EQ(Track(selection->targetAudioTrackForTime(2, 1)), Track(added));
    EXPECT_EQ(Track(selection->targetAudioTrack()), Track(added));

    model->undo();
    EXPECT_TRUE(model->allAudioTracks().empty());
    // Nothing is left to undo, so adding the track was covered entirely by the caller's one group.
    EXPECT_FALSE(model->canUndo());
    model->endObserving();
}

TEST_F(SelectionTargetsTest, PhotosGoToASelectedPhotoTrackElseTheFirstElseANewOne)
{
    // The document has no photo track yet, so this call adds one; the next call must find that one
    // instead of adding a second.
    const auto added = selection->targetPhotoTrack();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(model->allPhotoTracks().size(), 1u);
    EXPECT_EQ(Track(selection->targetPhotoTrack()), Track(added));
    EXPECT_EQ(model->allPhotoTracks().size(), 1u);

    const Track upper = addPhotoTrack("(A4)");
    const Track audio = model->addAudioTrack();
    // The audio track comes first in the selection and must be skipped, not end the search.
    selection->setSelectedTracks({audio, upper});
    EXPECT_EQ(Track(selection->targetPhotoTrack()), upper);
    selection->setSelectedTracks({audio});
    // An audio track cannot take photos, so the choice falls back to the first photo track, which
    // is the one added at the start and not the upper one.
    EXPECT_EQ(Track(selection->targetPhotoTrack()), Track(added));
    EXPECT_EQ(model->allPhotoTracks().size(), 2u);
}

TEST_F(SelectionTargetsTest, ASelectedLayoutGivesItsTrackOrNothingOnceTheTrackHandleIsGone)
{
    auto track = addPhotoTrack("(A4) 1 (B4)");
    selection->setSingleSelectedPhotoLayout(track->layoutAtIndex(1));
    EXPECT_EQ(Track(selection->targetPhotoTrack()), Track(track));
    // Only the test's handle is given up; the document still has its photo track. The selected
    // layout does not keep the handle alive, so its track can no longer be found.
    track.reset();
    // The answer is null here: the call neither falls back to the first photo track nor adds one.
    // Callers must therefore be ready for null.
    EXPECT_EQ(selection->targetPhotoTrack(), nullptr);
    EXPECT_EQ(model->allPhotoTracks().size(), 1u);
}

TEST_F(SelectionTargetsTest, TheSelectedTimeSpansOfTheKinds)
{
    const auto track = addPhotoTrack("(A4) 1 (B7) 1 (C4)");
    // Both start at -1, a value no check below expects, so a result that was never written would
    // show up.
    float minimum = -1, maximum = -1;
    const float total = model->motionModel()->totalDuration();

    selection->getSelectedTimeMinimum(minimum, maximum);
    // Without a selection the minimum is the total duration and the maximum 0. The minimum then
    // lies above the maximum, which is how a caller can recognise an empty span.
    EXPECT_EQ(minimum, total);
    EXPECT_EQ(maximum, 0);

    // Each transition spans its duration around the end of the clip before it (4 s and 10 s).
    const auto transitions = track->transitions();
    selection->setSelectedTransitions({transitions.begin(), transitions.end()});
    selection->getSelectedTimeMinimum(minimum, maximum);
    // Each transition lasts 1 s, half before and half after its centre: 3.5 to 4.5 s and 9.5 to
    // 10.5 s. The result runs from the earliest start to the latest end.
    EXPECT_FLOAT_EQ(minimum, 3.5f);
    EXPECT_FLOAT_EQ(maximum, 10.5f);

    // A key frame counts with its whole motion path.
    const auto b = std::dynamic_pointer_cast<Orbel::MotionFramework::NewMotionPath>(track->sequenceClipAtIndex(1));
    selection->setSingleSelectedKeyFrame(b->keyFrames().back());
    selection->getSelectedTimeMinimum(minimum, maximum);
    // B begins 1 s before A ends, at 4 - 1 = 3 s, and lasts 7 s up to 10 s. Selecting its last key
    // frame gives this whole range, not just the time of that key frame.
    EXPECT_FLOAT_EQ(minimum, 3);
    EXPECT_FLOAT_EQ(maximum, 10);

    // Object clips from 4 to 6 s and 9 to 12 s.
    const auto objects = model->addObjectTrack();
    const auto early = putObjectClip(objects, 4, 2);
    const auto late = putObjectClip(objects, 9, 3);
    selection->setSingleSelectedObjectClip(early);
    selection->toggleSelectionOfObjectClip(late);
    selection->getSelectedTimeMinimum(minimum, maximum);
    // The span reaches across the gap from 6 to 9 s: it is one range around all selected clips,
    // not a sum of their durations.
    EXPECT_FLOAT_EQ(minimum, 4);
    EXPECT_FLOAT_EQ(maximum, 12);

    // Markers count for nothing.
    selection->setSingleSelectedMarker(std::make_shared<Orbel::MotionFramework::NewMarker>(MediaTime(0)));
    selection->getSelectedTimeMinimum(minimum, maximum);
    // The same answer as for an empty selection. The total is asked for again because object clips
    // have been added since it was first read.
    EXPECT_EQ(minimum, model->motionModel()->totalDuration());
    EXPECT_EQ(maximum, 0);
}

TEST_F(SelectionTargetsTest, PicturesAreTheSameByObjectColourOrFile)
{
    const auto a = photoWithKeyFrames("same", 1);
    const auto b = photoWithKeyFrames("same", 1);
    const auto other = photoWithKeyFrames("other", 1);
    const auto grey = std::make_shared<BlankImageSource>(Color(0.5f, 0.5f, 0.5f, 1), 1.5f);
    const auto greyToo = std::make_shared<BlankImageSource>(Color(0.5f, 0.5f, 0.5f, 1), 1.0f);
    const auto red = std::make_shared<BlankImageSource>(Color(1, 0, 0, 1), 1.5f);
    // Makes sure that the first comparison below cannot succeed just because both photos share one
    // source object; it has to go by the file.
    ASSERT_NE(a->imageSource(), b->imageSource());

    EXPECT_TRUE(AreImageSourcesEqual(a->imageSource(), b->imageSource()));
    // The two greys differ in their second argument, 1.5 and 1.0, and still count as equal, so the
    // colour alone decides.
    EXPECT_TRUE(AreImageSourcesEqual(grey, greyToo));
    EXPECT_FALSE(AreImageSourcesEqual(grey, red));
    EXPECT_FALSE(AreImageSourcesEqual(grey, a->imageSource()));
    EXPECT_FALSE(AreImageSourcesEqual(a->imageSource(), other->imageSource()));
    // A missing source equals no picture, and the comparison takes null without failing. The clip
    // comparison below does so on either side.
    EXPECT_FALSE(AreImageSourcesEqual(nullptr, a->imageSource()));

    using Orbel::MotionFramework::HasCompatibleImageSources;
    EXPECT_TRUE(HasCompatibleImageSources(a, b));
    EXPECT_FALSE(HasCompatibleImageSources(a, other));
    EXPECT_FALSE(HasCompatibleImageSources(a, nullptr));
    EXPECT_FALSE(HasCompatibleImageSources(nullptr, a));
}

TEST_F(SelectionTargetsTest, ObjectClipSetsOfOneType)
{
    using Orbel::MotionFramework::clipSetContainsOnlyClipsOfType;
    const std::shared_ptr<NewObjectClip> title = std::make_shared<NewTitleClip>();
    const std::shared_ptr<NewObjectClip> graphic = std::make_shared<GraphicClip>();
    // An empty set answers false, although it holds no clip of another type. Callers can thus take
    // true to mean that there is at least one clip of the type.
    EXPECT_FALSE(clipSetContainsOnlyClipsOfType<NewTitleClip>(Selection::ObjectClipSet{}));
    EXPECT_TRUE(clipSetContainsOnlyClipsOfType<NewTitleClip>(Selection::ObjectClipSet{title}));
    // One clip of another type is enough to turn the answer to false.
    EXPECT_FALSE(clipSetContainsOnlyClipsOfType<NewTitleClip>(Selection::ObjectClipSet{title, graphic}));
    EXPECT_TRUE(clipSetContainsOnlyClipsOfType<GraphicClip>(Selection::ObjectClipSet{graphic}));
}

} // namespace
