#pragma once
// Stand-ins for the player tests: a clock stepped by hand, a mix whose clock the test scripts (handed out
// by the mix factory while a ScriptedMixes scope lives), a clip that draws one colour and records what
// it is asked, a painter that records what it is given, and the steps of a playback run one at a time
// from the main-thread queue.
#include "Support/WaitUntil.h"

#include "Imaging/Models/ImageModelFactory.h"
#include "MotionFramework/Audio/AudioMovie.h"
#include "MotionFramework/Audio/MixedAudioMovie.h"
#include "MotionFramework/Audio/MixedAudioMovieFactory.h"
#include "MotionFramework/Composition/MasterClip.h"
#include "MotionFramework/Composition/MotionModel.h"
#include "MotionFramework/Composition/MotionSession.h"
#include "MotionFramework/Core/Clip.h"
#include "MotionFramework/Playback/MediaTimeValue.h"
#include "MotionFramework/Playback/Player.h"
#include "MotionFramework/Playback/PlayerClock.h"
#include "MotionFramework/Playback/PlayerPainter.h"
#include "OrbelFoundation/Color.h"
#include "OrbelFoundation/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace PlayerTest {

using namespace Orbel::MotionFramework;
using Orbel::geometry::Rectangle;
using Orbel::geometry::Size;
using Orbel::Graphics::Color;

// Stands still until moved; the pause before a playback moves it by the pause.
class ManualClock : public PlayerClock {
public:
    TimePoint now() override { return m_now; }
    void sleepFor(Duration duration) override
    {
        sleeps.push_back(duration);
        m_now += duration;
    }
    void advance(float seconds) { m_now += Duration(std::lround(double(seconds) * 1e6)); }

    std::vector<Duration> sleeps;

private:
    TimePoint m_now{Duration(1000000000)};
};

// A mix whose state the test sets; it records what the player asks of it.
class ScriptedMix : public MixedAudioMovie {
public:
    explicit ScriptedMix(float seconds = 10.0f)
        : length(seconds)
    {
    }

    void addAudio(const std::shared_ptr<AudioMovie>&, const MediaTime&, const MediaTime&, const MediaTime&,
                  const MediaTime&, const MediaTime&, float) override
    {
    }
    void setMuted(bool) override {}
    void setCurrentTime(const MediaTime& time) override
    {
        seeks.push_back(time.seconds());
        position = time.seconds();
    }
    MediaTime currentTime() const override { return MediaTime(position); }
    void stop() override { ++stops; }
    void play() override { ++plays; }
    void tickle() override { ++tickles; }
    bool isDone() const override { return done; }
    bool isStarted() const override { return started; }
    MediaTime duration() const override { return MediaTime(length); }

    float length;
    float position = 0;
    bool started = true;
    bool done = false;
    std::vector<float> seeks;
    int plays = 0;
    int stops = 0;
    int tickles = 0;
};

// While it lives, the mix factory hands out the next of the given mixes (null once they are used up, or
// for a null entry) and counts the calls.
class ScriptedMixes {
public:
    explicit ScriptedMixes(std::vector<std::shared_ptr<ScriptedMix>> mixes = {})
        : m_mixes(std::move(mixes))
    {
        MixedAudioMovieFactory::setTestMaker([this]() -> std::shared_ptr<MixedAudioMovie> {
            const std::size_t index = made++;
            return index < m_mixes.size() ? m_mixes[index] : nullptr;
        });
    }
    ~ScriptedMixes() { MixedAudioMovieFactory::setTestMaker({}); }
    ScriptedMixes(const ScriptedMixes&) = delete;
    ScriptedMixes& operator=(const ScriptedMixes&) = delete;

    std::size_t made = 0;

private:
    std::vector<std::shared_ptr<ScriptedMix>> m_mixes;
};

// Fills its frame with one colour, or its left `coverage`; records the rendering mode of each request, the
// intervals it is asked for photos and the playbacks it is told of; throws while `failing` is set. Its
// photos, when given, are shown all through it.
class PlayerClip : public NewClip {
public:
    explicit PlayerClip(float length, Color colour = Color::blue(), float covered = 1.0f)
        : seconds(length)
        , color(colour)
        , coverage(covered)
    {
    }
    ~PlayerClip() override { destroyedOn = std::this_thread::get_id(); }

    std::shared_ptr<NewClip> copy(bool) const override { return {}; }
    int clipMediaType() const override { return 1; }
    void calculateEndTime(MediaTime& first, MediaTime& second) const override { first = second = duration(); }
    MediaTime duration() const override { return MediaTime(seconds); }
    float aspectRatio() const override { return 4.0f / 3.0f; }
    bool isEmpty() const override { return false; }

    ImageModelPtr imageModelForTime(const MediaTime&, const Size& size, const MotionSessionPtr& session) override
    {
        modes.push_back(session->renderingMode());
        if (failing)
            throw std::runtime_error("no frame");
        return Orbel::Imaging::ImageModelFactory::instance()->imageModelWithColor(
            Rectangle(0, 0, size.width * coverage, size.height), size, color,
            Orbel::Imaging::CompositionModeSourceOver);
    }
    std::unordered_set<std::shared_ptr<ImageSource>> imageSourcesInTimeInterval(const TimeInterval& interval) override
    {
        intervals.emplace_back(interval.lower().seconds(), interval.upper().seconds());
        return photos;
    }
    bool addAudioToMovie(const std::shared_ptr<MixedAudioMovie>& mix, const MediaTime& start) override
    {
        if (!sound)
            return true;
        mix->addAudio(sound, start, MEDIA_TIME_ZERO, sound->duration(), MEDIA_TIME_ZERO, MEDIA_TIME_ZERO, 1.0f);
        return false;
    }
    void beginRendering(int mode) override { renderings.push_back(mode); }
    void endRendering(int mode) override { renderings.push_back(-mode); }

    float seconds;
    Color color;
    float coverage;
    bool failing = false;
    // Added whole at the clip's start when set.
    std::shared_ptr<AudioMovie> sound;
    std::unordered_set<std::shared_ptr<ImageSource>> photos;
    std::vector<int> modes;
    std::vector<std::pair<float, float>> intervals;
    // Each begin as the mode, each end as minus the mode.
    std::vector<int> renderings;
    // Where the movie that holds the clip let it go.
    static inline std::thread::id destroyedOn;
};

// A movie of one PlayerClip over the whole frame.
struct Movie {
    std::shared_ptr<NewMotionModel> model;
    std::shared_ptr<PlayerClip> clip;

    // A new length for the clip, as an edit gives it.
    void setDuration(float seconds)
    {
        clip->seconds = seconds;
        model->modelChanged();
    }
};

inline Movie movie(float seconds, const Color& background = Color::black(), const Color& color = Color::blue(),
                   float coverage = 1.0f)
{
    Movie m{NewMotionModel::newMotionModel(4.0f / 3.0f, background),
            std::make_shared<PlayerClip>(seconds, color, coverage)};
    m.model->compositedClip()->addClip(m.clip, Rectangle(0, 0, 1, 1), MEDIA_TIME_ZERO);
    return m;
}

class RecordingPainter : public PlayerPainter {
public:
    void drawImageModel(ImageModelPtr imageModel) override { drawn.push_back(imageModel); }
    std::vector<ImageModelPtr> drawn;
};

// What a player announced.
struct Signals {
    explicit Signals(Player& player)
    {
        connections.emplace_back(player.playTimeChangedSignal.connect([this](auto) { ++timeChanges; }));
        connections.emplace_back(player.playbackStartedSignal.connect([this](auto) { ++starts; }));
        connections.emplace_back(player.playbackEndedSignal.connect([this](auto, bool end) { ends.push_back(end); }));
        connections.emplace_back(player.modelChangedSignal.connect([this](auto) { ++modelChanges; }));
    }

    int timeChanges = 0;
    int starts = 0;
    std::vector<bool> ends;
    int modelChanges = 0;
    std::vector<boost::signals2::scoped_connection> connections;
};

inline std::shared_ptr<Player> playerFor(const Movie& m, const std::shared_ptr<ManualClock>& clock)
{
    auto player = std::make_shared<Player>(m.model, Color::gray());
    player->setClock(clock);
    return player;
}

// Waits until the timer has queued the next step, then runs the main-thread queue once.
inline ::testing::AssertionResult runNextStep(const Player& player, unsigned long& queued)
{
    const unsigned long seen = queued;
    auto waited = Kinemora::Testing::waitUntil([&] { return player.queuedSteps() > seen; });
    if (!waited)
        return waited;
    queued = player.queuedSteps();
    Orbel::Foundation::ExecuteMainThreadFunctions();
    return ::testing::AssertionSuccess();
}

// Lets the player go and runs the main-thread queue until no step holds it any more.
inline ::testing::AssertionResult letGo(std::shared_ptr<Player>& player)
{
    const std::weak_ptr<Player> watched = player;
    player.reset();
    return Kinemora::Testing::waitUntil([&] { return watched.expired(); }, Kinemora::Testing::DefaultWaitLimit,
                                        Orbel::Foundation::ExecuteMainThreadFunctions);
}

} // namespace PlayerTest
