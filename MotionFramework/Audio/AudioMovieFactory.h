#pragma once
// The one creator of audio movies: it picks the platform implementation, so the model never names it.
// Thread contract: thread-safe; every call returns a new movie owned by the caller.
#include <functional>
#include <memory>

namespace Orbel::Foundation {
class Data;
class String;
class URL;
} // namespace Orbel::Foundation

namespace Orbel::MotionFramework {

class AudioMovie;

class AudioMovieFactory {
public:
    // Made on the first call from any thread and never destroyed; a construction that throws is tried
    // again by the next call.
    static AudioMovieFactory& instance();

    // A new movie over the file; a missing or unreadable file gives a movie without sound.
    std::shared_ptr<AudioMovie> createAudioMovie(const Foundation::URL& url) const;
    // A new movie over audio bytes kept in a document; the name and MIME type are not used.
    std::shared_ptr<AudioMovie> createAudioMovie(const Foundation::Data& data, const Foundation::String& name,
                                                 const Foundation::String& mimeType) const;

    // Tests stand in for the platform: while a maker is set, both creation functions return its movies.
    // An empty function gives the platform back.
    using TestMaker = std::function<std::shared_ptr<AudioMovie>()>;
    static void setTestMaker(TestMaker maker);

    AudioMovieFactory(const AudioMovieFactory&) = delete;
    AudioMovieFactory& operator=(const AudioMovieFactory&) = delete;

private:
    AudioMovieFactory() = default;
    ~AudioMovieFactory() = default;
    static void initInstance();
};

} // namespace Orbel::MotionFramework
