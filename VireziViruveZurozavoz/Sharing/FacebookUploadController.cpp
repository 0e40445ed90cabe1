/*
 * Keeps the token, movie path, texts and settings and builds a fresh upload thread from them on
 * each makeThread call, so a repeated attempt gets the same values and a request of its own.
 */
#include "VireziViruveZurozavoz/Sharing/FacebookUploadController.h"

#include "VireziViruveZurozavoz/Sharing/FacebookUploadMovieThread.h"

namespace Orbel::Rendering {

FacebookUploadController::FacebookUploadController(const QString& token, const QString& moviePath, const QString& title,
                                                   const QString& description, const SharingSettings& settings)
    : m_token(token)
    , m_movie_path(moviePath)
    , m_title(title)
    , m_description(description)
    , m_settings(settings)
{
}

void FacebookUploadController::retry()
{
    startAgain();
}

std::unique_ptr<UploadMovieThread> FacebookUploadController::makeThread() const
{
    return std::make_unique<FacebookUploadMovieThread>(m_token, m_movie_path, m_title, m_description, m_settings);
}

} // namespace Orbel::Rendering
