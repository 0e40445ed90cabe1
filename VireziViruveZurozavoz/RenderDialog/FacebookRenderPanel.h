#pragma once
// The "Facebook" tab: once the user has authorised uploads in the service's log-in dialog, renders the
// movie (shorter than 20 minutes) in one of three formats and uploads it with a title and a description;
// a failed upload can be retried, and on success the dialog is handed the video's page on the configured
// web host.
// Thread contract: main thread only.
#include "VireziViruveZurozavoz/RenderDialog/UploadRenderPanel.h"

class QPushButton;
class QTextEdit;

namespace Orbel::Rendering {

class FacebookWebViewFactory;

class FacebookRenderPanel : public UploadRenderPanel {
    Q_OBJECT

public:
    // Movies of this length or longer cannot be made on the panel.
    static constexpr float LengthLimitSeconds = 1200.0f;

    // Takes the factory of the log-in's web view (not null).
    FacebookRenderPanel(FacebookWebViewFactory* factory, const MotionFramework::AspectRatio& aspectRatio,
                        const geometry::Size& movieSize);
    ~FacebookRenderPanel() override;

    QString identifier() const override { return QStringLiteral("facebook"); }
    QString displayTitle() const override { return m_display_title; }
    // Also needs an accepted log-in.
    bool canStart() const override;
    // The video's page once uploaded, else nothing to do with the movie.
    RenderPostAction renderPostAction() const override;

    // The plain text, trimmed.
    QString description() const;
    void setDescription(const QString& description);
    QString accessToken() const { return m_access_token; }

    // The controls, for those who drive the panel as a user would.
    QTextEdit* descriptionField() const { return m_description; }
    QPushButton* authorizeButton() const { return m_authorize; }

public slots:
    // Opens the log-in dialog.
    void authorize();

protected:
    std::unique_ptr<UploadController> makeUploadController(const SharingSettings& settings) override;
    void retryUpload(UploadController& controller) override;

private slots:
    void authorizeDialogDone(int result);

private:
    void layOut();

    std::unique_ptr<FacebookWebViewFactory> m_factory;
    QString m_display_title;
    QTextEdit* m_description = nullptr;
    QPushButton* m_authorize = nullptr;
    QString m_access_token;
};

} // namespace Orbel::Rendering
