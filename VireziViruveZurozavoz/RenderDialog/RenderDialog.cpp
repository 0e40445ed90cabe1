/*
 * Hosts the registered panels as tabs and steers one of them from Make Movie to the final result.
 * Panels are registered first; showDialog then builds the tabs, loads the settings into the panels
 * and selects one. Only the selected panel is connected to the dialog. Its start result sets
 * m_rendering or m_waiting, and these flags decide what Cancel, Escape and closing the window do.
 * renderPanelFinished clears m_rendering and ends in done, which stores the settings on success
 * before the result is announced.
 */
#include "VireziViruveZurozavoz/RenderDialog/RenderDialog.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "MotionFramework/Composition/MotionModel.h"
#include "OrbelFoundation/Exception.h"
#include "VireziViruveZurozavoz/RenderDialog/AVRenderPanel.h"
#include "VireziViruveZurozavoz/RenderDialog/BaseRenderPanel.h"
#include "VireziViruveZurozavoz/RenderDialog/FacebookRenderPanel.h"
#include "VireziViruveZurozavoz/RenderDialog/IDVDRenderPanel.h"
#include "VireziViruveZurozavoz/RenderDialog/RenderSettingsKeys.h"
#include "VireziViruveZurozavoz/RenderDialog/YouTubeRenderPanel.h"

namespace Orbel::Rendering {

namespace {

const int PanelWidth = 480;
const int PanelHeight = 260;

// Used for both reading and writing the last tab, so that the two cannot drift apart.
Foundation::String selectedTabKey()
{
    return Foundation::makeString(QString::fromLatin1(RenderSettingsKeys::SelectedTabIdentifier));
}

} // namespace

RenderDialog::RenderDialog(QWidget* parent, const MotionFramework::AspectRatio& aspectRatio,
                           const geometry::Size& movieSize)
    : QDialog(parent)
    , m_aspect_ratio(aspectRatio)
    , m_movie_size(movieSize)
{
    // Registered so that signals carrying these types can also be delivered through queued
    // connections.
    qRegisterMetaType<RenderPostAction>();
    qRegisterMetaType<Foundation::Properties>();
    setFocus();
}

RenderDialog::~RenderDialog() = default;

// Must be called before showDialog, because layOut adds the tabs just once, in registration order.
// Only the Facebook panel uses options here, and it takes ownership of the factory passed in. A
// format without a branch leaves the pointer null and runs into the check.
void RenderDialog::registerRenderFormatWithOptions(RenderFormatEnum format, int option, void* options)
{
    BaseRenderPanel* render_panel = nullptr;
    if (format == AVRenderFormat)
        render_panel = new AVRenderPanel(option, m_aspect_ratio, m_movie_size);
    else if (format == IDVDRenderFormat)
        render_panel = new IDVDRenderPanel(m_aspect_ratio, m_movie_size);
    else if (format == YouTubeRenderFormat)
        render_panel = new YouTubeRenderPanel(m_aspect_ratio, m_movie_size);
    else if (format == FacebookRenderFormat)
        render_panel =
            new FacebookRenderPanel(static_cast<FacebookWebViewFactory*>(options), m_aspect_ratio, m_movie_size);
    // clang-format off
    DoThrowCheck(render_panel != NULL);
    // clang-format on
    render_panel->setParent(this);
    // Keeps the panel from appearing on the bare dialog before it has a tab.
    render_panel->hide();
    m_panels.append(render_panel);
}

void RenderDialog::showDialog(const std::shared_ptr<MotionFramework::NewMotionModel>& model,
                              const QString& documentName, const RenderSettings& renderSettings, void* options)
{
    // clang-format off
    DoThrowCheck(m_motion_model == NULL);
    // One dialog serves one showing: a second layOut would build the controls again, so a model or
    // options left by an earlier call stop here.
    DoThrowCheck(m_options == NULL);
    // clang-format on
    if (m_panels.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, tr("Problem Making Movie"),
                        tr("No renderers are available. You should install Direct X or QuickTime."), QMessageBox::Ok);
        box.exec();
        // Nothing has been stored or shown yet, so the failure is reported directly and not
        // through done.
        emit renderDialogDidFinish(false, QString(), QString(), RenderPostAction());
        return;
    }
    m_motion_model = model;
    m_document_name = documentName;
    m_options = options;
    layOut();
    m_tabs->setCurrentIndex(0);

    QString selected = QString::fromLatin1(RenderSettingsKeys::DefaultTabIdentifier);
    const auto stored = renderSettings.find(selectedTabKey());
    if (stored != renderSettings.end()) {
        // The pointer form of any_cast gives null for a value of another type instead of throwing,
        // and the default tab then stays selected.
        if (const auto* text = boost::any_cast<Foundation::String>(&stored->second))
            selected = Foundation::getQString(*text);
    }
    {
        // selectRenderPanel changes the current tab before it updates m_current_panel. Without the
        // blocker, currentChanged would enter it a second time and connect the panel's signals
        // twice.
        const QSignalBlocker blocker(m_tabs);
        BaseRenderPanel* match = nullptr;
        // Panels other than the selected one load as well, because done later saves from all of
        // them. The first panel with a matching identifier wins.
        for (BaseRenderPanel* panel : qAsConst(m_panels)) {
            panel->loadFromRenderSettings(renderSettings);
            if (!match && panel->identifier() == selected)
                match = panel;
        }
        // A stored tab that is not registered falls back to the first panel; the list is known not
        // to be empty here.
        selectRenderPanel(match ? match : m_panels.front());
    }
    m_render_settings = renderSettings;
    m_finished = false;
    updateRenderButtons();
    show();
}

void RenderDialog::layOut()
{
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget;
    layout->addWidget(m_tabs);
    for (BaseRenderPanel* render_panel : qAsConst(m_panels)) {
        // clang-format off
        DoThrowCheck(render_panel != NULL);
        // clang-format on
        render_panel->setFixedSize(PanelWidth, PanelHeight);
        m_tabs->addTab(render_panel, render_panel->displayTitle());
    }
    auto* buttons = new QDialogButtonBox;
    m_make_movie_button = buttons->addButton(tr("Make Movie..."), QDialogButtonBox::AcceptRole);
    m_cancel_button = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    // Both buttons get the wider size hint plus 8 pixels: hints of 90 and 60 make both 98 wide.
    // The width stays fixed when the text later changes to "Close".
    const int width = std::max(m_make_movie_button->sizeHint().width(), m_cancel_button->sizeHint().width()) + 8;
    for (QPushButton* button : {m_make_movie_button, m_cancel_button}) {
        button->setMinimumWidth(width);
        button->setMaximumWidth(width);
    }
    layout->addWidget(buttons);
    // Connected after the tabs are added, since adding the first one already emits currentChanged.
    connect(m_tabs, &QTabWidget::currentChanged, this, &RenderDialog::currentRenderPanelChanged);
    connect(m_make_movie_button, &QPushButton::clicked, this, &RenderDialog::makeMoviePressed);
    connect(m_cancel_button, &QPushButton::clicked, this, &RenderDialog::cancelPressed);
}

void RenderDialog::selectRenderPanel(BaseRenderPanel* panel)
{
    if (panel == m_current_panel)
        return;
    clearFocus();
    // The old panel is detached before the new one is attached, so a panel out of view can no
    // longer finish the dialog or change its buttons.
    if (m_current_panel) {
        m_current_panel->viewWillBeSwappedOut();
        m_current_panel->setMotionModel(nullptr);
        m_current_panel->setDocumentName(QString());
        disconnect(m_current_panel, &BaseRenderPanel::renderPanelFinished, this, &RenderDialog::renderPanelFinished);
        disconnect(m_current_panel, &BaseRenderPanel::updateRenderButtons, this, &RenderDialog::updateRenderButtons);
        disconnect(m_current_panel, &BaseRenderPanel::reenableCancelButton, this, &RenderDialog::reenableCancelButton);
    }
    // Model, name and options come before viewWillBeSwappedIn, so the panel can already use them
    // when it prepares its view.
    panel->setMotionModel(m_motion_model);
    panel->setDocumentName(m_document_name);
    panel->setOptions(m_options);
    connect(panel, &BaseRenderPanel::renderPanelFinished, this, &RenderDialog::renderPanelFinished);
    connect(panel, &BaseRenderPanel::updateRenderButtons, this, &RenderDialog::updateRenderButtons);
    connect(panel, &BaseRenderPanel::reenableCancelButton, this, &RenderDialog::reenableCancelButton);
    panel->viewWillBeSwappedIn();
    m_tabs->setCurrentWidget(panel);
    panel->setFocus(Qt::OtherFocusReason);
    // Set before the update below, which asks the current panel whether it can start.
    m_current_panel = panel;
    updateRenderButtons();
}

void RenderDialog::currentRenderPanelChanged(int)
{
    auto* panel = qobject_cast<BaseRenderPanel*>(m_tabs->currentWidget());
    if (!panel)
        return;
    {
        // The tab is already current when the user clicked it; the blocker covers the
        // setCurrentWidget call in selectRenderPanel.
        const QSignalBlocker blocker(m_tabs);
        selectRenderPanel(panel);
    }
    // Only a tab change made after showing gets here. The choice leaves the dialog when done saves
    // the settings, so a cancelled dialog does not pass it on.
    m_render_settings.setPropertyForKey(Foundation::makeString(panel->identifier()), selectedTabKey());
}

void RenderDialog::setButtonsEnabled(bool enabled)
{
    m_make_movie_button->setEnabled(enabled);
    m_cancel_button->setEnabled(enabled);
}

void RenderDialog::enableUserInterface()
{
    m_cancel_button->setEnabled(true);
    updateRenderButtons();
    if (m_current_panel)
        m_current_panel->enableUserInterface();
}

void RenderDialog::disableUserInterface()
{
    setButtonsEnabled(false);
    if (m_current_panel)
        m_current_panel->disableUserInterface();
}

void RenderDialog::updateRenderButtons()
{
    // The buttons exist only after layOut.
    if (!m_make_movie_button)
        return;
    // Once a panel has finished, the button means "Close" and stays enabled whatever canStart
    // says.
    m_make_movie_button->setEnabled(m_finished || (m_current_panel && m_current_panel->canStart()));
}

void RenderDialog::reenableCancelButton()
{
    m_cancel_button->setEnabled(true);
}

void RenderDialog::makeMoviePressed()
{
    if (!m_current_panel)
        return;
    // The button reads "Close" once a panel has finished.
    if (m_finished) {
        hide();
        return;
    }
    // With any result other than the two handled here, the controls stay as they are and the user
    // can try again.
    switch (m_current_panel->start()) {
    case BaseRenderPanel::Started:
        disableUserInterface();
        m_rendering = true;
        // disableUserInterface has just disabled both buttons, but a running render must remain
        // cancellable.
        m_cancel_button->setEnabled(true);
        break;
    case BaseRenderPanel::WaitingForUser:
        m_waiting = true;
        // The panel answers later through continueRender. The unique connection keeps one answer
        // from being handled twice.
        connect(m_current_panel, &BaseRenderPanel::continueRender, this, &RenderDialog::handleContinueRender,
                Qt::UniqueConnection);
        disableUserInterface();
        break;
    default:
        break;
    }
}

void RenderDialog::handleContinueRender(int result)
{
    m_waiting = false;
    // The connection serves a single file choice; the next start that waits makes it again.
    disconnect(m_current_panel, &BaseRenderPanel::continueRender, this, &RenderDialog::handleContinueRender);
    if (result == 1) {
        m_rendering = true;
        m_cancel_button->setEnabled(true);
        return;
    }
    // No render was started, so the dialog returns to the state before Make Movie was pressed.
    m_cancel_button->setEnabled(true);
    updateRenderButtons();
    m_current_panel->enableUserInterface();
}

void RenderDialog::cancelPressed()
{
    if (m_rendering) {
        // Cancelling is a request: m_rendering stays true and the dialog stays open until the
        // panel reports renderPanelFinished. Disabling the buttons prevents a second press
        // meanwhile.
        disableUserInterface();
        m_current_panel->cancel();
        return;
    }
    reject();
}

void RenderDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape takes the same path as the Cancel button, so it cancels a running render instead of
    // closing the dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancelPressed();
        return;
    }
    QDialog::keyPressEvent(event);
}

void RenderDialog::renderPanelFinished(bool success, QString error_string, QString exception_string,
                                       RenderPostAction render_post_action)
{
    disableUserInterface();
    m_make_movie_button->setEnabled(true);
    m_make_movie_button->setText(tr("Close"));
    m_finished = true;
    // Must be cleared before done, which would otherwise take the call for a cancel and keep the
    // dialog open.
    m_rendering = false;
    // Runs before the signal below, so on success listeners get the changed settings first and the
    // result afterwards.
    done(success ? Accepted : Rejected);
    emit renderDialogDidFinish(success, error_string, exception_string, render_post_action);
}

void RenderDialog::done(int result)
{
    // Closed by the window's close button while a render runs: that is a cancel, and the dialog stays
    // until the panel has finished.
    if (m_rendering) {
        cancelPressed();
        return;
    }
    // Closed while the panel waits for the user's file choice: that choice ends with the dialog.
    if (m_waiting && m_current_panel) {
        m_waiting = false;
        // Disconnected before cancel, because closing the save dialog makes the panel emit
        // continueRender, which would enable the controls of a dialog that is closing.
        disconnect(m_current_panel, &BaseRenderPanel::continueRender, this, &RenderDialog::handleContinueRender);
        m_current_panel->cancel();
    }
    // Settings are collected only after success, from every panel and not just the one that
    // rendered; a rejected dialog leaves the caller's settings as they were.
    if (result == Accepted) {
        for (BaseRenderPanel* panel : qAsConst(m_panels))
            panel->saveToRenderSettings(m_render_settings);
        emit renderDialogDidChangeSettings(m_render_settings);
    }
    QDialog::done(result);
}

} // namespace Orbel::Rendering
