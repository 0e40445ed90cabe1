#pragma once
// Stand-ins for the audio tests: an audio movie of a chosen length that cuts and encodes itself as
// text, a mix that records what is added to it, and a scope that makes the audio movie factory hand
// out such movies.
#include <string>
#include <vector>

#include "MotionFramework/Audio/AudioInfo.h"
#include "MotionFramework/Audio/AudioMovie.h"
#include "MotionFramework/Audio/AudioMovieFactory.h"
#include "MotionFramework/Audio/MixedAudioMovie.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/String.h"

namespace AudioTest {

using namespace Orbel::MotionFramework;
using Orbel::Foundation::Data;
using Orbel::Foundation::String;

// A movie of `seconds`; its cuts are movies named "cut <start> <length>", and data() gives the name.
class FakeAudioMovie : public AudioMovie {
public:
    explicit FakeAudioMovie(float seconds, std::string name = "source", String title = String())
        : m_seconds(seconds)
        , m_name(std::move(name))
        , m_title(std::move(title))
    {
    }

    std::shared_ptr<AudioMovie> segment(const MediaTime& start, const MediaTime& length) const override
    {
        return std::make_shared<FakeAudioMovie>(
            length.seconds(), "cut " + std::to_string(start.seconds()) + " " + std::to_string(length.seconds()));
    }
    bool isValidAudio() const override { return true; }
    MediaTime duration() const override { return MediaTime(m_seconds); }
    Data data(String& mimeType) const override
    {
        mimeType = String(L"audio/wav");
        return Data(m_name.data(), static_cast<unsigned int>(m_name.size()));
    }

    int populateCount = 0;

protected:
    void populateAudioInfo(const std::shared_ptr<AudioInfo>& info) const override
    {
        ++const_cast<FakeAudioMovie*>(this)->populateCount;
        info->name = m_title;
        info->duration = MediaTime(m_seconds);
        info->sampleRate = 44100;
    }

private:
    float m_seconds;
    std::string m_name;
    String m_title;
};

inline std::string text(const Data& data)
{
    return std::string(reinterpret_cast<const char*>(data.bytes()), data.length());
}

// While it lives, the factory makes fake movies of the given length and counts them.
class FakeAudioMovies {
public:
    explicit FakeAudioMovies(float seconds, String title = String())
    {
        AudioMovieFactory::setTestMaker([this, seconds, title] {
            ++made;
            return std::make_shared<FakeAudioMovie>(seconds, "source", title);
        });
    }
    ~FakeAudioMovies() { AudioMovieFactory::setTestMaker({}); }
    FakeAudioMovies(const FakeAudioMovies&) = delete;
    FakeAudioMovies& operator=(const FakeAudioMovies&) = delete;

    int made = 0;
};

// Records every addAudio; plays nothing.
class RecordingMix : public MixedAudioMovie {
public:
    struct Added {
        std::shared_ptr<AudioMovie> movie;
        float start, in, length, fadeIn, fadeOut, volume;
    };

    void addAudio(const std::shared_ptr<AudioMovie>& movie, const MediaTime& start, const MediaTime& in,
                  const MediaTime& length, const MediaTime& fadeIn, const MediaTime& fadeOut, float volume) override
    {
        added.push_back(
            {movie, start.seconds(), in.seconds(), length.seconds(), fadeIn.seconds(), fadeOut.seconds(), volume});
    }
    void setMuted(bool) override {}
    void setCurrentTime(const MediaTime&) override {}
    MediaTime currentTime() const override { return MEDIA_TIME_ZERO; }
    void stop() override {}
    void play() override {}
    void tickle() override {}
    bool isDone() const override { return true; }
    bool isStarted() const override { return false; }
    MediaTime duration() const override { return MEDIA_TIME_ZERO; }

    std::vector<Added> added;
};

} // namespace AudioTest
