/*
 * Adapts the common upload panel to YouTube by adding the account fields, the length limit, the
 * upload controller and the page to open afterwards. The base class decides when each part runs:
 * makeUploadController after a successful render, retryUpload on Retry and renderPostAction once
 * the video is uploaded. The fields are read at those moments, so the account text in use is what
 * they hold then. Of the two account fields, only the user name is put into the render settings
 * here.
 */
#include "VireziViruveZurozavoz/RenderDialog/YouTubeRenderPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "OrbelFoundation/Properties.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderSettingsKeys.h"
#include "VireziViruveZurozavoz/RenderDialog/SharingPanelParts.h"
#include "VireziViruveZurozavoz/Sharing/YouTubeUploadController.h"

namespace Orbel::Rendering {

using namespace SharingPanelParts;

namespace {

const std::uint32_t YouTubeVideoBitRate = 9502720;
// Only fills the message; the check itself uses LengthLimitSeconds. The two have to change
// together: 15 minutes times 60 is 900 seconds.
const int YouTubeLimitMinutes = 15;

} // namespace

YouTubeRenderPanel::YouTubeRenderPanel(const MotionFramework::AspectRatio& aspectRatio, const geometry::Size& movieSize)
    : UploadRenderPanel(aspectRatio, movieSize, QString(), YouTubeVideoBitRate, LengthLimitSeconds,
                        tr("YouTube movies are limited to %1 minutes.").arg(YouTubeLimitMinutes))
    , m_display_title(tr("YouTube"))
{
    // Has to run in the constructor, since the account accessors use the two fields without a null
    // check. The base constructor has already made the title, format and motion blur controls that
    // it places.
    layOut();
}

void YouTubeRenderPanel::layOut()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(0);

    m_username = new QLineEdit;
    // This name and "password" below match the base panel's style sheet, which fixes both fields
    // at 120 pixels.
    m_username->setObjectName("username");
    m_password = new QLineEdit;
    m_password->setObjectName("password");
    m_password->setEchoMode(QLineEdit::Password);

    addRow(layout, tr("Username"), m_username, 2);
    layout->addSpacing(4);
    addRow(layout, tr("Password"), m_password, 2);
    layout->addSpacing(12);
    addRow(layout, tr("Title"), titleField(), 2);
    layout->addSpacing(12);
    addRow(layout, tr("Video Format"), videoFormatBox(), 0);
    layout->addSpacing(12);
    addRow(layout, QString(), motionBlurBox(), 0);
    // Takes up the spare height, which keeps the status pages at the bottom edge.
    layout->addStretch();
    layout->addWidget(statusPages());
}

// False without a model too, not only for a movie of 900 seconds or more.
bool YouTubeRenderPanel::canStart() const
{
    return withinLengthLimit();
}

QString YouTubeRenderPanel::username() const
{
    return m_username->text().trimmed();
}

void YouTubeRenderPanel::setUsername(const QString& username)
{
    m_username->setText(username.trimmed());
}

// Not trimmed, unlike the user name, because a space at either end can belong to a password.
QString YouTubeRenderPanel::password() const
{
    return m_password->text();
}

void YouTubeRenderPanel::setPassword(const QString& password)
{
    m_password->setText(password);
}

// finishUpload reaches this override after a failure, which is what lets the user correct the
// credentials before Retry.
void YouTubeRenderPanel::enableUserInterface()
{
    setInputsEnabled({m_username, m_password}, true);
    UploadRenderPanel::enableUserInterface();
}

void YouTubeRenderPanel::disableUserInterface()
{
    setInputsEnabled({m_username, m_password}, false);
    UploadRenderPanel::disableUserInterface();
}

void YouTubeRenderPanel::loadFromRenderSettings(const Foundation::Properties& settings)
{
    UploadRenderPanel::loadFromRenderSettings(settings);
    const auto user = settings.find(Foundation::makeString(settingsKey(RenderSettingsKeys::Username, identifier())));
    if (user != settings.end()) {
        // The pointer form of any_cast gives null for a value of another type instead of throwing,
        // so such a value, like a missing key, leaves the field unchanged.
        if (const auto* text = boost::any_cast<Foundation::String>(&user->second))
            setUsername(Foundation::getQString(*text));
    }
}

void YouTubeRenderPanel::saveToRenderSettings(Foundation::Properties& settings)
{
    UploadRenderPanel::saveToRenderSettings(settings);
    settings[Foundation::makeString(settingsKey(RenderSettingsKeys::Username, identifier()))] =
        Foundation::makeString(username());
}

// Runs after the render, so moviePath() is already set.
std::unique_ptr<UploadController> YouTubeRenderPanel::makeUploadController(const SharingSettings& settings)
{
    return std::make_unique<YouTubeUploadController>(username(), password(), moviePath(), title(), settings);
}

void YouTubeRenderPanel::retryUpload(UploadController& controller)
{
    // The cast holds because the base passes only the controller that makeUploadController
    // created; a change of type there has to be made here as well. Only the credentials are handed
    // over again, not the title or the movie path.
    static_cast<YouTubeUploadController&>(controller).retry(username(), password());
}

RenderPostAction YouTubeRenderPanel::renderPostAction() const
{
    return videoPagePostAction(uploadSettings().youTubeWebHost, QStringLiteral("/my_videos_edit"),
                               QStringLiteral("video_id"));
}

} // namespace Orbel::Rendering
