#pragma once
// One attempt to upload a movie to the Facebook service: `run` makes a FacebookUploadRequest on the upload
// thread, so the network objects and their handlers all live there, and ends with its status (0 uploaded,
// 2 failed or stopped) and the new video's id.
// Thread contract: as UploadMovieThread.
#include "VireziViruveZurozavoz/Sharing/SharingSettings.h"
#include "VireziViruveZurozavoz/Sharing/UploadMovieThread.h"

namespace Orbel::Rendering {

class FacebookUploadMovieThread : public UploadMovieThread {
    Q_OBJECT

public:
    FacebookUploadMovieThread(const QString& token, const QString& moviePath, const QString& title,
                              const QString& description, const SharingSettings& settings);
    ~FacebookUploadMovieThread() override;

protected:
    void run() override;

private:
    QString m_token;
    QString m_movie_path;
    QString m_title;
    QString m_description;
    SharingSettings m_settings;
};

} // namespace Orbel::Rendering
