// The audio clip's time model: the editing rules of setAudioTiming, the volume limits, trimming of
// files and recorded bytes, what it adds to the movie's mix, and its source queries.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "CompositedClipSupport.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Audio/PlaceholderAudioClip.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/MediaReferences.h"
#include "MotionFramework/Core/TrackRole.h"
#include "OrbelFoundation/Observer.h"
#include "OrbelFoundation/URL.h"

using namespace AudioTest;
using MotionTest::failedCheck;
using Orbel::Foundation::URL;

namespace {

// No file is expected here: a clip made from this URL without a FakeAudioMovies object in scope
// has no valid sound.
const URL ClipSongURL = URL::fromLocalFile(String(L"/media/music/song.m4a"));

// A file clip with the given times, opened through nothing.
std::shared_ptr<NewAudioClip> fileClip(float sourceDuration, float in, float out, float fadeIn = 0, float fadeOut = 0,
                                       float trimIn = 0, float trimDuration = 0)
{
    // The source length is passed in, so the time rules can be tested without any reader. The
    // volume is 1 and the file name is left to come from the URL.
    return std::make_shared<NewAudioClip>(
        std::make_shared<MediaReference>(ClipSongURL, MediaReference::MEDIA_ROLE_AUDIO), Data(), String(), String(),
        false, sourceDuration, in, out, fadeIn, fadeOut, trimIn, trimDuration, 1.0f);
}

} // namespace

TEST(AudioClip, FileClipHearsTheWholeSourceAndKeepsInTimeInside)
{
    // Must exist before the clip is built, because the constructor measures the source to set the
    // out time.
    FakeAudioMovies movies(10.0f);
    const auto clip = std::make_shared<NewAudioClip>(ClipSongURL);
    EXPECT_EQ(clip->inTime(), MEDIA_TIME_ZERO);
    EXPECT_EQ(clip->outTime(), MediaTime(10.0f));
    EXPECT_EQ(clip->duration(), MediaTime(10.0f));
    EXPECT_EQ(clip->filename(), String(L"song.m4a"));
    // No title in the file: the file name stands in.
    EXPECT_EQ(clip->name(), String(L"song.m4a"));
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_TRUE(clip->isValidAudio());
    EXPECT_EQ(clip->where(), String(L"/media/music/song.m4a"));
    EXPECT_EQ(clip->mediaReference()->mediaRole(), MediaReference::MEDIA_ROLE_AUDIO);

    // An in time past the end is brought back to 10, and the negative one below to 0. Neither is
    // refused.
    clip->setAudioTiming(NewAudioClip::AUDIO_TIMING_IN, MediaTime(12.0f));
    EXPECT_EQ(clip->inTime(), MediaTime(10.0f));
    clip->setAudioTiming(NewAudioClip::AUDIO_TIMING_IN, MediaTime(-1.0f));
    EXPECT_EQ(clip->inTime(), MEDIA_TIME_ZERO);
}

struct TimingCase {
    // 1 sets the in time, 2 the out time, 3 the end of the fade-in and 4 the start of the
    // fade-out.
    int kind;
    // A point on the source's timeline for each of the kinds. For the fades it is where they end
    // or begin, not how long they last.
    float value;
    float in, out, fadeIn, fadeOut;
};

class AudioTimingKinds : public testing::TestWithParam<TimingCase> {};

// Each case starts from in 2, out 8, fade-in 3, fade-out 2 in a 10-second source.
TEST_P(AudioTimingKinds, KeepTheValueInsideAndShortenTheFades)
{
    const TimingCase& c = GetParam();
    // Built anew for each case, so no case depends on what another left behind.
    const auto clip = fileClip(10, 2, 8, 3, 2);
    clip->setAudioTiming(c.kind, MediaTime(c.value));
    EXPECT_FLOAT_EQ(clip->inTime().seconds(), c.in);
    EXPECT_FLOAT_EQ(clip->outTime().seconds(), c.out);
    EXPECT_FLOAT_EQ(clip->fadeInTime().seconds(), c.fadeIn);
    EXPECT_FLOAT_EQ(clip->fadeOutTime().seconds(), c.fadeOut);
}

// The edge being moved keeps its own fade as far as it fits, and the other fade gets what is left.
// In at 6 leaves 8 - 6 = 2 seconds: fade-in 2, fade-out 0. Out at 3 leaves 1 second: fade-out 1,
// fade-in 0. A fade-in ending at 9 is stopped at the out time, 8 - 2 = 6, and takes the whole
// clip. A fade-out starting at 7 lasts 8 - 7 = 1.
INSTANTIATE_TEST_SUITE_P(AudioClip, AudioTimingKinds,
                         testing::Values(TimingCase{1, 6, 6, 8, 2, 0}, TimingCase{2, 3, 2, 3, 0, 1},
                                         TimingCase{3, 9, 2, 8, 6, 0}, TimingCase{4, 7, 2, 8, 3, 1},
                                         // Out time limited by the source, and not before the in time.
                                         TimingCase{2, 12, 2, 10, 3, 2}, TimingCase{2, 1, 2, 2, 0, 0},
                                         // A fade-in ending before the in time is no fade.
                                         TimingCase{3, 1, 2, 8, 0, 2},
                                         // An unknown kind changes nothing.
                                         TimingCase{7, 5, 2, 8, 3, 2}));

namespace {

// Counts the sound changes that reach the clip holding a track.
class SoundListener : public MotionTest::RecordingContainer {
public:
    // Only counts the call and doesn't pass it on to the base class.
    void audioChanged() override { ++soundChanges; }
    int soundChanges = 0;
};

} // namespace

TEST(AudioClip, TimingKindStoresAllFourTimesAsOneUndoableEdit)
{
    const auto holder = std::make_shared<SoundListener>();
    const auto track = MotionTest::trackWith(AudioTrackRole, {});
    // The track must be held before the edit, because the change travels from the clip through its
    // track to the holder.
    holder->hold(track);
    const auto clip = fileClip(10, 2, 8, 3, 2);
    track->addClip(clip, Orbel::geometry::Rectangle(), MEDIA_TIME_ZERO);
    Orbel::Foundation::Observer observer;
    observer.beginObserving(clip);
    // The group makes the stored times a single step, so the one undo below brings back the four
    // old values.
    observer.beginUndoGroup();
    clip->setAudioTiming(NewAudioClip::AUDIO_TIMING_IN, MediaTime(6.0f));
    observer.endUndoGroup();
    // One report for each time stored: in 6, out 8, fade-in 2 and fade-out 0, even though the out
    // time keeps its value.
    EXPECT_EQ(holder->soundChanges, 4);
    EXPECT_EQ(clip->inTime(), MediaTime(6.0f));
    EXPECT_EQ(clip->fadeInTime(), MediaTime(2.0f));

    observer.undo();
    EXPECT_EQ(clip->inTime(), MediaTime(2.0f));
    EXPECT_EQ(clip->outTime(), MediaTime(8.0f));
    EXPECT_EQ(clip->fadeInTime(), MediaTime(3.0f));
    EXPECT_EQ(clip->fadeOutTime(), MediaTime(2.0f));
    // Ends the observation begun above while both the clip and the observer still exist.
    observer.endObserving(clip.get());
}

TEST(AudioClip, VolumeIsLimitedToZeroToFour)
{
    const auto clip = fileClip(10, 0, 10);
    // Pairs of the given and the stored volume. The limits 0 and 4 are themselves allowed.
    const std::pair<float, float> cases[] = {{5, 4}, {-1, 0}, {2.5f, 2.5f}, {0, 0}, {4, 4}};
    for (const auto& [given, stored] : cases) {
        clip->setVolume(given);
        EXPECT_EQ(clip->volume(), stored) << given;
    }
    // Setting by key goes through the same limit, so an edit made that way can't store 7.
    clip->setValueForKey(7.0, NewAudioClip::VolumeKey);
    EXPECT_EQ(clip->volume(), 4.0f);
}

TEST(AudioClip, TrimmingAFileTwiceMovesTheTrimWindow)
{
    const auto clip = fileClip(10, 2, 8, 1, 1);
    // Returns how far the start moved, which is the old in time. A caller can use it to keep the
    // sound in place on the timeline.
    EXPECT_EQ(clip->trim(), MediaTime(2.0f));
    EXPECT_EQ(clip->trimInTime(), MediaTime(2.0f));
    EXPECT_EQ(clip->trimDuration(), MediaTime(6.0f));
    // In and out are counted from the start of the window, so after the trim they cover it whole:
    // 0 to 8 - 2 = 6.
    EXPECT_EQ(clip->inTime(), MEDIA_TIME_ZERO);
    EXPECT_EQ(clip->outTime(), MediaTime(6.0f));
    EXPECT_EQ(clip->duration(), MediaTime(6.0f));
    EXPECT_EQ(clip->fadeInTime(), MediaTime(1.0f));

    clip->setInTime(MediaTime(1.0f));
    clip->setOutTime(MediaTime(4.0f));
    EXPECT_EQ(clip->trim(), MediaTime(1.0f));
    // The second trim adds to the first: the window started at 2 and moves on by the in time 1 to
    // 3. Its length is 4 - 1 = 3.
    EXPECT_EQ(clip->trimInTime(), MediaTime(3.0f));
    EXPECT_EQ(clip->trimDuration(), MediaTime(3.0f));
    EXPECT_EQ(clip->inTime(), MEDIA_TIME_ZERO);
    EXPECT_EQ(clip->outTime(), MediaTime(3.0f));
    // The file stays as it is; trimming a file clip only moves the window over it.
    EXPECT_EQ(clip->URL(), ClipSongURL);
}

TEST(AudioClip, TrimmingRecordedBytesReplacesThemByTheCut)
{
    FakeAudioMovies movies(10.0f);
    const auto clip = std::make_shared<NewAudioClip>(String(L"Voice"), Data("raw", 3), String(L"audio/aiff"));
    // This overload takes in, out and the lengths of both fades directly, without a timing kind.
    clip->setAudioTiming(MediaTime(2.0f), MediaTime(5.0f), MEDIA_TIME_ZERO, MEDIA_TIME_ZERO);
    EXPECT_EQ(clip->trim(), MediaTime(2.0f));
    // The fake movie describes its cut as start and length, so 2 to 5 shows as 2 and 3.
    EXPECT_EQ(text(clip->audioData()), "cut 2.000000 3.000000");
    // The type must change along with the bytes, since the cut is delivered as WAV whatever the
    // recording was.
    EXPECT_EQ(clip->mimeType(), String(L"audio/wav"));
    EXPECT_EQ(clip->inTime(), MEDIA_TIME_ZERO);
    EXPECT_EQ(clip->outTime(), MediaTime(3.0f));
    // The bytes themselves were shortened. A window left in place would cut them a second time.
    EXPECT_EQ(clip->trimInTime(), MEDIA_TIME_ZERO);
    EXPECT_EQ(clip->trimDuration(), MEDIA_TIME_ZERO);
}

TEST(AudioClip, TrimmingBytesThatCannotBeOpenedLeavesTheClip)
{
    // No fake movies here, so the bytes can't be opened and the length of 10 is known only from
    // the argument.
    const auto clip = std::make_shared<NewAudioClip>(nullptr, Data("raw", 3), String(L"audio/aiff"), String(L"Voice"),
                                                     true, 10, 2, 5, 0, 0, 0, 0, 1.0f);
    // Zero says that nothing moved. The times and bytes must stay together: new times over the old
    // bytes would play the wrong part.
    EXPECT_EQ(clip->trim(), MEDIA_TIME_ZERO);
    EXPECT_EQ(text(clip->audioData()), "raw");
    EXPECT_EQ(clip->inTime(), MediaTime(2.0f));
    EXPECT_EQ(clip->outTime(), MediaTime(5.0f));
    EXPECT_EQ(clip->sourceDuration(), MediaTime(10.0f));
}

TEST(AudioClip, AddsTheHeardPartOfItsTrimWindowToTheMix)
{
    FakeAudioMovies movies(10.0f);
    // In 1, out 4, fade-in 0.5 and fade-out 1, with a trim window that starts at 3 and lasts 3
    // seconds.
    const auto clip = fileClip(10, 1, 4, 0.5f, 1, 3, 3);
    clip->setVolume(2);
    // Makes the clip open and keep a movie, so that the check below can tell it from the one given
    // to the mix.
    const auto cached = clip->rawAudioMovie();
    RecordingMix mix;
    // The mix lives on the stack, so the pointer gets a deleter that does nothing.
    const auto mixPointer = std::shared_ptr<MixedAudioMovie>(&mix, [](MixedAudioMovie*) {});
    // False means that something was added; the cases without sound below return true.
    EXPECT_FALSE(clip->addAudioToMovie(mixPointer, MediaTime(10.0f)));
    ASSERT_EQ(mix.added.size(), 1u);
    const auto& added = mix.added[0];
    // A fresh movie, never the cached one.
    EXPECT_NE(added.movie, nullptr);
    EXPECT_NE(added.movie, cached);
    // The clip's place 10 plus its in time 1: the silent head before the in time still takes up
    // room on the timeline.
    EXPECT_FLOAT_EQ(added.start, 11);
    // The in time counts from the trim window, so the source is read from 3 + 1 = 4.
    EXPECT_FLOAT_EQ(added.in, 4);
    EXPECT_FLOAT_EQ(added.length, 3);
    EXPECT_FLOAT_EQ(added.fadeIn, 0.5f);
    EXPECT_FLOAT_EQ(added.fadeOut, 1);
    EXPECT_FLOAT_EQ(added.volume, 2);

    // The length never passes the trim window.
    clip->setOutTime(MediaTime(6.0f));
    clip->addAudioToMovie(mixPointer, MEDIA_TIME_ZERO);
    ASSERT_EQ(mix.added.size(), 2u);
    // Out 6 less in 1 would give 5 seconds, but the length is limited to the window's 3.
    EXPECT_FLOAT_EQ(mix.added[1].length, 3);
}

TEST(AudioClip, WithoutSoundNothingIsAdded)
{
    RecordingMix mix;
    const auto mixPointer = std::shared_ptr<MixedAudioMovie>(&mix, [](MixedAudioMovie*) {});
    // Both a clip without a source and a missing mix are accepted and answered with true, not with
    // a failed check.
    EXPECT_TRUE(std::make_shared<NewAudioClip>()->addAudioToMovie(mixPointer, MEDIA_TIME_ZERO));
    EXPECT_TRUE(fileClip(10, 0, 10)->addAudioToMovie(nullptr, MEDIA_TIME_ZERO));
    EXPECT_TRUE(mix.added.empty());
}

TEST(AudioClip, RecordedClipHasNoURLAndNoPlace)
{
    FakeAudioMovies movies(4.0f);
    const auto clip = std::make_shared<NewAudioClip>(String(L"Narration 1"), Data("pcm", 3), String(L"audio/wav"));
    EXPECT_TRUE(clip->isRecorded());
    EXPECT_TRUE(clip->URL().isEmpty());
    EXPECT_TRUE(clip->where().isEmpty());
    // There is no file behind the clip, so code that handles the reference must expect null, and
    // the list of references below stays empty.
    EXPECT_EQ(clip->mediaReference(), nullptr);
    EXPECT_EQ(clip->outTime(), MediaTime(4.0f));
    EXPECT_EQ(clip->name(), String(L"Narration 1"));
    const auto references = std::make_shared<MediaReferences>();
    clip->buildMediaReferences(references);
    EXPECT_TRUE(references->isEmpty());
}

TEST(AudioClip, MissingFileIsInvalidAndNamedByItsFile)
{
    // Building a clip from a file that can't be opened doesn't fail. It gives a clip of length 0
    // that still knows its URL and file name.
    const auto clip = std::make_shared<NewAudioClip>(ClipSongURL);
    EXPECT_FALSE(clip->isValidAudio());
    EXPECT_EQ(clip->name(), String(L"song.m4a"));
    EXPECT_TRUE(clip->artist().isEmpty());
    EXPECT_EQ(clip->duration(), MEDIA_TIME_ZERO);
}

TEST(AudioClip, ChangingTheFileRereadsItAndKeepsTheTimes)
{
    const auto clip = fileClip(10, 2, 8);
    // The name is read before the change, so a name kept from the old file would show up in the
    // later check.
    EXPECT_EQ(clip->name(), String(L"song.m4a"));
    FakeAudioMovies movies(20.0f, String(L"Other Song"));
    const URL other = URL::fromLocalFile(String(L"/media/music/other.m4a"));
    // The first URL says which file is to be replaced. It isn't this clip's, so nothing may
    // change, even though the new file could be opened.
    clip->changeMediaFromURL(URL::fromLocalFile(String(L"/elsewhere.m4a")), other);
    EXPECT_EQ(clip->URL(), ClipSongURL);
    clip->changeMediaFromURL(ClipSongURL, other);
    EXPECT_EQ(clip->URL(), other);
    EXPECT_EQ(clip->sourceDuration(), MediaTime(20.0f));
    EXPECT_EQ(clip->name(), String(L"Other Song"));
    // In and out stay at 2 and 8 while the source grows from 10 to 20 seconds; a new file doesn't
    // reset the edit.
    EXPECT_EQ(clip->inTime(), MediaTime(2.0f));
    EXPECT_EQ(clip->outTime(), MediaTime(8.0f));
}

TEST(AudioClip, UndoingAChangedFileTakesBackItsNameAndLength)
{
    // As a document read without its file has it: the length comes from the document.
    const auto clip = fileClip(10, 2, 8);
    const URL found = URL::fromLocalFile(String(L"/media/music/found.m4a"));
    Orbel::Foundation::Observer observer;
    observer.beginObserving(clip);
    {
        // Lives only to the end of this block, so the undo that follows runs with no file that can
        // be opened.
        FakeAudioMovies movies(12.0f);
        observer.beginUndoGroup();
        clip->changeMediaFromURL(ClipSongURL, found);
        observer.endUndoGroup();
        EXPECT_EQ(clip->filename(), String(L"found.m4a"));
        EXPECT_EQ(clip->sourceDuration(), MediaTime(12.0f));
    }

    // The old file still cannot be read: its name and length come back with the undo.
    observer.undo();
    EXPECT_EQ(clip->URL(), ClipSongURL);
    EXPECT_EQ(clip->filename(), String(L"song.m4a"));
    // The 10 can't have been measured again, so the undo must restore the stored length along with
    // the URL and the file name.
    EXPECT_EQ(clip->sourceDuration(), MediaTime(10.0f));
    EXPECT_FALSE(clip->isValidAudio());
    {
        // The redo runs with movies available again, and the found file's length is back at 12.
        FakeAudioMovies movies(12.0f);
        observer.redo();
        EXPECT_EQ(clip->URL(), found);
        EXPECT_EQ(clip->filename(), String(L"found.m4a"));
        EXPECT_EQ(clip->sourceDuration(), MediaTime(12.0f));
    }
    observer.endObserving(clip.get());
}

TEST(AudioClip, StartTimeNeedsATrackAndDurationCannotBeSet)
{
    const auto clip = fileClip(10, 0, 10);
    // The start time is kept by the track, not by the clip, so reading or setting it without a
    // track is a failed check.
    EXPECT_EQ(failedCheck([&] { clip->audioClipStartTime(); }), "ASSERT FAILED audioClipContainer() != NULL");
    EXPECT_EQ(failedCheck([&] { clip->setAudioClipStartTime(MediaTime(1.0f)); }),
              "ASSERT FAILED audioClipContainer() != NULL");
    // The duration follows from the source and the trim window and has no setter that works on an
    // audio clip.
    EXPECT_EQ(failedCheck([&] { clip->setDuration(MediaTime(1.0f)); }), "ASSERT FAILED false");

    const auto track = MotionTest::trackWith(AudioTrackRole, {});
    track->addClip(clip, Orbel::geometry::Rectangle(), MediaTime(3.0f));
    EXPECT_EQ(clip->audioClipContainer(), track);
    EXPECT_EQ(clip->audioClipStartTime(), MediaTime(3.0f));
    // The start 3 plus the clip's duration of 10.
    EXPECT_EQ(clip->audioClipEndTime(), MediaTime(13.0f));
    clip->setAudioClipStartTime(MediaTime(5.0f));
    // Read back from the track to show that setting the time on the clip moved it there.
    EXPECT_EQ(track->startTimeForClip(clip), MediaTime(5.0f));
}

TEST(PlaceholderAudioClip, HasNoSoundAndItsOwnLength)
{
    const auto clip = std::make_shared<NewPlaceholderAudioClip>(MediaTime(6.0f));
    EXPECT_FALSE(clip->isValidAudio());
    EXPECT_EQ(clip->outTime(), MediaTime(6.0f));
    clip->setAudioTiming(NewAudioClip::AUDIO_TIMING_OUT, MediaTime(9.0f));
    // A placeholder ignores timing edits: the out time stays at its own length of 6, not 9.
    EXPECT_EQ(clip->outTime(), MediaTime(6.0f));
    clip->setName(String(L"Take 2"));
    EXPECT_EQ(clip->name(), String(L"Take 2"));
    EXPECT_TRUE(clip->where().isEmpty());
    EXPECT_EQ(clip->sampleRate(), 0);

    const auto copy = std::dynamic_pointer_cast<NewPlaceholderAudioClip>(clip->copy(true));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), String(L"Take 2"));
    // A copy keeps the name but not the length, even with copy(true), so it starts at 0 and needs
    // its length from elsewhere.
    EXPECT_EQ(copy->duration(), MEDIA_TIME_ZERO);
    EXPECT_EQ(copy->outTime(), MEDIA_TIME_ZERO);

    // Read back, it is a plain audio clip without sound.
    const auto read = NewClip::unarchiveClip(MotionTest::archivedElement(clip));
    // The placeholder class isn't kept in the archive. The out time of 6 survives, so the clip
    // that is read back still knows how long it was.
    EXPECT_EQ(std::dynamic_pointer_cast<NewPlaceholderAudioClip>(read), nullptr);
    const auto audio = std::dynamic_pointer_cast<NewAudioClip>(read);
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->outTime(), MediaTime(6.0f));
    EXPECT_FALSE(audio->isValidAudio());
}
