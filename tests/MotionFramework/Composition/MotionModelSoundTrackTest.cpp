// The movie's sound track: built from the clips' sound through the platform mix, kept until an audio
// change, and fresh for every copy.
#include <gtest/gtest.h>

#include "MotionModelSupport.h"
#include "SteppedSoundSupport.h"

#include "MotionFramework/Audio/MixedAudioMovie.h"

using namespace MotionTest;
using Orbel::geometry::Rectangle;

namespace {

// A clip that adds its whole length of a sound at its start.
class SoundClip : public TimedClip {
public:
    SoundClip(std::shared_ptr<AudioMovie> sound, float seconds)
        : TimedClip(seconds, 1.0f, 4)
        , m_sound(std::move(sound))
    {
    }

    bool addAudioToMovie(const std::shared_ptr<MixedAudioMovie>& movie, const MediaTime& start) override
    {
        movie->addAudio(m_sound, start, MEDIA_TIME_ZERO, duration(), MEDIA_TIME_ZERO, MEDIA_TIME_ZERO, 1.0f);
        return false;
    }

private:
    std::shared_ptr<AudioMovie> m_sound;
};

TEST(MotionModelSoundTrackTest, AClipWithSoundGivesACachedMixUntilTheAudioChanges)
{
    Kinemora::Testing::TemporaryFolder folder;
    const SmallMovie movie = smallMovie();
    movie.audioTrack->addClip(std::make_shared<SoundClip>(MixTest::steppedMovie(folder, 3), 3.0f),
                              Rectangle(0, 0, 1, 1), MediaTime(1.0f));

    const auto track = movie.model->audioTrack();
    ASSERT_TRUE(track);
    // The clip starts 1 s into the audio track, which starts with the movie.
    EXPECT_NEAR(track->duration().seconds(), 4.0f, 1e-4);
    EXPECT_EQ(movie.model->audioTrack(), track);

    const auto copy = movie.model->audioTrackCopy();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, track);
    EXPECT_FLOAT_EQ(copy->duration().seconds(), track->duration().seconds());

    movie.audioTrack->audioChanged();
    const auto rebuilt = movie.model->audioTrack();
    ASSERT_TRUE(rebuilt);
    EXPECT_NE(rebuilt, track);
}

TEST(MotionModelSoundTrackTest, WithoutSoundTheMovieHasNoTrackButACopyIsAnEmptyMix)
{
    const SmallMovie movie = smallMovie();
    movie.audioTrack->addClip(std::make_shared<TimedClip>(4.0f, 1.0f, 2), Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);
    EXPECT_FALSE(movie.model->audioTrack());
    const auto copy = movie.model->audioTrackCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->duration(), MediaTime(0.0f));
}

} // namespace
