/*
 * Adds a description box and a log-in button to the controls that UploadRenderPanel supplies, and
 * holds rendering back until an access token exists. authorize opens the log-in dialog and returns
 * at once; authorizeDialogDone later takes over the token and signals that canStart may have
 * changed. The token, movie path and texts are read when makeUploadController builds the upload
 * controller, which retryUpload can then run again.
 */
#include "VireziViruveZurozavoz/RenderDialog/FacebookRenderPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "OrbelFoundation/Exception.h"
#include "VireziViruveZurozavoz/RenderDialog/SharingPanelParts.h"
#include "VireziViruveZurozavoz/Sharing/FacebookLoginDialog.h"
#include "VireziViruveZurozavoz/Sharing/FacebookUploadController.h"
#include "VireziViruveZurozavoz/Sharing/FacebookWebViewFactory.h"

namespace Orbel::Rendering {

using namespace SharingPanelParts;

namespace {

const std::uint32_t FacebookVideoBitRate = 1187840;
// Has to agree with LengthLimitSeconds: 20 * 60 = 1200. This number only fills the warning text,
// while the one in seconds is the limit passed to the base.
const int FacebookLimitMinutes = 20;

} // namespace

FacebookRenderPanel::FacebookRenderPanel(FacebookWebViewFactory* factory,
                                         const MotionFramework::AspectRatio& aspectRatio,
                                         const geometry::Size& movieSize)
    : UploadRenderPanel(aspectRatio, movieSize, tr("You need to authorize video uploads for Facebook."),
                        FacebookVideoBitRate, LengthLimitSeconds,
                        tr("Facebook movies are limited to %1 minutes.").arg(FacebookLimitMinutes))
    , m_factory(factory)
    , m_display_title(tr("Facebook"))
{
    // clang-format off
    DoThrowCheck(factory != NULL);
    // clang-format on
    layOut();
}

// Defaulted here, where FacebookWebViewFactory is a complete type, because the unique_ptr member
// deletes the factory.
FacebookRenderPanel::~FacebookRenderPanel() = default;

void FacebookRenderPanel::layOut()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 8, 12, 8);
    outer->setSpacing(0);
    auto* container = new QWidget;
    outer->addWidget(container);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(0);

    m_description = new QTextEdit;
    m_description->setObjectName("description");
    m_description->setAcceptRichText(false);
    m_description->setMinimumHeight(60);
    m_description->setMaximumHeight(90);
    // Tab moves on to the next control instead of putting a tab character into the description.
    m_description->setTabChangesFocus(true);
    m_authorize = new QPushButton(tr("Authorize Video Upload"));

    addRow(layout, tr("Title"), titleField(), 2);
    layout->addSpacing(2);
    addRow(layout, tr("Description"), m_description, 2);
    layout->addSpacing(6);
    addRow(layout, tr("Video Format"), videoFormatBox(), 0);
    layout->addSpacing(2);
    addRow(layout, QString(), motionBlurBox(), 0);
    layout->addSpacing(6);
    addRow(layout, QString(), m_authorize, 0);
    layout->addStretch();
    layout->addWidget(statusPages());
    connect(m_authorize, &QPushButton::clicked, this, &FacebookRenderPanel::authorize);
}

bool FacebookRenderPanel::canStart() const
{
    return withinLengthLimit() && !m_access_token.isEmpty();
}

QString FacebookRenderPanel::description() const
{
    return m_description->toPlainText().trimmed();
}

void FacebookRenderPanel::setDescription(const QString& description)
{
    m_description->setPlainText(description);
}

void FacebookRenderPanel::authorize()
{
    // Each call makes a new dialog. open does not block, so the result arrives in
    // authorizeDialogDone.
    auto* dialog = new FacebookLoginDialog(m_factory.get(), this);
    connect(dialog, &QDialog::finished, this, &FacebookRenderPanel::authorizeDialogDone);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    dialog->setFocus();
}

void FacebookRenderPanel::authorizeDialogDone(int result)
{
    // sender is set only while a signal is being delivered, so a direct call of this slot ends
    // here.
    auto* dialog = qobject_cast<FacebookLoginDialog*>(sender());
    if (!dialog)
        return;
    dialog->disconnect(this);
    // An accepted dialog without a token counts as no log-in: the button stays enabled for another
    // try.
    if (result == QDialog::Accepted && !dialog->token().isEmpty()) {
        m_access_token = dialog->token();
        m_authorize->setEnabled(false);
        statusPages()->warningLabel()->setText(lengthLimitWarning());
        emit updateRenderButtons();
    }
    // The dialog is still emitting finished, so its deletion is left to the event loop.
    dialog->deleteLater();
}

std::unique_ptr<UploadController> FacebookRenderPanel::makeUploadController(const SharingSettings& settings)
{
    return std::make_unique<FacebookUploadController>(m_access_token, moviePath(), title(), description(), settings);
}

void FacebookRenderPanel::retryUpload(UploadController& controller)
{
    // The cast is unchecked and relies on the controller having come from makeUploadController.
    static_cast<FacebookUploadController&>(controller).retry();
}

RenderPostAction FacebookRenderPanel::renderPostAction() const
{
    return videoPagePostAction(uploadSettings().facebookWebHost, QStringLiteral("/photo"), QStringLiteral("v"));
}

} // namespace Orbel::Rendering
