// The factories' singletons, and the one place that constructs the platform's audio classes.
#include "MotionFramework/Audio/AudioMovieFactory.h"

#include <mutex>

#include "MotionFramework/Audio/AVAudioMovie.h"
#include "MotionFramework/Audio/AVMixedAudioMovie.h"
#include "MotionFramework/Audio/AudioMovie.h"
#include "MotionFramework/Audio/MixedAudioMovie.h"
#include "MotionFramework/Audio/MixedAudioMovieFactory.h"
#include "OrbelFoundation/Data.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/URL.h"

namespace Orbel::MotionFramework {

namespace {

// Both factories are created on first use and not deleted here, so references from instance() stay
// valid until the process ends.
AudioMovieFactory* audioMovieFactory = nullptr;
std::once_flag audioMovieFactoryOnce;
MixedAudioMovieFactory* mixedAudioMovieFactory = nullptr;
std::once_flag mixedAudioMovieFactoryOnce;

// One mutex guards both test makers, the one for audio movies and the one for mixes.
std::mutex testMakerMutex;
AudioMovieFactory::TestMaker testMaker;

// Returns a copy taken under the lock. The maker is then called without the lock, so it may itself
// call setTestMaker() without a deadlock.
AudioMovieFactory::TestMaker currentTestMaker()
{
    std::lock_guard<std::mutex> lock(testMakerMutex);
    return testMaker;
}

MixedAudioMovieFactory::TestMaker mixTestMaker;

MixedAudioMovieFactory::TestMaker currentMixTestMaker()
{
    std::lock_guard<std::mutex> lock(testMakerMutex);
    return mixTestMaker;
}

} // namespace

AudioMovieFactory& AudioMovieFactory::instance()
{
    // If several threads arrive first together, one creates the factory and the others wait, so
    // the pointer is set before it is dereferenced.
    std::call_once(audioMovieFactoryOnce, &AudioMovieFactory::initInstance);
    return *audioMovieFactory;
}

// Run through call_once only; a direct second call would replace the factory that callers already
// refer to.
void AudioMovieFactory::initInstance()
{
    audioMovieFactory = new AudioMovieFactory();
}

// A test maker, when set, takes precedence and is called without the URL, so it cannot tell which
// source was asked for.
std::shared_ptr<AudioMovie> AudioMovieFactory::createAudioMovie(const Foundation::URL& url) const
{
    if (const auto maker = currentTestMaker())
        return maker();
    return std::make_shared<AVAudioMovie>(url);
}

// The variant for audio bytes held in memory. It uses the same test maker as the URL variant,
// again without passing the arguments on.
std::shared_ptr<AudioMovie> AudioMovieFactory::createAudioMovie(const Foundation::Data& data,
                                                                const Foundation::String& name,
                                                                const Foundation::String& mimeType) const
{
    if (const auto maker = currentTestMaker())
        return maker();
    return std::make_shared<AVAudioMovie>(data, name, mimeType);
}

// An empty maker brings back the platform class. Movies that were already created are not
// affected.
void AudioMovieFactory::setTestMaker(TestMaker maker)
{
    std::lock_guard<std::mutex> lock(testMakerMutex);
    testMaker = std::move(maker);
}

MixedAudioMovieFactory& MixedAudioMovieFactory::instance()
{
    std::call_once(mixedAudioMovieFactoryOnce, &MixedAudioMovieFactory::initInstance);
    return *mixedAudioMovieFactory;
}

void MixedAudioMovieFactory::initInstance()
{
    mixedAudioMovieFactory = new MixedAudioMovieFactory();
}

// Follows the same pattern as the audio movies but with its own maker, so a test can replace the
// mix alone. The maker's result is returned as it is, and that may be null, which
// addAudioToMovie() accepts.
std::shared_ptr<MixedAudioMovie> MixedAudioMovieFactory::createMixedAudioMovie() const
{
    if (const auto maker = currentMixTestMaker())
        return maker();
    return std::make_shared<AVMixedAudioMovie>();
}

void MixedAudioMovieFactory::setTestMaker(TestMaker maker)
{
    std::lock_guard<std::mutex> lock(testMakerMutex);
    mixTestMaker = std::move(maker);
}

} // namespace Orbel::MotionFramework
