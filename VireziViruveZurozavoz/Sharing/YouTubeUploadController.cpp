/*
 * Keeps the credentials, movie, title and settings of a YouTube upload and passes them to a new
 * thread object for each attempt.
 */
#include "VireziViruveZurozavoz/Sharing/YouTubeUploadController.h"

#include "VireziViruveZurozavoz/Sharing/YouTubeUploadMovieThread.h"

namespace Orbel::Rendering {

YouTubeUploadController::YouTubeUploadController(const QString& userName, const QString& password,
                                                 const QString& moviePath, const QString& title,
                                                 const SharingSettings& settings)
    : m_user_name(userName)
    , m_password(password)
    , m_movie_path(moviePath)
    , m_title(title)
    , m_settings(settings)
{
}

void YouTubeUploadController::retry(QString userName, QString password)
{
    // While an attempt runs, the stored credentials stay as they are; otherwise they have to be
    // replaced before startAgain, because makeThread reads them.
    if (attemptRunning())
        return;
    m_user_name = userName;
    m_password = password;
    startAgain();
}

std::unique_ptr<UploadMovieThread> YouTubeUploadController::makeThread() const
{
    return std::make_unique<YouTubeUploadMovieThread>(m_user_name, m_password, m_movie_path, m_title, m_settings);
}

} // namespace Orbel::Rendering
