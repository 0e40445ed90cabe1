#pragma once
// Runs the uploads of one movie to the Facebook service (FacebookUploadMovieThread); a retry sends the
// same movie with the same token again.
// Thread contract: main thread only.
#include "VireziViruveZurozavoz/Sharing/SharingSettings.h"
#include "VireziViruveZurozavoz/Sharing/UploadController.h"

namespace Orbel::Rendering {

class FacebookUploadController : public UploadController {
    Q_OBJECT

public:
    FacebookUploadController(const QString& token, const QString& moviePath, const QString& title,
                             const QString& description, const SharingSettings& settings = SharingSettings::read());

    // After an attempt has ended; ignored while one runs.
    void retry();

private:
    std::unique_ptr<UploadMovieThread> makeThread() const override;

    QString m_token;
    QString m_movie_path;
    QString m_title;
    QString m_description;
    SharingSettings m_settings;
};

} // namespace Orbel::Rendering
