#include "VireziViruveZurozavoz/RenderDialog/YouTubeRenderPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "OrbelFoundation/Properties.h"
#include "VireziViruveZurozavoz/Formats/MovieFormat.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderSettingsKeys.h"
#include "VireziViruveZurozavoz/RenderDialog/SharingPanelParts.h"
#include "VireziViruveZurozavoz/Sharing/YouTubeUploadController.h"

namespace Orbel::Rendering {

using namespace SharingPanelParts;

namespace {

const std::uint32_t StandardVideoBitRate = 9502720;
const int LimitMinutes = 15;

QString key(const char* pattern)
{
    return QString::fromLatin1(pattern).arg(QStringLiteral("youtube"));
}

} // namespace

YouTubeRenderPanel::YouTubeRenderPanel(const MotionFramework::AspectRatio& aspectRatio, const geometry::Size& movieSize)
    : UploadRenderPanel(aspectRatio, movieSize, QString())
    , m_display_title(tr("YouTube"))
{
    layOut();
    setMotionBlur(false);
    setVideoFormat(StandardDefinition);
}

void YouTubeRenderPanel::layOut()
{
    setStyleSheet("* QLabel#label { min-width: 180px; max-width: 180px; }"
                  "* QLabel#warning { color: red; font-weight: bold; }"
                  "* QLabel#error { color: red; font-weight: bold; }"
                  "* QProgressBar { min-width: 200px; max-width: 200px; }"
                  "* QLineEdit#username { min-width: 120px; max-width: 120px; }"
                  "* QLineEdit#password { min-width: 120px; max-width: 120px; }"
                  "* QLineEdit#title { min-width: 200px; max-width: 200px; }");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(0);

    m_username = new QLineEdit;
    m_username->setObjectName("username");
    m_password = new QLineEdit;
    m_password->setObjectName("password");
    m_password->setEchoMode(QLineEdit::Password);
    m_title = new QLineEdit;
    m_title->setObjectName("title");
    m_video_format = new QComboBox;
    m_video_format->addItems(
        {tr("Standard Definition (360p)"), tr("High Definition (720p)"), tr("High Definition (1080p)")});
    m_motion_blur = new QCheckBox(tr("Motion Blur Enabled"));

    addRow(layout, tr("Username"), m_username, 2);
    layout->addSpacing(4);
    addRow(layout, tr("Password"), m_password, 2);
    layout->addSpacing(12);
    addRow(layout, tr("Title"), m_title, 2);
    layout->addSpacing(12);
    addRow(layout, tr("Video Format"), m_video_format, 0);
    layout->addSpacing(12);
    addRow(layout, QString(), m_motion_blur, 0);
    layout->addStretch();
    layout->addWidget(statusPages());
}

bool YouTubeRenderPanel::canStart() const
{
    return motionModel() && totalDuration() < LengthLimitSeconds;
}

QString YouTubeRenderPanel::title() const
{
    const QString title = m_title->text().trimmed();
    return title.isEmpty() ? tr("Untitled") : title;
}

void YouTubeRenderPanel::setTitle(const QString& title)
{
    m_title->setText(title.trimmed());
}

QString YouTubeRenderPanel::username() const
{
    return m_username->text().trimmed();
}

void YouTubeRenderPanel::setUsername(const QString& username)
{
    m_username->setText(username.trimmed());
}

QString YouTubeRenderPanel::password() const
{
    return m_password->text();
}

void YouTubeRenderPanel::setPassword(const QString& password)
{
    m_password->setText(password);
}

bool YouTubeRenderPanel::motionBlur() const
{
    return m_motion_blur->isChecked();
}

void YouTubeRenderPanel::setMotionBlur(bool enabled)
{
    m_motion_blur->setChecked(enabled);
}

int YouTubeRenderPanel::videoFormat() const
{
    return m_video_format->currentIndex();
}

void YouTubeRenderPanel::setVideoFormat(int index)
{
    if (index >= 0 && index < VideoFormatChoices)
        m_video_format->setCurrentIndex(index);
}

boost::shared_ptr<MovieFormat> YouTubeRenderPanel::movieFormat() const
{
    return videoServiceMovieFormat(aspectRatio(), videoFormat(), StandardVideoBitRate);
}

void YouTubeRenderPanel::enableUserInterface()
{
    for (QWidget* input :
         std::initializer_list<QWidget*>{m_username, m_password, m_title, m_video_format, m_motion_blur})
        input->setEnabled(true);
}

void YouTubeRenderPanel::disableUserInterface()
{
    for (QWidget* input :
         std::initializer_list<QWidget*>{m_username, m_password, m_title, m_video_format, m_motion_blur})
        input->setEnabled(false);
}

void YouTubeRenderPanel::loadFromRenderSettings(const Foundation::Properties& settings)
{
    BaseRenderPanel::loadFromRenderSettings(settings);
    const auto user = settings.find(Foundation::makeString(key(RenderSettingsKeys::Username)));
    if (user != settings.end()) {
        if (const auto* text = boost::any_cast<Foundation::String>(&user->second))
            setUsername(Foundation::getQString(*text));
    }
    bool blur = false;
    if (storedFlag(settings, key(RenderSettingsKeys::MotionBlurEnabled), blur))
        setMotionBlur(blur);
    int index = 0;
    if (storedIndex(settings, key(RenderSettingsKeys::VideoFormat), index))
        setVideoFormat(index);
}

void YouTubeRenderPanel::saveToRenderSettings(Foundation::Properties& settings)
{
    BaseRenderPanel::saveToRenderSettings(settings);
    settings[Foundation::makeString(key(RenderSettingsKeys::Username))] = Foundation::makeString(username());
    settings[Foundation::makeString(key(RenderSettingsKeys::MotionBlurEnabled))] = motionBlur();
    settings[Foundation::makeString(key(RenderSettingsKeys::VideoFormat))] = videoFormat();
}

void YouTubeRenderPanel::viewWillBeSwappedIn()
{
    if (totalDuration() > LengthLimitSeconds)
        statusPages()->warningLabel()->setText(tr("YouTube movies are limited to %1 minutes.").arg(LimitMinutes));
    statusPages()->setCurrentIndex(UploadStatusPages::WarningPage);
    statusPages()->setProgress(0);
    setTitle(defaultFilename());
}

std::unique_ptr<UploadController> YouTubeRenderPanel::makeUploadController(const SharingSettings& settings)
{
    return std::make_unique<YouTubeUploadController>(username(), password(), moviePath(), title(), settings);
}

void YouTubeRenderPanel::retryUpload(UploadController& controller)
{
    static_cast<YouTubeUploadController&>(controller).retry(username(), password());
}

RenderPostAction YouTubeRenderPanel::renderPostAction() const
{
    if (!videoId().isEmpty()) {
        QUrl page = SharingSettings::secureAddress(uploadSettings().youTubeWebHost, QStringLiteral("/my_videos_edit"));
        if (page.isValid()) {
            QUrlQuery query;
            query.addQueryItem(QStringLiteral("video_id"), videoId());
            page.setQuery(query);
            return RenderPostAction(page, RenderPostAction::OpenUrl);
        }
    }
    return RenderPostAction(moviePath(), RenderPostAction::DoNothing);
}

} // namespace Orbel::Rendering
