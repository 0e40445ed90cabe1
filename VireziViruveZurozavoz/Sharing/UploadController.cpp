/*
 * Owns one upload thread at a time and turns its signals into begin, progress and finish signals
 * of its own. takeThread replaces the previous thread and connects the new one, and start or
 * startAgain then launches it. The slots compare sender() with the current thread, so a late
 * report of a replaced attempt is dropped.
 */
#include "VireziViruveZurozavoz/Sharing/UploadController.h"

#include "VireziViruveZurozavoz/Sharing/UploadMovieThread.h"

#include <QTimer>

namespace Orbel::Rendering {

UploadController::UploadController() = default;

UploadController::~UploadController()
{
    if (m_thread)
        m_thread->disconnect(this);
}

void UploadController::takeThread()
{
    if (m_thread)
        m_thread->disconnect(this);
    m_thread = makeThread();
    connect(m_thread.get(), &QThread::started, this, &UploadController::threadStarted);
    connect(m_thread.get(), &QThread::finished, this, &UploadController::threadFinished);
    connect(m_thread.get(), &UploadMovieThread::progress, this, &UploadController::threadUploadProgress);
    // An attempt made after a cancel is stopped before it starts, so it ends without a worker.
    if (m_cancelled)
        m_thread->abort();
}

bool UploadController::attemptRunning() const
{
    // A thread not yet started counts as running, so a cancel during the start delay reaches it
    // and startAgain refuses.
    return m_thread && !m_thread->isFinished();
}

void UploadController::start()
{
    if (m_thread)
        return;
    takeThread();
    UploadMovieThread* thread = m_thread.get();
    // The thread is the timer's context: if it is destroyed within the delay, the start is
    // dropped.
    QTimer::singleShot(StartDelay, thread, [thread] { thread->start(); });
}

bool UploadController::startAgain()
{
    if (attemptRunning())
        return false;
    takeThread();
    m_thread->start(QThread::InheritPriority);
    return true;
}

void UploadController::cancel()
{
    if (attemptRunning())
        m_thread->abort();
    m_cancelled = true;
}

void UploadController::threadStarted()
{
    if (sender() == m_thread.get())
        emit beginUpload();
}

void UploadController::threadUploadProgress(qint64 bytesSent, qint64 bytesTotal)
{
    if (sender() == m_thread.get() && bytesTotal > 0)
        emit updateUploadProgress(static_cast<float>(static_cast<double>(bytesSent) / static_cast<double>(bytesTotal)));
}

void UploadController::threadFinished()
{
    if (sender() != m_thread.get())
        return;
    emit finishUpload(m_cancelled ? CancelledStatus : m_thread->result(), m_thread->videoId());
}

} // namespace Orbel::Rendering
