/*
 * Produces the clip's waveform path with two chained background tasks: one decodes the local file,
 * the other draws from that decoding. waveformWithPixelLength() starts both as needed, and a
 * progress report from the decoding is passed to the drawing, whose own reports tell observers
 * that the clip's image changed. The clip holds the current task of each kind, and reports from
 * any other task are ignored.
 */
#include "MotionFramework/Audio/AudioClip.h"

#include "MotionFramework/Audio/DrawWaveformTask.h"
#include "MotionFramework/Audio/WaveformDataTask.h"
#include "MotionFramework/Core/ClipContainer.h"
#include "OrbelFoundation/BezierPath.h"
#include "OrbelFoundation/TaskPool.h"
#include "OrbelFoundation/URL.h"

namespace Orbel::MotionFramework {

Graphics::BezierPath NewAudioClip::waveformWithPixelLength(std::uint32_t pixelLength)
{
    if (isValidAudio())
        launchWaveformDataThread();
    // Without a movie or any width there is nothing to draw. A decoding started just above keeps
    // running for a later request.
    if (!rawAudioMovie() || pixelLength == 0)
        return Graphics::BezierPath();
    // The range is in source time, so it starts at the trim in. A changed trim therefore makes the
    // present drawing stale.
    const MediaTime start = m_trim_in_time;
    const MediaTime end = m_trim_in_time + duration();
    // A drawing of another length or range, or of a decoding that was replaced (a new file), is stale.
    if (m_draw_waveform_task
        && (m_draw_waveform_task->pixelLength() != pixelLength || m_draw_waveform_task->start() != start
            || m_draw_waveform_task->end() != end || m_draw_waveform_task->dataTask() != m_waveform_data_task)) {
        m_draw_waveform_task->cancel();
        m_draw_waveform_task.reset();
    }
    if (m_draw_waveform_task)
        return m_draw_waveform_task->waveformPath();
    // Decoding starts only for local files, so other clips get an empty path here.
    if (!m_waveform_data_task)
        return Graphics::BezierPath();
    m_draw_waveform_task =
        std::make_shared<DrawWaveformTask>(shared_from_this(), m_waveform_data_task, pixelLength, start, end);
    // The member is set before the task is queued; otherwise an early report would not match it
    // and would be dropped.
    drawWaveformTaskPoolInstance()->addTask(m_draw_waveform_task);
    return m_draw_waveform_task->waveformPath();
}

// Starts at most one decoding; repeated calls do nothing until releaseWaveformThread() drops it.
void NewAudioClip::launchWaveformDataThread()
{
    if (m_waveform_data_task)
        return;
    const Foundation::URL url = URL();
    if (url.isEmpty() || !url.isLocalFileURL())
        return;
    m_waveform_data_task = std::make_shared<WaveformDataTask>(shared_from_this(), url.localFile());
    waveformDataTaskPoolInstance()->addTask(m_waveform_data_task);
}

// Leaves the drawing task in place. The next waveform request sees that its decoding is no longer
// the current one and replaces it.
void NewAudioClip::releaseWaveformThread()
{
    if (!m_waveform_data_task)
        return;
    m_waveform_data_task->cancel();
    m_waveform_data_task.reset();
}

void NewAudioClip::waveformDataUpdated(const std::weak_ptr<NewAudioClip>& weakClip,
                                       const std::weak_ptr<WaveformDataTask>& weakTask)
{
    const auto clip = weakClip.lock();
    const auto task = weakTask.lock();
    // Weak pointers let the clip or the task disappear before a report arrives. The identity test
    // drops late reports from a decoding that has since been replaced.
    if (!clip || !task || clip->m_waveform_data_task != task || !clip->m_draw_waveform_task)
        return;
    clip->m_draw_waveform_task->waveformDataUpdated();
}

void NewAudioClip::drawWaveformUpdated(const std::weak_ptr<NewAudioClip>& weakClip,
                                       const std::weak_ptr<DrawWaveformTask>& weakTask)
{
    const auto clip = weakClip.lock();
    const auto task = weakTask.lock();
    if (!clip || !task || clip->m_draw_waveform_task != task)
        return;
    // The signal and the container take the clip as its base type, and this pointer keeps it alive
    // through both calls.
    const std::shared_ptr<NewClip> self = clip;
    clip->m_image_source_changed_signal(self, false);
    if (const auto container = clip->clipContainer())
        container->containedClipImageSourceChanged(self, false);
}

} // namespace Orbel::MotionFramework
