// Trimming and splitting the audio clips of an audio track: the replacing copies, their places in the
// track, the split window, and undo of a split through the document's observer.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "CompositedClipSupport.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Core/TrackRole.h"
#include "OrbelFoundation/Observer.h"
#include "OrbelFoundation/URL.h"
#include "Support/UndoByArchive.h"

using namespace AudioTest;
using MotionTest::archivedElement;
using Orbel::geometry::Rectangle;

namespace {

// A file clip opened through nothing: source 20 s.
std::shared_ptr<NewAudioClip> audioClip(float in, float out, float fadeIn, float fadeOut)
{
    const auto url = Orbel::Foundation::URL::fromLocalFile(String(L"/media/music/song.m4a"));
    return std::make_shared<NewAudioClip>(std::make_shared<MediaReference>(url, MediaReference::MEDIA_ROLE_AUDIO),
                                          Data(), String(), String(), false, 20, in, out, fadeIn, fadeOut, 0, 0, 1.0f);
}

class AudioTrackEditing : public testing::Test {
protected:
    void SetUp() override
    {
        track->addClip(below, Rectangle(), MediaTime(0.0f));
        track->addClip(clip, Rectangle(), MediaTime(5.0f));
        track->addClip(above, Rectangle(), MediaTime(1.0f));
    }

    std::shared_ptr<NewAudioClip> topClip() const
    {
        return std::dynamic_pointer_cast<NewAudioClip>(track->clipAtIndex(track->clipCount() - 1));
    }

    // The movie times of the heard part.
    static std::pair<float, float> heard(const std::shared_ptr<NewAudioClip>& audio)
    {
        const float start = audio->audioClipStartTime().seconds();
        return {start + audio->inTime().seconds(), start + audio->outTime().seconds()};
    }

    std::shared_ptr<NewCompositedClip> track = MotionTest::trackWith(AudioTrackRole, {});
    std::shared_ptr<NewAudioClip> below = audioClip(0, 4, 0, 0);
    // Heard from 7 to 13 of the track, fades 1 and 2.
    std::shared_ptr<NewAudioClip> clip = audioClip(2, 8, 1, 2);
    std::shared_ptr<NewAudioClip> above = audioClip(0, 3, 0, 0);
};

} // namespace

TEST_F(AudioTrackEditing, TrimReplacesTheClipByACopyOnTopThatSoundsAtTheSameTimes)
{
    const auto before = heard(clip);
    track->trimAudioClip(clip);
    EXPECT_EQ(track->clipCount(), 3u);
    EXPECT_EQ(track->indexOfClip(clip), NOT_FOUND);
    EXPECT_EQ(clip->clipContainer(), nullptr);
    const auto trimmed = topClip();
    ASSERT_NE(trimmed, nullptr);
    EXPECT_NE(trimmed->uuid(), clip->uuid());
    EXPECT_EQ(track->clipAtIndex(0), below);
    EXPECT_EQ(track->clipAtIndex(1), above);
    // Start s + d with d the dropped in time.
    EXPECT_EQ(trimmed->audioClipStartTime(), MediaTime(7.0f));
    EXPECT_EQ(trimmed->inTime(), MEDIA_TIME_ZERO);
    EXPECT_EQ(trimmed->outTime(), MediaTime(6.0f));
    EXPECT_EQ(trimmed->trimInTime(), MediaTime(2.0f));
    EXPECT_EQ(trimmed->fadeInTime(), MediaTime(1.0f));
    EXPECT_EQ(trimmed->fadeOutTime(), MediaTime(2.0f));
    EXPECT_EQ(heard(trimmed), before);
}

struct SplitCase {
    float time;
    bool splits;
};

class AudioSplitWindow : public testing::TestWithParam<SplitCase> {};

// A clip at 5 heard from 7 to 13 with fades 1 and 2 splits strictly between 8.1 and 10.9.
TEST_P(AudioSplitWindow, SplitsOnlyInsideTheFadesWithTheirMargins)
{
    const auto track = MotionTest::trackWith(AudioTrackRole, {});
    const auto clip = audioClip(2, 8, 1, 2);
    track->addClip(clip, Rectangle(), MediaTime(5.0f));
    track->splitAudioClip(clip, MediaTime(GetParam().time));
    EXPECT_EQ(track->clipCount(), GetParam().splits ? 2u : 1u);
    EXPECT_EQ(track->indexOfClip(clip) != NOT_FOUND, !GetParam().splits);
}

INSTANTIATE_TEST_SUITE_P(AudioTrack, AudioSplitWindow,
                         testing::Values(SplitCase{7.5f, false}, SplitCase{8.0f, false}, SplitCase{8.1f, false},
                                         SplitCase{8.15f, true}, SplitCase{10.0f, true}, SplitCase{10.85f, true},
                                         SplitCase{10.9f, false}, SplitCase{11.0f, false}, SplitCase{14.0f, false}));

TEST_F(AudioTrackEditing, SplitGivesTwoTrimmedHalvesThatSoundAsBefore)
{
    track->splitAudioClip(clip, MediaTime(10.0f));
    ASSERT_EQ(track->clipCount(), 4u);
    EXPECT_EQ(track->indexOfClip(clip), NOT_FOUND);
    const auto second = std::dynamic_pointer_cast<NewAudioClip>(track->clipAtIndex(2));
    const auto first = std::dynamic_pointer_cast<NewAudioClip>(track->clipAtIndex(3));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    // The first half: heard from 7 to the split, its fade-in kept, no fade-out.
    EXPECT_EQ(first->audioClipStartTime(), MediaTime(7.0f));
    EXPECT_EQ(first->inTime(), MEDIA_TIME_ZERO);
    EXPECT_EQ(first->outTime(), MediaTime(3.0f));
    EXPECT_EQ(first->trimInTime(), MediaTime(2.0f));
    EXPECT_EQ(first->trimDuration(), MediaTime(3.0f));
    EXPECT_EQ(first->fadeInTime(), MediaTime(1.0f));
    EXPECT_EQ(first->fadeOutTime(), MEDIA_TIME_ZERO);

    // The second half: heard from the split to 13, no fade-in, its fade-out kept.
    EXPECT_EQ(second->audioClipStartTime(), MediaTime(10.0f));
    EXPECT_EQ(second->inTime(), MEDIA_TIME_ZERO);
    EXPECT_EQ(second->outTime(), MediaTime(3.0f));
    EXPECT_EQ(second->trimInTime(), MediaTime(5.0f));
    EXPECT_EQ(second->trimDuration(), MediaTime(3.0f));
    EXPECT_EQ(second->fadeInTime(), MEDIA_TIME_ZERO);
    EXPECT_EQ(second->fadeOutTime(), MediaTime(2.0f));
}

TEST_F(AudioTrackEditing, SplitUndoesAndRedoesAsOneEdit)
{
    const auto bytes = [this] {
        QByteArray written;
        archivedElement(track, &written);
        return written;
    };
    Orbel::Foundation::Observer observer;
    observer.beginObserving(track);
    Kinemora::Testing::checkUndoRedoByArchive(observer, bytes, [&] { track->splitAudioClip(clip, MediaTime(10.0f)); });
    // Undone: the clip is whole again, in its place.
    EXPECT_EQ(track->clipAtIndex(1), clip);
    EXPECT_EQ(clip->outTime(), MediaTime(8.0f));
    EXPECT_EQ(clip->fadeOutTime(), MediaTime(2.0f));
    observer.endObserving(track.get());
}
