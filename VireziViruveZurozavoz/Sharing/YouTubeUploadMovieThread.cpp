/*
 * Drives one log-in followed by one upload and translates the uploader's callbacks into the
 * attempt's exit status. run starts the log-in, loginSucceeded chains the upload on the same event
 * loop, and the callbacks that report an end call endAttempt, which lets run return.
 */
#include "VireziViruveZurozavoz/Sharing/YouTubeUploadMovieThread.h"

#include "VireziViruveZurozavoz/Sharing/YouTubeUploader.h"

namespace Orbel::Rendering {

YouTubeUploadMovieThread::YouTubeUploadMovieThread(const QString& userName, const QString& password,
                                                   const QString& moviePath, const QString& title,
                                                   const SharingSettings& settings)
    : m_user_name(userName)
    , m_password(password)
    , m_movie_path(moviePath)
    , m_title(title)
    , m_settings(settings)
{
}

YouTubeUploadMovieThread::~YouTubeUploadMovieThread()
{
    abortAndWait();
}

void YouTubeUploadMovieThread::run()
{
    runWorker(
        [this] {
            // Made inside run, so the uploader and its network manager belong to the upload
            // thread.
            m_uploader = new YouTubeUploader(this, m_settings);
            return m_uploader;
        },
        [this] { m_uploader->login(m_user_name, m_password); });
    m_uploader = nullptr;
}

void YouTubeUploadMovieThread::loginFailed()
{
    endAttempt(1);
}

void YouTubeUploadMovieThread::loginSucceeded()
{
    // A stop that arrives as the log-in ends may find no request to abort; the flag keeps the
    // upload from starting.
    if (stopped()) {
        endAttempt(FailedStatus);
        return;
    }
    m_uploader->upload(m_movie_path, m_title, QString(), QStringLiteral("Film"), QStringList());
}

void YouTubeUploadMovieThread::uploadFailed()
{
    endAttempt(FailedStatus);
}

void YouTubeUploadMovieThread::uploadSucceeded(QString videoId)
{
    endAttempt(0, videoId);
}

void YouTubeUploadMovieThread::uploadProgress(qint64 bytesSent, qint64 bytesTotal)
{
    emit progress(bytesSent, bytesTotal);
}

} // namespace Orbel::Rendering
