// The Audio menu's edits on a shown window: Trim Audio cuts the selected clips down to what is heard,
// Split Audio cuts them at the play head only while the preview shows and only where the head lies well
// inside what is heard, and Fit Photos to Audio moves the end of every photo track by what the last sound
// ends past the longest track. Each edit is one undo step, and an edit that changes nothing leaves none.
// The trimmed clips, or the pieces after the play head, are selected afterwards.
#include "Kinemora/Document/DocumentModel.h"
#include "Kinemora/Selection/Selection.h"
#include "Kinemora/Tracks/AudioDocumentTrack.h"
#include "Kinemora/Tracks/PhotoDocumentTrack.h"
#include "Kinemora/Window/DocumentWindow.h"

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Composition/CompositedClip.h"
#include "MotionFramework/Core/MediaReference.h"
#include "MotionFramework/Playback/Player.h"
#include "OrbelFoundation/URL.h"

#include "PlaybackWindowSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Kinemora::Testing::documentText;
using Orbel::geometry::Rectangle;
using Orbel::MotionFramework::MediaReference;
using Orbel::MotionFramework::MediaTime;
using Orbel::MotionFramework::NewAudioClip;

struct Sound {
    float start;
    float in;
    float out;
    float fadeIn = 0;
    float fadeOut = 0;
    float source = 60;
};

class AudioEditCommands : public Kinemora::Testing::PlaybackWindowTest {
protected:
    // A clip of a song file that is never opened, on a new audio track.
    std::shared_ptr<NewAudioClip> addSound(const Sound& sound)
    {
        const auto url = Orbel::Foundation::URL::fromLocalFile(L"/nowhere/song.m4a");
        const auto clip = std::make_shared<NewAudioClip>(
            std::make_shared<MediaReference>(url, MediaReference::MEDIA_ROLE_AUDIO), Orbel::Foundation::Data(),
            Orbel::Foundation::String(), Orbel::Foundation::String(), false, MediaTime(sound.source),
            MediaTime(sound.in), MediaTime(sound.out), MediaTime(sound.fadeIn), MediaTime(sound.fadeOut),
            MediaTime(0.0f), MediaTime(0.0f), 1.0f);
        model->addAudioTrack()->compositedClip()->addClip(clip, Rectangle(0, 0, 0, 0), MediaTime(0.0f));
        clip->setAudioClipStartTime(MediaTime(sound.start));
        return clip;
    }

    void select(const std::vector<std::shared_ptr<NewAudioClip>>& clips)
    {
        shown().removeAllSelections();
        for (const auto& clip : clips)
            shown().toggleSelectionOfAudioClip(clip);
    }

    // The clips of the n-th audio track, each as (start on the track, in, out, fade-in, fade-out).
    std::vector<std::vector<float>> clipsOfTrack(std::size_t n) const
    {
        const auto sounds = model->allAudioTracks().at(n);
        std::vector<std::vector<float>> clips;
        for (const auto& clip : sounds->audioClips())
            clips.push_back({sounds->compositedClip()->startTimeForClip(clip).seconds(), clip->inTime().seconds(),
                             clip->outTime().seconds(), clip->fadeInTime().seconds(), clip->fadeOutTime().seconds()});
        return clips;
    }
};

TEST_F(AudioEditCommands, TrimKeepsWhatIsHeardAtTheSameMovieTimeInOneUndoStep)
{
    const auto later = addSound({5, 2, 10});
    const auto earlier = addSound({1, 0.5f, 3});
    model->removeAllUndoItems();
    const QByteArray before = documentText(model);

    select({later, earlier});
    window->trimAudio();
    EXPECT_EQ(clipsOfTrack(0), (std::vector<std::vector<float>>{{7, 0, 8, 0, 0}}));
    EXPECT_EQ(clipsOfTrack(1), (std::vector<std::vector<float>>{{1.5f, 0, 2.5f, 0, 0}}));

    window->undo();
    EXPECT_EQ(documentText(model), before);
    EXPECT_FALSE(model->canUndo());
}

TEST_F(AudioEditCommands, TrimWithNoClipSelectedChangesNothingAndLeavesNoUndoStep)
{
    addSound({5, 2, 10});
    model->removeAllUndoItems();
    const QByteArray before = documentText(model);
    shown().removeAllSelections();
    window->trimAudio();
    EXPECT_EQ(documentText(model), before);
    EXPECT_FALSE(model->canUndo());
}

TEST_F(AudioEditCommands, TrimOfAClipWhoseWholeSoundIsHeardChangesNothingAndLeavesNoUndoStep)
{
    const auto whole = addSound({5, 0, 60});
    const auto cut = addSound({1, 2, 10});
    select({cut});
    window->trimAudio();
    const auto trimmed = shown().singleSelectedAudioClip();
    ASSERT_NE(trimmed, nullptr);
    for (const auto& clip : {whole, trimmed}) {
        select({clip});
        model->removeAllUndoItems();
        const QByteArray before = documentText(model);
        window->trimAudio();
        EXPECT_EQ(documentText(model), before);
        EXPECT_TRUE(shown().selectionContainsAudioClip(clip));
        EXPECT_FALSE(model->canUndo());
    }
}

TEST_F(AudioEditCommands, SplitCutsOnlyWhereThePlayHeadLiesWellInsideWhatIsHeard)
{
    // Heard from 7 s to 15 s of the movie.
    struct Case {
        float playTime;
        bool splits;
    };
    const std::vector<Case> cases = {
        {7.05f, false}, {7.15f, true}, {10, true}, {14.85f, true}, {14.95f, false}, {3, false}, {20, false},
    };
    const auto clip = addSound({5, 2, 10});
    model->removeAllUndoItems();
    const QByteArray before = documentText(model);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.playTime);
        select({clip});
        ASSERT_TRUE(window->isPreviewSelected());
        window->setPlayTime(row.playTime);
        window->splitAudio();
        EXPECT_EQ(clipsOfTrack(0).size(), row.splits ? 2u : 1u);
        window->undo();
        EXPECT_EQ(documentText(model), before);
    }
}

TEST_F(AudioEditCommands, SplitHalvesMeetAtThePlayHeadWithoutFadesThere)
{
    const auto clip = addSound({5, 2, 10, 1, 2});
    model->removeAllUndoItems();
    select({clip});
    window->setPlayTime(10);
    window->splitAudio();
    // The first half heard from 7 s to 10 s keeps its fade-in, the second from 10 s to 15 s its fade-out.
    auto halves = clipsOfTrack(0);
    std::sort(halves.begin(), halves.end());
    EXPECT_EQ(halves, (std::vector<std::vector<float>>{{7, 0, 3, 1, 0}, {10, 0, 5, 0, 2}}));
}

TEST_F(AudioEditCommands, SplitStopsPlaybackAndCutsAtTheTimeItStoppedAt)
{
    const auto clip = addSound({0, 0, 20});
    select({clip});
    window->setPlayTime(4);
    window->playPreviewPressed();
    ASSERT_TRUE(window->isPlaying());
    window->splitAudio();
    EXPECT_FALSE(window->isPlaying());
    auto halves = clipsOfTrack(0);
    std::sort(halves.begin(), halves.end());
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_NEAR(halves[1][0], window->playTime(), 0.001f);
}

TEST_F(AudioEditCommands, SplitOfSeveralClipsCutsThoseThePlayHeadCrossesInOneUndoStep)
{
    const auto before_head = addSound({0, 0, 8});
    const auto across = addSound({5, 0, 10});
    const auto starting = addSound({9, 0, 11});
    model->removeAllUndoItems();
    const QByteArray before = documentText(model);
    select({before_head, across, starting});
    window->setPlayTime(10);
    window->splitAudio();
    EXPECT_EQ(clipsOfTrack(0).size(), 1u);
    EXPECT_EQ(clipsOfTrack(1).size(), 2u);
    EXPECT_EQ(clipsOfTrack(2).size(), 2u);
    window->undo();
    EXPECT_EQ(documentText(model), before);
    EXPECT_FALSE(model->canUndo());
}

TEST_F(AudioEditCommands, SplitWhileThePhotoEditorShowsChangesNothingAndLeavesNoUndoStep)
{
    const auto clip = addSound({0, 0, 20});
    model->removeAllUndoItems();
    select({clip});
    window->setPlayTime(10);
    window->setViewTab(1);
    ASSERT_FALSE(window->isPreviewSelected());
    const QByteArray before = documentText(model);
    const auto selected = shown().selectionDescription();
    window->splitAudio();
    EXPECT_EQ(documentText(model), before);
    EXPECT_EQ(shown().selectionDescription(), selected);
    EXPECT_FALSE(model->canUndo());
}

TEST_F(AudioEditCommands, TrimAndSplitSelectTheTrimmedClipsOrThePiecesAfterThePlayHead)
{
    const auto first = addSound({0, 1, 8});
    const auto second = addSound({5, 0, 10});
    const auto third = addSound({11, 0, 4});
    model->removeAllUndoItems();
    const auto selectedOnTrack = [this](std::size_t n) {
        const auto sounds = model->allAudioTracks().at(n);
        std::vector<float> starts;
        for (const auto& clip : sounds->audioClips())
            if (shown().selectionContainsAudioClip(clip))
                starts.push_back(sounds->compositedClip()->startTimeForClip(clip).seconds());
        return starts;
    };

    select({first, second});
    const auto before = shown().selectionDescription();
    window->trimAudio();
    EXPECT_EQ(shown().selectedAudioClips().size(), 2u);
    EXPECT_EQ(selectedOnTrack(0), std::vector<float>{1});
    EXPECT_EQ(selectedOnTrack(1), std::vector<float>{5});
    window->undo();
    EXPECT_EQ(shown().selectionDescription(), before);
    EXPECT_TRUE(shown().selectionContainsAudioClip(first));

    // The play head crosses the second clip only: its piece after the head and the third clip stay selected.
    select({second, third});
    window->setPlayTime(9);
    window->splitAudio();
    EXPECT_EQ(clipsOfTrack(1).size(), 2u);
    EXPECT_EQ(shown().selectedAudioClips().size(), 2u);
    EXPECT_EQ(selectedOnTrack(1), std::vector<float>{9});
    EXPECT_EQ(selectedOnTrack(2), std::vector<float>{11});
    EXPECT_TRUE(shown().selectionContainsAudioClip(third));
}

TEST_F(AudioEditCommands, FitMovesTheEndOfEveryPhotoTrackByWhatTheLastSoundEndsPastTheLongest)
{
    struct Case {
        std::string name;
        // The lengths of the photo tracks, each one photo.
        std::vector<int> photoTracks;
        std::vector<Sound> sounds;
        // What every photo track gains in seconds; 0: the document stays as it was, without an undo step.
        float change;
    };
    const std::vector<Case> cases = {
        {"later music stretches", {30}, {{0, 0, 45}}, 15},
        {"earlier music past 12 s shrinks", {30}, {{0, 0, 20}}, -10},
        {"short photos are never shrunk", {10}, {{0, 0, 8}}, 0},
        {"music of 12 s or less shrinks nothing", {20}, {{0, 0, 11}}, 0},
        {"no music", {20}, {}, 0},
        {"an early out time counts", {30}, {{5, 0, 35}}, 10},
        {"the latest end of several clips", {30}, {{0, 0, 20}, {10, 2, 38}}, 18},
        {"every track gains the same", {20, 30}, {{0, 0, 40}}, 10},
        {"no photos", {}, {{0, 0, 20}}, 0},
    };
    // Every case has photos of its own: a name used again gives the photo object of the track removed before.
    char name = 'C';
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        model->removeAllTracks();
        for (const int seconds : row.photoTracks)
            addPhotoTrack("(" + std::string(1, name++) + std::to_string(seconds) + ")");
        for (const Sound& sound : row.sounds)
            addSound(sound);
        model->removeAllUndoItems();
        const QByteArray before = documentText(model);
        std::vector<float> durations;
        for (const auto& photos : model->allPhotoTracks())
            durations.push_back(photos->duration());
        ASSERT_EQ(durations.size(), row.photoTracks.size());

        window->fitPhotosToAudio();
        if (row.change == 0) {
            EXPECT_EQ(documentText(model), before);
            EXPECT_FALSE(model->canUndo());
            continue;
        }
        const auto tracks = model->allPhotoTracks();
        for (std::size_t n = 0; n < tracks.size(); ++n)
            EXPECT_NEAR(tracks[n]->duration(), durations[n] + row.change, 0.01f) << "track of " << durations[n] << " s";
        window->undo();
        EXPECT_EQ(documentText(model), before);
        EXPECT_FALSE(model->canUndo());
    }
}

} // namespace
