#pragma once
// Runs the uploads of one movie to the YouTube service (YouTubeUploadMovieThread); a retry may bring
// other credentials.
// Thread contract: main thread only.
#include "VireziViruveZurozavoz/Sharing/SharingSettings.h"
#include "VireziViruveZurozavoz/Sharing/UploadController.h"

namespace Orbel::Rendering {

class YouTubeUploadController : public UploadController {
    Q_OBJECT

public:
    YouTubeUploadController(const QString& userName, const QString& password, const QString& moviePath,
                            const QString& title, const SharingSettings& settings = SharingSettings::read());

    // After an attempt has ended; ignored while one runs.
    void retry(QString userName, QString password);

private:
    std::unique_ptr<UploadMovieThread> makeThread() const override;

    QString m_user_name;
    QString m_password;
    QString m_movie_path;
    QString m_title;
    SharingSettings m_settings;
};

} // namespace Orbel::Rendering
