#pragma once
// The "YouTube" tab: renders the movie (shorter than 15 minutes) in one of three formats and uploads it
// with the account's user name and password; a failed upload can be retried with other credentials, and
// on success the dialog is handed the video's edit page on the configured web host.
// Thread contract: main thread only.
#include "VireziViruveZurozavoz/RenderDialog/UploadRenderPanel.h"

class QLineEdit;

namespace Orbel::Rendering {

class YouTubeRenderPanel : public UploadRenderPanel {
    Q_OBJECT

public:
    // Movies of this length or longer cannot be made on the panel.
    static constexpr float LengthLimitSeconds = 900.0f;

    YouTubeRenderPanel(const MotionFramework::AspectRatio& aspectRatio, const geometry::Size& movieSize);

    QString identifier() const override { return QStringLiteral("youtube"); }
    QString displayTitle() const override { return m_display_title; }
    bool canStart() const override;
    // The video's edit page once uploaded, else nothing to do with the movie.
    RenderPostAction renderPostAction() const override;
    // Also the user name and the password.
    void enableUserInterface() override;
    void disableUserInterface() override;
    // Also the user name.
    void loadFromRenderSettings(const Foundation::Properties& settings) override;
    void saveToRenderSettings(Foundation::Properties& settings) override;

    QString username() const;
    void setUsername(const QString& username);
    // As typed.
    QString password() const;
    void setPassword(const QString& password);

    // The controls, for those who drive the panel as a user would.
    QLineEdit* usernameField() const { return m_username; }
    QLineEdit* passwordField() const { return m_password; }

protected:
    std::unique_ptr<UploadController> makeUploadController(const SharingSettings& settings) override;
    void retryUpload(UploadController& controller) override;

private:
    void layOut();

    QString m_display_title;
    QLineEdit* m_username = nullptr;
    QLineEdit* m_password = nullptr;
};

} // namespace Orbel::Rendering
