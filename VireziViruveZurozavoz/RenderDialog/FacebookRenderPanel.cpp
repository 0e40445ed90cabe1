#include "VireziViruveZurozavoz/RenderDialog/FacebookRenderPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "OrbelFoundation/Exception.h"
#include "OrbelFoundation/Properties.h"
#include "VireziViruveZurozavoz/Formats/MovieFormat.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderSettingsKeys.h"
#include "VireziViruveZurozavoz/RenderDialog/SharingPanelParts.h"
#include "VireziViruveZurozavoz/Sharing/FacebookLoginDialog.h"
#include "VireziViruveZurozavoz/Sharing/FacebookUploadController.h"
#include "VireziViruveZurozavoz/Sharing/FacebookWebViewFactory.h"

namespace Orbel::Rendering {

using namespace SharingPanelParts;

namespace {

const std::uint32_t StandardVideoBitRate = 1187840;
const int LimitMinutes = 20;

QString key(const char* pattern)
{
    return QString::fromLatin1(pattern).arg(QStringLiteral("facebook"));
}

} // namespace

FacebookRenderPanel::FacebookRenderPanel(FacebookWebViewFactory* factory,
                                         const MotionFramework::AspectRatio& aspectRatio,
                                         const geometry::Size& movieSize)
    : UploadRenderPanel(aspectRatio, movieSize, tr("You need to authorize video uploads for Facebook."))
    , m_factory(factory)
    , m_display_title(tr("Facebook"))
{
    // clang-format off
    DoThrowCheck(factory != NULL);
    // clang-format on
    layOut();
    setMotionBlur(false);
    setVideoFormat(StandardDefinition);
}

FacebookRenderPanel::~FacebookRenderPanel() = default;

void FacebookRenderPanel::layOut()
{
    setStyleSheet("* QLabel#label { min-width: 180px; max-width: 180px; }"
                  "* QLabel#warning { color: red; font-weight: bold; }"
                  "* QLabel#error { color: red; font-weight: bold; }"
                  "* QProgressBar { min-width: 200px; max-width: 200px; }"
                  "* QLineEdit#username { min-width: 120px; max-width: 120px; }"
                  "* QLineEdit#password { min-width: 120px; max-width: 120px; }"
                  "* QLineEdit#title { min-width: 200px; max-width: 200px; }");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 8, 12, 8);
    outer->setSpacing(0);
    auto* container = new QWidget;
    outer->addWidget(container);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(0);

    m_title = new QLineEdit;
    m_title->setObjectName("title");
    m_description = new QTextEdit;
    m_description->setObjectName("description");
    m_description->setAcceptRichText(false);
    m_description->setMinimumHeight(60);
    m_description->setMaximumHeight(90);
    m_description->setTabChangesFocus(true);
    m_video_format = new QComboBox;
    m_video_format->addItems(
        {tr("Standard Definition (360p)"), tr("High Definition (720p)"), tr("High Definition (1080p)")});
    m_motion_blur = new QCheckBox(tr("Motion Blur Enabled"));
    m_authorize = new QPushButton(tr("Authorize Video Upload"));

    addRow(layout, tr("Title"), m_title, 2);
    layout->addSpacing(2);
    addRow(layout, tr("Description"), m_description, 2);
    layout->addSpacing(6);
    addRow(layout, tr("Video Format"), m_video_format, 0);
    layout->addSpacing(2);
    addRow(layout, QString(), m_motion_blur, 0);
    layout->addSpacing(6);
    addRow(layout, QString(), m_authorize, 0);
    layout->addStretch();
    layout->addWidget(statusPages());
    connect(m_authorize, &QPushButton::clicked, this, &FacebookRenderPanel::authorize);
}

bool FacebookRenderPanel::canStart() const
{
    return motionModel() && totalDuration() < LengthLimitSeconds && !m_access_token.isEmpty();
}

QString FacebookRenderPanel::title() const
{
    const QString title = m_title->text().trimmed();
    return title.isEmpty() ? tr("Untitled") : title;
}

void FacebookRenderPanel::setTitle(const QString& title)
{
    m_title->setText(title.trimmed());
}

QString FacebookRenderPanel::description() const
{
    return m_description->toPlainText().trimmed();
}

void FacebookRenderPanel::setDescription(const QString& description)
{
    m_description->setPlainText(description);
}

int FacebookRenderPanel::videoFormat() const
{
    return m_video_format->currentIndex();
}

void FacebookRenderPanel::setVideoFormat(int index)
{
    if (index >= 0 && index < VideoFormatChoices)
        m_video_format->setCurrentIndex(index);
}

bool FacebookRenderPanel::motionBlur() const
{
    return m_motion_blur->isChecked();
}

void FacebookRenderPanel::setMotionBlur(bool enabled)
{
    m_motion_blur->setChecked(enabled);
}

boost::shared_ptr<MovieFormat> FacebookRenderPanel::movieFormat() const
{
    return videoServiceMovieFormat(aspectRatio(), videoFormat(), StandardVideoBitRate);
}

void FacebookRenderPanel::enableUserInterface()
{
    for (QWidget* input : std::initializer_list<QWidget*>{m_title, m_video_format, m_motion_blur})
        input->setEnabled(true);
}

void FacebookRenderPanel::disableUserInterface()
{
    for (QWidget* input : std::initializer_list<QWidget*>{m_title, m_video_format, m_motion_blur})
        input->setEnabled(false);
}

void FacebookRenderPanel::loadFromRenderSettings(const Foundation::Properties& settings)
{
    UploadRenderPanel::loadFromRenderSettings(settings);
    bool blur = false;
    if (storedFlag(settings, key(RenderSettingsKeys::MotionBlurEnabled), blur))
        setMotionBlur(blur);
    int index = 0;
    if (storedIndex(settings, key(RenderSettingsKeys::VideoFormat), index))
        setVideoFormat(index);
}

void FacebookRenderPanel::saveToRenderSettings(Foundation::Properties& settings)
{
    UploadRenderPanel::saveToRenderSettings(settings);
    settings[Foundation::makeString(key(RenderSettingsKeys::MotionBlurEnabled))] = motionBlur();
    settings[Foundation::makeString(key(RenderSettingsKeys::VideoFormat))] = videoFormat();
}

void FacebookRenderPanel::viewWillBeSwappedIn()
{
    if (totalDuration() > LengthLimitSeconds)
        statusPages()->warningLabel()->setText(tr("Facebook movies are limited to %1 minutes.").arg(LimitMinutes));
    statusPages()->setCurrentIndex(UploadStatusPages::WarningPage);
    statusPages()->setProgress(0);
    setTitle(defaultFilename());
}

void FacebookRenderPanel::authorize()
{
    auto* dialog = new FacebookLoginDialog(m_factory.get(), this);
    connect(dialog, &QDialog::finished, this, &FacebookRenderPanel::authorizeDialogDone);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    dialog->setFocus();
}

void FacebookRenderPanel::authorizeDialogDone(int result)
{
    auto* dialog = qobject_cast<FacebookLoginDialog*>(sender());
    if (!dialog)
        return;
    dialog->disconnect(this);
    if (result == QDialog::Accepted && !dialog->token().isEmpty()) {
        m_access_token = dialog->token();
        m_authorize->setEnabled(false);
        statusPages()->warningLabel()->setText(totalDuration() > LengthLimitSeconds
                                                   ? tr("Facebook movies are limited to %1 minutes.").arg(LimitMinutes)
                                                   : QString());
        emit updateRenderButtons();
    }
    dialog->deleteLater();
}

std::unique_ptr<UploadController> FacebookRenderPanel::makeUploadController(const SharingSettings& settings)
{
    return std::make_unique<FacebookUploadController>(m_access_token, moviePath(), title(), description(), settings);
}

void FacebookRenderPanel::retryUpload(UploadController& controller)
{
    static_cast<FacebookUploadController&>(controller).retry();
}

RenderPostAction FacebookRenderPanel::renderPostAction() const
{
    if (!videoId().isEmpty()) {
        QUrl page = SharingSettings::secureAddress(uploadSettings().facebookWebHost, QStringLiteral("/photo"));
        if (page.isValid()) {
            QUrlQuery query;
            query.addQueryItem(QStringLiteral("v"), videoId());
            page.setQuery(query);
            return RenderPostAction(page, RenderPostAction::OpenUrl);
        }
    }
    return RenderPostAction(moviePath(), RenderPostAction::DoNothing);
}

} // namespace Orbel::Rendering
