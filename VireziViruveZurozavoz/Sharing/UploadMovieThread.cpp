/*
 * Runs one network worker inside a thread's event loop and carries its outcome out as the loop's
 * exit code. endAttempt stores the video id and leaves the loop, runWorker keeps the code as the
 * result, and abort reaches the worker through a pointer guarded by the mutex.
 */
#include "VireziViruveZurozavoz/Sharing/UploadMovieThread.h"

#include <QMetaObject>

namespace Orbel::Rendering {

void UploadMovieThread::abort()
{
    m_stopped = true;
    std::lock_guard<std::mutex> lock(m_worker_mutex);
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, "abort", Qt::QueuedConnection);
}

void UploadMovieThread::abortAndWait()
{
    if (isRunning()) {
        abort();
        wait();
    }
}

void UploadMovieThread::runWorker(const std::function<QObject*()>& makeWorker, const std::function<void()>& begin)
{
    if (m_stopped) {
        m_result = FailedStatus;
        return;
    }
    QObject* worker = makeWorker();
    {
        std::lock_guard<std::mutex> lock(m_worker_mutex);
        m_worker = worker;
    }
    begin();
    m_result = exec();
    {
        // Cleared before the deletion, so abort cannot post to a deleted worker.
        std::lock_guard<std::mutex> lock(m_worker_mutex);
        m_worker = nullptr;
    }
    delete worker;
}

void UploadMovieThread::endAttempt(int status, const QString& videoId)
{
    m_video_id = videoId;
    exit(status);
}

} // namespace Orbel::Rendering
