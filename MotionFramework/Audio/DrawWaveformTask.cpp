/*
 * Draws the levels of a sound as vertical strokes while the sound may still be decoding. run()
 * goes through drawColumns(), which turns each column into a range of sample indices, takes the
 * extremes of that range from the data task's buffer and adds a stroke to the path. If the buffer
 * is too short, the thread posts the strokes so far to the main thread and sleeps in
 * waitForData(). The wait mutex guards the wake flag, the path mutex the path.
 */
#include "MotionFramework/Audio/DrawWaveformTask.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <boost/thread/once.hpp>

#include "MotionFramework/Audio/AudioClip.h"
#include "MotionFramework/Audio/WaveformDataTask.h"
#include "OrbelFoundation/AutoMemoryPool.h"
#include "OrbelFoundation/ExceptionManager.h"
#include "OrbelFoundation/MainThreadQueue.h"
#include "OrbelFoundation/TaskPool.h"

namespace Orbel::MotionFramework {

namespace {

const unsigned int DrawWaveformThreadCount = 2;
// The longest sleep between two looks at the buffer.
const std::chrono::milliseconds LongestWait(250);

// Never destroyed: a worker may still be drawing while the process exits.
std::shared_ptr<Foundation::TaskPool>* draw_waveform_task_pool = nullptr;
boost::once_flag once_flag_draw_waveform_task_pool = BOOST_ONCE_INIT;

void initializeDrawWaveformTaskPool()
{
    auto pool = std::make_shared<Foundation::TaskPool>(DrawWaveformThreadCount);
    draw_waveform_task_pool = new std::shared_ptr<Foundation::TaskPool>(std::move(pool));
}

// The level sample at a source time; times before the start of the sound give 0.
std::uint64_t sampleIndex(double seconds)
{
    return seconds > 0 ? static_cast<std::uint64_t>(seconds * WaveformDataTask::SamplesPerSecond) : 0;
}

unsigned int clampedIndex(std::uint64_t index)
{
    // The buffer counts in 32 bits, so a later index is capped instead of wrapping round to an
    // early sample.
    return static_cast<unsigned int>(std::min<std::uint64_t>(index, 0xffffffffu));
}

} // namespace

std::shared_ptr<Foundation::TaskPool> drawWaveformTaskPoolInstance()
{
    boost::call_once(once_flag_draw_waveform_task_pool, &initializeDrawWaveformTaskPool);
    return *draw_waveform_task_pool;
}

DrawWaveformTask::DrawWaveformTask(const std::weak_ptr<NewAudioClip>& clip,
                                   const std::shared_ptr<WaveformDataTask>& dataTask, std::uint32_t pixelLength,
                                   const MediaTime& start, const MediaTime& end)
    : m_clip(clip)
    , m_data_task(dataTask)
    , m_pixel_length(pixelLength)
    , m_start(start)
    , m_end(end)
{
}

DrawWaveformTask::~DrawWaveformTask() = default;

void DrawWaveformTask::cancel()
{
    // Both flags change under the wait mutex; otherwise the wake could fall between the drawing
    // thread's test and its sleep and be missed.
    std::lock_guard<std::mutex> lock(m_wait_mutex);
    m_cancelled = true;
    m_wake_pending = true;
    m_wait_condition.notify_all();
}

void DrawWaveformTask::waveformDataUpdated()
{
    std::lock_guard<std::mutex> lock(m_wait_mutex);
    m_wake_pending = true;
    m_wait_condition.notify_all();
}

Graphics::BezierPath DrawWaveformTask::waveformPath() const
{
    std::lock_guard<std::mutex> lock(m_path_mutex);
    return m_path;
}

void DrawWaveformTask::run()
{
    try {
        Foundation::AutoMemoryPool pool;
        if (!m_data_task)
            return;
        if (m_pixel_length > 0 && !m_cancelled)
            drawColumns();
        // Also reached after a cancelled or empty drawing, so the clip still hears of the end.
        postUpdate();
    } catch (...) {
        Foundation::ExceptionManager::instance().logStandardException("NewAudioClip::DrawWaveformTask::run");
    }
}

void DrawWaveformTask::drawColumns()
{
    const WaveformDataBuffer& buffer = m_data_task->buffer();
    const double length = double(m_end.seconds()) - double(m_start.seconds());
    const double start = m_start.seconds();
    unsigned int position = clampedIndex(sampleIndex(start));
    bool firstColumn = true;
    for (std::uint32_t column = 0; column < m_pixel_length; ++column) {
        // Worked out from the column number, so rounding errors do not add up. With 16 columns
        // over 8 s from 2 s, column 0 ends at 2.5 s and takes samples 8000 to 9999.
        const double columnEnd = (column + 1) * length / m_pixel_length + start;
        const unsigned int end = clampedIndex(sampleIndex(columnEnd));
        unsigned int minimum = 128;
        unsigned int maximum = 128;
        for (;;) {
            if (m_cancelled)
                return;
            // A data task cancelled before it ran never finishes; there is nothing more to wait for.
            const bool dataEnded = m_data_task->isFinished() || m_data_task->wasCancelled();
            // Read after the finished flag: once that is set no append follows, so this length is
            // final. The other way round, a last chunk arriving between the two reads would be
            // left out.
            const unsigned int available = buffer.length();
            if (end <= available) {
                buffer.minMax(position, end, minimum, maximum);
                position = end;
                break;
            }
            if (dataEnded) {
                // The sound ends before this column does; later columns get an empty range and a
                // flat stroke at 0.
                buffer.minMax(position, available, minimum, maximum);
                position = available;
                break;
            }
            // Shows what is drawn so far while the rest is decoded.
            if (!firstColumn)
                postUpdate();
            if (!waitForData())
                return;
        }
        drawColumn(column, minimum, maximum);
        firstColumn = false;
    }
}

bool DrawWaveformTask::waitForData()
{
    std::unique_lock<std::mutex> lock(m_wait_mutex);
    m_wait_condition.wait_for(lock, LongestWait, [this] { return m_wake_pending; });
    // Clears the wake only; m_cancelled stays set, so a cancel is still seen here and at the top
    // of the column loop.
    m_wake_pending = false;
    return !m_cancelled;
}

void DrawWaveformTask::drawColumn(std::uint32_t column, unsigned int minimum, unsigned int maximum)
{
    const auto x = static_cast<float>(column);
    // 128 maps to 0, 255 to 1 and 0 to about -1.008.
    const double low = (double(minimum) - 128.0) / 127.0;
    const double high = (double(maximum) - 128.0) / 127.0;
    std::lock_guard<std::mutex> lock(m_path_mutex);
    m_path.moveTo(geometry::Point(x, static_cast<float>(low)));
    m_path.lineTo(geometry::Point(x, static_cast<float>(high)));
}

void DrawWaveformTask::postUpdate()
{
    Foundation::PerformFunctionOnMainThread(
        [clip = m_clip, task = weak_from_this()] { NewAudioClip::drawWaveformUpdated(clip, task); });
}

} // namespace Orbel::MotionFramework
