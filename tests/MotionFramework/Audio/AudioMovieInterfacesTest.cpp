// The audio movie interfaces' own behaviour: the metadata record made once per movie, copies of it,
// the empty platform doors of a mix, and the factories' single instances.
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "AudioTestSupport.h"

#include "Imaging/Images/Image.h"
#include "MotionFramework/Audio/MixedAudioMovieFactory.h"

using namespace AudioTest;

TEST(AudioMovie, AudioInfoIsPopulatedOnceAndSharedByLaterCalls)
{
    FakeAudioMovie movie(3.0f, "source", String(L"Song"));
    const auto first = movie.audioInfo();
    const auto second = movie.audioInfo();
    EXPECT_EQ(first, second);
    EXPECT_EQ(movie.populateCount, 1);
    EXPECT_EQ(first->name, String(L"Song"));
    EXPECT_EQ(first->duration, MediaTime(3.0f));
}

TEST(AudioInfo, CopyTakesEveryFieldAndSharesTheArtwork)
{
    auto source = std::make_shared<AudioInfo>();
    source->name = String(L"n");
    source->artist = String(L"a");
    source->album = String(L"b");
    source->kind = String(L"k");
    source->bitRate = 128000;
    source->sampleRate = 48000;
    source->duration = MediaTime(2.5f);
    source->artwork = boost::shared_ptr<Orbel::Imaging::Image>(new Orbel::Imaging::Image(2, 2));
    const AudioInfo copy(source);
    EXPECT_EQ(copy.name, source->name);
    EXPECT_EQ(copy.artist, source->artist);
    EXPECT_EQ(copy.album, source->album);
    EXPECT_EQ(copy.kind, source->kind);
    EXPECT_EQ(copy.bitRate, 128000);
    EXPECT_EQ(copy.sampleRate, 48000);
    EXPECT_EQ(copy.duration, MediaTime(2.5f));
    EXPECT_EQ(copy.artwork, source->artwork);

    const AudioInfo fromNothing(std::shared_ptr<const AudioInfo>{});
    EXPECT_TRUE(fromNothing.name.isEmpty());
    EXPECT_EQ(fromNothing.bitRate, 0);
    EXPECT_EQ(fromNothing.artwork, nullptr);
}

TEST(MixedAudioMovie, OtherPlatformsInterfacesAreEmpty)
{
    RecordingMix mix;
    EXPECT_EQ(mix.quickTimeAudioInterface(), nullptr);
    EXPECT_EQ(mix.directShowAudioInterface(), nullptr);
    EXPECT_EQ(mix.avAudioInterface(), nullptr);
}

TEST(AudioMovieFactories, ConcurrentFirstCallsShareOneInstance)
{
    // A fresh process has made neither factory yet when this suite runs first; either way every
    // thread must see the same object.
    std::vector<const void*> seen(16);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] {
            seen[i] = i % 2 ? static_cast<const void*>(&AudioMovieFactory::instance())
                            : static_cast<const void*>(&MixedAudioMovieFactory::instance());
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (std::size_t i = 2; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], seen[i % 2]);
    EXPECT_NE(seen[0], seen[1]);
}
