#pragma once
// The one creator of movie sound tracks: it picks the platform implementation, so the model never
// names it.
// Thread contract: thread-safe; every call returns a new mix owned by the caller.
#include <functional>
#include <memory>

namespace Orbel::MotionFramework {

class MixedAudioMovie;

class MixedAudioMovieFactory {
public:
    // Made on the first call from any thread and never destroyed; a construction that throws is tried
    // again by the next call.
    static MixedAudioMovieFactory& instance();

    // A new, empty mix of the platform.
    std::shared_ptr<MixedAudioMovie> createMixedAudioMovie() const;

    // Tests stand in for the platform: while a maker is set, createMixedAudioMovie returns its mixes (an
    // empty pointer too). An empty function gives the platform back.
    using TestMaker = std::function<std::shared_ptr<MixedAudioMovie>()>;
    static void setTestMaker(TestMaker maker);

    MixedAudioMovieFactory(const MixedAudioMovieFactory&) = delete;
    MixedAudioMovieFactory& operator=(const MixedAudioMovieFactory&) = delete;

private:
    MixedAudioMovieFactory() = default;
    ~MixedAudioMovieFactory() = default;
    static void initInstance();
};

} // namespace Orbel::MotionFramework
