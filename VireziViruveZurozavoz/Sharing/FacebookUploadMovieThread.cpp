/*
 * Wraps one FacebookUploadRequest in the run of an upload thread: the first function given to
 * runWorker makes and connects the request, the second posts it through the pointer both share.
 */
#include "VireziViruveZurozavoz/Sharing/FacebookUploadMovieThread.h"

#include "VireziViruveZurozavoz/Sharing/FacebookUploadRequest.h"

namespace Orbel::Rendering {

FacebookUploadMovieThread::FacebookUploadMovieThread(const QString& token, const QString& moviePath,
                                                     const QString& title, const QString& description,
                                                     const SharingSettings& settings)
    : m_token(token)
    , m_movie_path(moviePath)
    , m_title(title)
    , m_description(description)
    , m_settings(settings)
{
}

FacebookUploadMovieThread::~FacebookUploadMovieThread()
{
    // Needed in this destructor because run reads this class's members, which are gone once the
    // body has returned.
    abortAndWait();
}

void FacebookUploadMovieThread::run()
{
    FacebookUploadRequest* request = nullptr;
    runWorker(
        [&] {
            request = new FacebookUploadRequest(m_settings, m_token, m_movie_path, m_title, m_description);
            connect(request, &FacebookUploadRequest::progress, this, &UploadMovieThread::progress);
            // The request is the context object, so the handler runs on the request's thread, not
            // on the one that owns this object.
            connect(request, &FacebookUploadRequest::ended, request,
                    [this](int status, const QString& videoId) { endAttempt(status, videoId); });
            return request;
        },
        [&] { request->post(); });
}

} // namespace Orbel::Rendering
