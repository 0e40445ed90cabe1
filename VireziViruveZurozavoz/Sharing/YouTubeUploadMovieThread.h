#pragma once
// One attempt to put a movie on the YouTube service: `run` makes a YouTubeUploader on the upload thread,
// logs in, uploads with the category "Film", and ends with the status: 0 uploaded, 1 log-in failed,
// 2 upload failed or stopped. A stop during the log-in aborts it and sends no upload.
// Thread contract: as UploadMovieThread; the status callbacks run on the upload thread.
#include "VireziViruveZurozavoz/Sharing/SharingSettings.h"
#include "VireziViruveZurozavoz/Sharing/UploadMovieThread.h"
#include "VireziViruveZurozavoz/Sharing/YouTubeUploaderStatusInterface.h"

namespace Orbel::Rendering {

class YouTubeUploader;

class YouTubeUploadMovieThread : public UploadMovieThread, public YouTubeUploaderStatusInterface {
    Q_OBJECT

public:
    YouTubeUploadMovieThread(const QString& userName, const QString& password, const QString& moviePath,
                             const QString& title, const SharingSettings& settings);
    ~YouTubeUploadMovieThread() override;

protected:
    void run() override;

private:
    void loginFailed() override;
    void loginSucceeded() override;
    void uploadFailed() override;
    void uploadSucceeded(QString videoId) override;
    void uploadProgress(qint64 bytesSent, qint64 bytesTotal) override;

    YouTubeUploader* m_uploader = nullptr;
    QString m_user_name;
    QString m_password;
    QString m_movie_path;
    QString m_title;
    SharingSettings m_settings;
};

} // namespace Orbel::Rendering
