#include "MotionFramework/Audio/WaveformDataTask.h"

#include <cstdint>
#include <vector>

#include <QString>
#include <boost/thread/once.hpp>

#include "MotionFramework/Audio/AudioClip.h"
#include "OrbelFoundation/AutoMemoryPool.h"
#include "OrbelFoundation/ExceptionManager.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "OrbelFoundation/String.h"
#include "OrbelFoundation/TaskPool.h"
#include "Platform/Media/AudioFile.h"

namespace Orbel::MotionFramework {

namespace {

// Decoded as stereo at twice the level rate; the second channel of every second frame is kept.
const int DecodeRate = 2 * WaveformDataTask::SamplesPerSecond;
// Levels are handed over in chunks of about a second of sound, so the main thread is not flooded.
const std::size_t ChunkSamples = WaveformDataTask::SamplesPerSecond;

const unsigned int WaveformDataThreadCount = 2;
// Never destroyed: a worker may still be decoding while the process exits.
std::shared_ptr<Foundation::TaskPool>* waveform_data_task_pool = nullptr;
boost::once_flag once_flag_waveform_data_task_pool = BOOST_ONCE_INIT;

void initializeWaveformDataTaskPool()
{
    auto pool = std::make_shared<Foundation::TaskPool>(WaveformDataThreadCount);
    waveform_data_task_pool = new std::shared_ptr<Foundation::TaskPool>(std::move(pool));
}

} // namespace

std::shared_ptr<Foundation::TaskPool> waveformDataTaskPoolInstance()
{
    boost::call_once(once_flag_waveform_data_task_pool, &initializeWaveformDataTaskPool);
    return *waveform_data_task_pool;
}

WaveformDataTask::WaveformDataTask(const std::weak_ptr<NewAudioClip>& clip, const Foundation::String& path)
    : m_clip(clip)
    , m_path(path)
{
}

WaveformDataTask::~WaveformDataTask() = default;

void WaveformDataTask::run()
{
    if (m_cancelled)
        return;
    try {
        Foundation::AutoMemoryPool pool;
        decode();
    } catch (...) {
        Foundation::ExceptionManager::instance().logStandardException("NewAudioClip::WaveformDataTask::run");
    }
    m_finished = true;
}

void WaveformDataTask::decode()
{
    const auto file = Kinemora::Platform::AudioFile::open(Foundation::getQString(m_path).toStdString());
    if (!file)
        return;
    std::vector<std::int8_t> levels;
    const auto flush = [this, &levels] {
        if (levels.empty())
            return;
        m_buffer.append(Foundation::Data(levels.data(), static_cast<unsigned int>(levels.size())));
        levels.clear();
        postUpdate();
    };
    // Counted across chunks so that sample i is always the sound at i / 4000 s.
    std::uint64_t frameIndex = 0;
    file->decodeStream(DecodeRate, [&](const std::int16_t* frames, int count) {
        for (int i = 0; i < count; ++i, ++frameIndex) {
            // The top byte of the 16-bit sample is its signed 8-bit level.
            if (frameIndex % 2 == 0)
                levels.push_back(static_cast<std::int8_t>(frames[2 * i + 1] >> 8));
        }
        if (levels.size() >= ChunkSamples)
            flush();
        return !m_cancelled.load();
    });
    flush();
}

void WaveformDataTask::postUpdate()
{
    Foundation::PerformFunctionOnMainThread(
        [clip = m_clip, task = weak_from_this()] { NewAudioClip::waveformDataUpdated(clip, task); });
}

} // namespace Orbel::MotionFramework
