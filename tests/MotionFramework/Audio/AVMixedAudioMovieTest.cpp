// The platform mix: where each added part sounds on the timeline and at which level (fades, volume,
// a start before 0, overlapping parts), what the movie writer receives, and the clock of a mix that
// has no sound output (tests run without one).
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <QAudioDeviceInfo>

#include "AudioTestSupport.h"
#include "SteppedSoundSupport.h"

#include "MotionFramework/Audio/AVAudioInterface.h"
#include "MotionFramework/Audio/AVMixedAudioMovie.h"
#include "MotionFramework/Audio/MixedAudioMovieFactory.h"
#include "Platform/Media/AudioComposition.h"
#include "Platform/Media/AudioMixParameters.h"
#include "Platform/Media/AudioMixPlayer.h"
#include "Platform/Media/AudioMixRenderer.h"
#include "Platform/Media/AudioSink.h"

using namespace Orbel::MotionFramework;
using Kinemora::Testing::TemporaryFolder;
using MixTest::FrameRate;

namespace {

// Source seconds count from 0, so 0 is a real second and the mark for silence has to be negative.
constexpr int Silent = -1;

// The time is on the mix's timeline, while sourceSecond is a whole second of the source. The gain
// is volume and fade multiplied, and it isn't read for a silent probe.
struct Probe {
    float time;
    float gain;
    // The second of the source heard at that time, or Silent.
    int sourceSecond;
};

// The members stand in the order of addAudio's arguments after the source. start is a time on the
// mix's timeline and may be negative; in is an offset into the source.
struct Part {
    float start, in, length, fadeIn, fadeOut, volume;
};

struct MixCase {
    // Becomes the name of the gtest case, so it must be unique in the suite and free of spaces and
    // punctuation.
    const char* name;
    std::vector<Part> parts;
    float duration;
    // With two parts, the second part's probes are given as an extra level added to the first's.
    std::vector<Probe> probes;
    // Matched to probes by index, and the times here aren't read. The list may be shorter or
    // empty; a probe without a partner expects the first part alone.
    std::vector<Probe> secondPartProbes;
};

// Renders one frame of the mix at a time, as the movie writer would.
std::vector<std::int16_t> frameAt(AVMixedAudioMovie& mix, float seconds)
{
    // The interface is taken anew on each call, so the frame has the levels of the parts added up
    // to now.
    const auto writer = mix.avAudioInterface();
    // Rounding matters: a float such as 4.9f isn't exactly 4.9, and cutting off the fraction could
    // pick the frame before. One frame gives two samples, one for each channel.
    return Kinemora::Platform::renderAudioMix(*writer->asset(), writer->audioMix(),
                                              std::llround(double(seconds) * FrameRate), 1);
}

float expected(const Probe& probe)
{
    // The result isn't rounded or limited to 16 bits, because the caller may still add the second
    // part's level. The probe {6.5, 0.375, 1} gives 0.375 times the level of source second 1.
    return probe.sourceSecond == Silent ? 0.0f : probe.gain * MixTest::steppedLevel(probe.sourceSecond);
}

// A sound output the test plays by hand.
class HandPlayedSink : public Kinemora::Platform::AudioSink {
public:
    bool start(Kinemora::Platform::AudioSinkSource& source) override
    {
        // The source is prepared before the test can pull samples from it through play.
        source.prepare();
        m_source = &source;
        m_played = 0;
        return true;
    }
    // The count of played frames stays readable after a stop, but play needs a started sink
    // because it reads through this pointer.
    void stop() override { m_source = nullptr; }
    std::int64_t framesPlayed() const override { return m_played; }
    bool failed() const override { return false; }

    // The first sample of the frames played.
    std::int16_t play(std::size_t frames)
    {
        // Two interleaved samples make a frame. The buffer starts as zeros, so whatever read
        // leaves unwritten is silence. frames must be at least 1, since the first sample is
        // returned.
        std::vector<std::int16_t> samples(frames * 2);
        m_source->read(samples.data(), frames);
        // Counts the frames asked for, even those past the end of the mix. The count can therefore
        // run beyond the mix's duration, and the mix has to limit its own clock.
        m_played += static_cast<std::int64_t>(frames);
        return samples[0];
    }

private:
    // Not owned: the source must outlive the time between start and stop.
    Kinemora::Platform::AudioSinkSource* m_source = nullptr;
    std::int64_t m_played = 0;
};

bool noSoundOutput()
{
    return QAudioDeviceInfo::defaultOutputDevice().isNull();
}

class AVMixedAudioMovieTest : public ::testing::Test {
protected:
    // Declared before source, because members are built in this order and the movie is made in the
    // folder. Destruction runs the other way, so the movie goes first.
    TemporaryFolder folder;
    // Five seconds long, with a level of its own for each second, so a sample tells which second
    // of the source is heard.
    std::shared_ptr<AVAudioMovie> source = MixTest::steppedMovie(folder, 5);
};

// The fixture is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class MixLevels : public AVMixedAudioMovieTest, public ::testing::WithParamInterface<MixCase> {};

TEST_P(MixLevels, EachPartSoundsAtItsTimeWithItsLevels)
{
    const MixCase& c = GetParam();
    AVMixedAudioMovie mix;
    for (const Part& p : c.parts)
        mix.addAudio(source, p.start, p.in, p.length, p.fadeIn, p.fadeOut, p.volume);
    // The mix ends where its last sounding part ends: parts at 0 to 2 and 1 to 3 last 3 seconds. A
    // part that outlasts its source counts only up to the source's end.
    EXPECT_NEAR(mix.duration().seconds(), c.duration, 1e-4);

    for (std::size_t i = 0; i < c.probes.size(); ++i) {
        const Probe& probe = c.probes[i];
        float level = expected(probe);
        // The levels of both parts are added before the limit to 16 bits is applied in the
        // comparisons below.
        if (i < c.secondPartProbes.size())
            level += expected(c.secondPartProbes[i]);
        const auto frame = frameAt(mix, probe.time);
        SCOPED_TRACE(::testing::Message() << "at " << probe.time << " s");
        EXPECT_NEAR(frame[0], std::clamp(level, -32768.0f, 32767.0f), 2.0f);
        // The source's second channel is the first with its sign turned, so swapped or merged
        // channels would show. The tolerance of 2 leaves room for float gains and rounding to
        // whole samples.
        EXPECT_NEAR(frame[1], std::clamp(-level, -32768.0f, 32767.0f), 2.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MixLevels,
    ::testing::Values(
        MixCase{"LateStartWithFadeIn",
                {{5, 0, 4, 2, 0, 0.5f}},
                9,
                {{4.9f, 0, Silent},
                 {5.5f, 0.125f, 0},
                 {6.5f, 0.375f, 1},
                 {7.0f, 0.5f, 2},
                 {8.5f, 0.5f, 3},
                 {9.5f, 0, Silent}},
                {}},
        MixCase{"StartBeforeZeroCutsTheHeadButNotTheFadeEnd",
                {{-1, 0, 4, 3, 0, 1}},
                3,
                {{0.5f, 0.25f, 1}, {1.5f, 0.75f, 2}, {2.5f, 1, 3}, {3.5f, 0, Silent}},
                {}},
        MixCase{"NoFadesPlaysAtTheVolumeThroughout",
                {{0, 1, 2, 0, 0, 0.5f}},
                2,
                {{0.01f, 0.5f, 1}, {1.5f, 0.5f, 2}, {1.99f, 0.5f, 2}, {2.5f, 0, Silent}},
                {}},
        MixCase{
            "FadeOutEndsInSilence", {{1, 0, 4, 0, 2, 1}}, 5, {{1.5f, 1, 0}, {3.5f, 0.75f, 2}, {4.5f, 0.25f, 3}}, {}},
        MixCase{"OverlappingFadesTakeTheLowerLevel",
                {{0, 0, 1, 1, 1, 1}},
                1,
                {{0.25f, 0.25f, 0}, {0.5f, 0.5f, 0}, {0.75f, 0.25f, 0}},
                {}},
        MixCase{"LoudVolumeSaturates", {{0, 4, 1, 0, 0, 8}}, 1, {{0.5f, 8, 4}}, {}},
        MixCase{"APartLongerThanItsSourceSoundsWhileTheSourceLasts",
                {{0, 4, 3, 0, 0, 1}},
                1,
                {{0.5f, 1, 4}, {1.5f, 0, Silent}},
                {}},
        MixCase{"TwoPartsAddUp",
                {{0, 0, 2, 0, 0, 1}, {1, 2, 2, 1, 0, 0.5f}},
                3,
                {{0.5f, 1, 0}, {1.5f, 1, 1}, {2.5f, 0, Silent}},
                {{0.5f, 0, Silent}, {1.5f, 0.25f, 2}, {2.5f, 0.5f, 3}}}),
    [](const ::testing::TestParamInfo<MixCase>& testParam) { return std::string(testParam.param.name); });

TEST_F(AVMixedAudioMovieTest, AnEmptyMixLastsNothingAndIsDoneAtOnce)
{
    const auto mix = MixedAudioMovieFactory::instance().createMixedAudioMovie();
    ASSERT_TRUE(std::dynamic_pointer_cast<AVMixedAudioMovie>(mix));
    EXPECT_EQ(mix->duration(), MediaTime(0.0f));
    // With a duration of 0 the clock already stands at the end, so nothing has to be played first.
    EXPECT_TRUE(mix->isDone());
    // This mix offers its sound through the AV interface; the other two kinds are null.
    EXPECT_FALSE(mix->quickTimeAudioInterface());
    EXPECT_FALSE(mix->directShowAudioInterface());
    const auto writer = mix->avAudioInterface();
    ASSERT_TRUE(writer);
    // The one empty track made with the mix.
    EXPECT_EQ(writer->asset()->trackCount(), 1);
    EXPECT_TRUE(writer->audioMix()->levels().empty());
}

TEST_F(AVMixedAudioMovieTest, MoviesWithoutUsableSoundAddNothing)
{
    AVMixedAudioMovie mix;
    // Neither this movie nor the missing file adds a track; the two ranges further down do.
    mix.addAudio(std::make_shared<AudioTest::FakeAudioMovie>(3.0f), 0, 0, 3, 0, 0, 1);
    mix.addAudio(std::make_shared<AVAudioMovie>(Orbel::Foundation::URL::fromLocalFile(
                     Orbel::Foundation::makeString(folder.filePath("missing.wav")))),
                 0, 0, 3, 0, 0, 1);
    // Ranges that hold no sound: an empty track is left, without levels.
    mix.addAudio(source, 0, 6, 1, 0, 0, 1);
    // Runs from -2 to -1, so nothing of it is left once the time before 0 is cut off.
    mix.addAudio(source, -2, 0, 1, 0, 0, 1);
    EXPECT_EQ(mix.duration(), MediaTime(0.0f));
    const auto writer = mix.avAudioInterface();
    // The track made with the mix plus one for each of the two ranges without sound.
    EXPECT_EQ(writer->asset()->trackCount(), 3);
    EXPECT_TRUE(writer->audioMix()->levels().empty());
}

// A source whose cuts are WAV files with an empty "data" chunk.
class EmptyCutMovie : public AudioTest::FakeAudioMovie {
public:
    using FakeAudioMovie::FakeAudioMovie;

    std::shared_ptr<AudioMovie> segment(const MediaTime&, const MediaTime&) const override
    {
        return std::make_shared<EmptyCutMovie>(0.0f);
    }
    Orbel::Foundation::Data data(Orbel::Foundation::String& mimeType) const override
    {
        mimeType = Orbel::Foundation::String(L"audio/wav");
        // The bytes contain zeros, so the length must come from sizeof, less the literal's closing
        // zero. Being static, they stay valid after the call.
        static const char wav[] = "RIFF\x04\0\0\0WAVEdata\0\0\0\0";
        return Orbel::Foundation::Data(wav, sizeof(wav) - 1);
    }
};

TEST_F(AVMixedAudioMovieTest, ACutWithoutSamplesSoundsAsSilence)
{
    AVMixedAudioMovie mix;
    mix.addAudio(std::make_shared<EmptyCutMovie>(3.0f), 0, 0, 3, 0, 0, 1);
    for (const std::int16_t sample : frameAt(mix, 1.0f))
        EXPECT_EQ(sample, 0);
}

TEST_F(AVMixedAudioMovieTest, TheWriterGetsTheSameTracksAndTheLevelsAddedSoFar)
{
    AVMixedAudioMovie mix;
    mix.addAudio(source, 0, 0, 1, 0, 0, 1);
    const auto first = mix.avAudioInterface();
    EXPECT_EQ(first->audioMix()->levels().size(), 1u);
    mix.addAudio(source, 1, 0, 1, 0, 0, 0.5f);
    const auto second = mix.avAudioInterface();
    // Both interfaces share one asset, so a track added later also shows in an interface handed
    // out before.
    EXPECT_EQ(first->asset(), second->asset());
    EXPECT_EQ(second->asset()->trackCount(), 3);
    EXPECT_EQ(second->audioMix()->levels().size(), 2u);
    // Track 0 is the empty one made with the mix, so the second part is track 2. Time 1.5 lies in
    // the middle of that part, which runs from 1 to 2.
    EXPECT_FLOAT_EQ(second->audioMix()->levelsOfTrack(2)->volumeAt(1.5), 0.5f);
}

TEST_F(AVMixedAudioMovieTest, WithoutASoundOutputTheClockMovesOnlyBySeeking)
{
    // With a real output the clock would move by itself after play and the exact times below would
    // not hold.
    if (!noSoundOutput())
        GTEST_SKIP() << "a sound output exists";
    AVMixedAudioMovie mix;
    mix.addAudio(source, 0, 0, 4, 0, 0, 1);
    EXPECT_FALSE(mix.isStarted());
    EXPECT_FALSE(mix.isDone());

    const struct {
        float seek;
        // The time expected after the seek: it is kept between 0 and the mix's 4 seconds, so -1
        // gives 0 and 9 gives 4.
        float time;
    } seeks[] = {{2.0f, 2.0f}, {-1.0f, 0.0f}, {9.0f, 4.0f}, {1.25f, 1.25f}};
    for (const auto& s : seeks) {
        mix.setCurrentTime(s.seek);
        EXPECT_FLOAT_EQ(mix.currentTime().seconds(), s.time) << "seek to " << s.seek;
    }

    // The failed output counts as started and done, so the player keeps its own clock.
    mix.play();
    EXPECT_TRUE(mix.isStarted());
    // Done because the output failed, not because of the position, which is still 1.25 of 4
    // seconds.
    EXPECT_TRUE(mix.isDone());
    EXPECT_FLOAT_EQ(mix.currentTime().seconds(), 1.25f);
    mix.stop();
    mix.setCurrentTime(3.0f);
    EXPECT_FLOAT_EQ(mix.currentTime().seconds(), 3.0f);
}

TEST_F(AVMixedAudioMovieTest, IsDoneWithinAHundredthOfTheEnd)
{
    AVMixedAudioMovie mix;
    mix.addAudio(source, 0, 0, 2, 0, 0, 1);
    const struct {
        float time;
        // The mix lasts 2 seconds, so the change comes at 1.99: 1.9895 is still short of it and
        // 1.991 is past it.
        bool done;
    } cases[] = {{1.98f, false}, {1.9895f, false}, {1.991f, true}, {2.0f, true}};
    for (const auto& c : cases) {
        mix.setCurrentTime(c.time);
        EXPECT_EQ(mix.isDone(), c.done) << "at " << c.time;
    }
}

TEST_F(AVMixedAudioMovieTest, TheClockIsWhatTheOutputPlayedAndEndsDone)
{
    HandPlayedSink* sink = nullptr;
    // Installed before the mix is built, so it is in place whenever the player asks for its sink.
    Kinemora::Platform::AudioMixPlayer::setSinkMaker([&sink] {
        auto made = std::make_unique<HandPlayedSink>();
        // The player owns the sink; the test keeps a plain pointer, valid only as long as the
        // player keeps the object.
        sink = made.get();
        return made;
    });
    AVMixedAudioMovie mix;
    mix.addAudio(source, 0, 1, 2, 0, 0, 1);
    EXPECT_FALSE(mix.isStarted());
    mix.play();
    ASSERT_NE(sink, nullptr);
    EXPECT_TRUE(mix.isStarted());
    EXPECT_FALSE(mix.isDone());
    // The part begins at second 1 of the source, so the first sample has that second's level.
    EXPECT_EQ(sink->play(FrameRate / 2), MixTest::steppedLevel(1));
    EXPECT_FLOAT_EQ(mix.currentTime().seconds(), 0.5f);
    // This block starts 0.5 seconds into the part, at 1.5 in the source, and so still has the
    // level of second 1.
    EXPECT_EQ(sink->play(FrameRate), MixTest::steppedLevel(1));
    EXPECT_FLOAT_EQ(mix.currentTime().seconds(), 1.5f);
    EXPECT_FALSE(mix.isDone());
    EXPECT_EQ(sink->play(FrameRate), MixTest::steppedLevel(2));
    // 2.5 seconds of frames were played by now, but the clock stops at the mix's duration of 2.
    EXPECT_FLOAT_EQ(mix.currentTime().seconds(), 2.0f);
    EXPECT_TRUE(mix.isDone());
    // The maker is shared by all players and refers to the local sink pointer, so it must not stay
    // in place after the test.
    Kinemora::Platform::AudioMixPlayer::setSinkMaker({});
}

} // namespace
