/*
 * Owns the hand-off thread and passes its start and end on as the controller's own signals. start
 * makes the thread and lets a timer begin it; the thread's signals are queued back to the
 * controller's thread, where threadFinished turns the outcome into a status.
 */
#include "VireziViruveZurozavoz/Sharing/IDVDUploadController.h"

#include <QTimer>

namespace Orbel::Rendering {

IDVDUploadController::IDVDUploadController(const QString& projectName, const QString& projectPath,
                                           const QString& moviePath, bool createNewProject,
                                           const MotionFramework::AspectRatio& aspectRatio, int videoStandard,
                                           Kinemora::Platform::DvdAuthoringScriptingMaker makeScripting,
                                           SendMovieToIDVDThread::Sleeper sleeper)
    : m_project_name(projectName)
    , m_project_path(projectPath)
    , m_movie_path(moviePath)
    , m_create_new_project(createNewProject)
    , m_aspect_ratio(aspectRatio)
    , m_video_standard(videoStandard)
    , m_make_scripting(std::move(makeScripting))
    , m_sleeper(std::move(sleeper))
{
}

// A thread that is not running, even one still waiting for its delay, is destroyed with the
// controller. Destroying a running QThread would end the program, so a running one is released and
// deletes itself once finished.
IDVDUploadController::~IDVDUploadController()
{
    if (!m_thread)
        return;
    m_thread->disconnect(this);
    if (m_thread->isRunning()) {
        SendMovieToIDVDThread* thread = m_thread.release();
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    }
}

void IDVDUploadController::start()
{
    // m_thread is not reset after the end, so a second call does nothing.
    if (m_thread)
        return;
    m_thread =
        std::make_unique<SendMovieToIDVDThread>(m_project_name, m_project_path, m_movie_path, m_create_new_project,
                                                m_aspect_ratio, m_video_standard, m_make_scripting, m_sleeper);
    connect(m_thread.get(), &QThread::started, this, &IDVDUploadController::threadStarted);
    connect(m_thread.get(), &QThread::finished, this, &IDVDUploadController::threadFinished);
    SendMovieToIDVDThread* thread = m_thread.get();
    // Tied to the thread object, so nothing is started if the controller goes during the delay.
    QTimer::singleShot(StartDelay, thread, [thread] { thread->start(); });
}

void IDVDUploadController::threadStarted()
{
    emit beginUpload();
}

void IDVDUploadController::threadFinished()
{
    // Stored before the signal, so a slot of finishUpload can already read outcome.
    m_outcome = m_thread->outcome();
    if (m_cancelled)
        emit finishUpload(CancelledStatus);
    else
        emit finishUpload(m_outcome == SendMovieToIDVDThread::HandedOff ? HandedOffStatus : NotHandedOffStatus);
}

} // namespace Orbel::Rendering
