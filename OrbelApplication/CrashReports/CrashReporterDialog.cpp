/*
 * Builds the report form, loads its stored choices and turns button clicks into signals for the
 * dialog's owner. Nothing is sent here: the Send slot copies the widgets into members, stores the
 * choices and then emits, so a receiver can read the members through the getters and move the
 * button area on with setState. The current page of the button stack is the only record of the
 * state, so state() reads it back from there.
 */
#include "OrbelApplication/CrashReports/CrashReporterDialog.h"

#include "OrbelApplication/CrashReports/CrashReportSettingsKeys.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Keys = Orbel::Application::CrashReportSettingsKeys;

namespace Orbel::Application {

namespace {

// A key that was never stored reads as true, so on a first run the include boxes start ticked.
bool readIncludeFlag(QSettings& settings, const char* key)
{
    return settings.value(QLatin1String(key), true).toBool();
}

} // namespace

CrashReporterDialog::CrashReporterDialog(Reason reason, QWidget* parent, const QString& crash_message)
    : QDialog(parent)
    , m_reason(reason)
{
    const bool crash = reason == Crash;
    setWindowTitle(crash ? tr("Crash Report") : tr("Problem Report"));

    m_logo = new QLabel(this);
    m_logo->setFixedSize(48, 48);
    m_logo->setPixmap(QPixmap(QStringLiteral(":/images/logo.png")));
    // The inner parentheses make the closing question follow whichever text is chosen. A
    // crash_message counts only for the Crash reason; for Exception it is ignored.
    auto* message = new QLabel(
        (crash ? (crash_message.isEmpty() ? tr("This application seems to have crashed last time it was run.")
                                          : crash_message)
               : tr("This application seems to have encountered some sort of internal error."))
            + QLatin1Char('\n') + tr("Would you like to submit a report to the development team?"),
        this);
    auto* message_row = new QHBoxLayout;
    message_row->addWidget(m_logo);
    message_row->addWidget(message, 1);

    m_problem_edit = new QTextEdit(this);
    m_problem_edit->setAcceptRichText(false);
    m_problem_edit->setMinimumWidth(480);
    m_problem_edit->setMaximumHeight(100);
    // The prompt is real text, not a placeholder, so it is what toPlainText() returns until the
    // user replaces it.
    m_problem_edit->setPlainText(crash ? tr("Please describe what was happening when the application crashed.")
                                       : tr("Please describe what you were recently doing with the application."));
    m_problem_edit->selectAll();

    m_include_system_report_box = new QCheckBox(tr("Include system crash report"), this);
    m_include_recovery_file_box = new QCheckBox(tr("Include recovery file"), this);
    m_include_user_info_box = new QCheckBox(tr("Include user info"), this);
    m_do_not_ask_again_box = new QCheckBox(tr("Do not ask again"), this);

    m_full_name_label = new QLabel(tr("Full name:"), this);
    m_email_label = new QLabel(tr("E-mail address:"), this);
    m_organization_label = new QLabel(tr("Organization:"), this);
    m_full_name_edit = new QLineEdit(this);
    m_email_edit = new QLineEdit(this);
    m_organization_edit = new QLineEdit(this);
    // A hint only: the field's text is taken as it is, matching or not.
    m_email_edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral(".*@.*")), m_email_edit));
    m_full_name_label->setBuddy(m_full_name_edit);
    m_email_label->setBuddy(m_email_edit);
    m_organization_label->setBuddy(m_organization_edit);
    auto* user_grid = new QGridLayout;
    user_grid->addWidget(m_full_name_label, 0, 0);
    user_grid->addWidget(m_full_name_edit, 0, 1);
    user_grid->addWidget(m_email_label, 1, 0);
    user_grid->addWidget(m_email_edit, 1, 1);
    user_grid->addWidget(m_organization_label, 2, 0);
    user_grid->addWidget(m_organization_edit, 2, 1);

    m_ignore_button = new QPushButton(tr("Ignore"), this);
    m_send_button = new QPushButton(tr("Send Report"), this);
    m_cancel_button = new QPushButton(tr("Cancel"), this);
    m_retry_button = new QPushButton(tr("Retry"), this);
    m_sent_close_button = new QPushButton(tr("Close"), this);
    m_failed_close_button = new QPushButton(tr("Close"), this);
    m_button_stack = new QStackedWidget(this);
    // Pages are added in the order of the State values, because setState uses the state as the
    // page index: Asking 0, Sending 1, Failed 2, Sent 3. A page inserted or moved here needs the
    // same change in the enum.
    m_button_stack->addWidget(buttonPage(nullptr, m_ignore_button, m_send_button));
    m_button_stack->addWidget(buttonPage(new QLabel(tr("Sending..."), this), m_cancel_button, nullptr));
    m_button_stack->addWidget(buttonPage(new QLabel(tr("Failed to send. Please contact support directly."), this),
                                         m_retry_button, m_failed_close_button));
    m_button_stack->addWidget(
        buttonPage(new QLabel(tr("Sent successfully. Thank you!"), this), m_sent_close_button, nullptr));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(message_row);
    layout->addWidget(m_problem_edit);
    if (crash) {
        layout->addWidget(m_include_system_report_box);
        layout->addWidget(m_include_recovery_file_box);
    } else {
        // Made for both reasons so their settings are kept alike; shown only for a crash.
        m_include_system_report_box->hide();
        m_include_recovery_file_box->hide();
    }
    layout->addWidget(m_include_user_info_box);
    layout->addLayout(user_grid);
    layout->addWidget(m_button_stack);
    // The box is a child of the dialog whether or not a layout holds it, so without hide() it
    // would appear unplaced over the other widgets. Hidden, it stays unticked and doNotAskAgain()
    // gives false for a crash.
    if (crash)
        m_do_not_ask_again_box->hide();
    else
        layout->addWidget(m_do_not_ask_again_box);

    // m_user_info was default-constructed, which read the stored values, so the fields start with
    // what the last save() wrote.
    m_full_name_edit->setText(m_user_info.fullName());
    m_email_edit->setText(m_user_info.email());
    m_organization_edit->setText(m_user_info.organization());

    QSettings settings;
    settings.beginGroup(QLatin1String(Keys::ReportGroup));
    m_include_system_report = readIncludeFlag(settings, Keys::IncludeSystemReport);
    m_include_recovery_file = readIncludeFlag(settings, Keys::IncludeRecoveryFile);
    m_include_user_info = readIncludeFlag(settings, Keys::IncludeUserInfo);
    m_include_system_report_box->setChecked(m_include_system_report);
    m_include_recovery_file_box->setChecked(m_include_recovery_file);
    m_include_user_info_box->setChecked(m_include_user_info);
    // setChecked does not emit clicked, so includeUserEmailClicked does not run for the loaded
    // value and the fields must be matched to the box here.
    enableUserFields(m_include_user_info);

    connect(m_include_user_info_box, &QCheckBox::clicked, this, &CrashReporterDialog::includeUserEmailClicked);
    connect(m_send_button, &QPushButton::clicked, this, &CrashReporterDialog::doSendButtonPressed);
    connect(m_cancel_button, &QPushButton::clicked, this, &CrashReporterDialog::doCancelButtonPressed);
    connect(m_retry_button, &QPushButton::clicked, this, &CrashReporterDialog::doRetryButtonPressed);
    // Ignore ends the dialog with the Rejected result. Both Close buttons end it with Accepted,
    // after a failed send as well as a successful one, so the result alone does not tell whether
    // the report went out; state() does.
    connect(m_ignore_button, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_sent_close_button, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_failed_close_button, &QPushButton::clicked, this, &QDialog::accept);

    setState(Asking);
    // Typing replaces the selected prompt.
    m_problem_edit->setFocus();
}

CrashReporterDialog::~CrashReporterDialog() = default;

// Makes one page with its items pushed to the right by a leading stretch, in the order label,
// first, second; null items are skipped. m_button_stack must exist already, as it becomes the
// page's parent, but the caller still has to add the page to the stack.
QWidget* CrashReporterDialog::buttonPage(QLabel* label, QPushButton* first, QPushButton* second)
{
    auto* page = new QWidget(m_button_stack);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    for (QWidget* item : {static_cast<QWidget*>(label), static_cast<QWidget*>(first), static_cast<QWidget*>(second)}) {
        if (item) {
            // The items were created as children of the dialog; from here the page owns them, and
            // they show and hide with it.
            item->setParent(page);
            row->addWidget(item);
        }
    }
    return page;
}

// Only switches the visible page. The button slots do not call it, so the page stays as it is
// after a click until the receiver of the signal sets the next state.
void CrashReporterDialog::setState(State state)
{
    m_button_stack->setCurrentIndex(state);
}

CrashReporterDialog::State CrashReporterDialog::state() const
{
    return static_cast<State>(m_button_stack->currentIndex());
}

bool CrashReporterDialog::doNotAskAgain() const
{
    return m_do_not_ask_again_box->isChecked();
}

// Greys out the labels with their fields. The text in the fields is kept, so unticking and ticking
// the box again loses nothing.
void CrashReporterDialog::enableUserFields(bool enabled)
{
    for (QWidget* widget : {static_cast<QWidget*>(m_full_name_edit), static_cast<QWidget*>(m_email_edit),
                            static_cast<QWidget*>(m_organization_edit), static_cast<QWidget*>(m_full_name_label),
                            static_cast<QWidget*>(m_email_label), static_cast<QWidget*>(m_organization_label)})
        widget->setEnabled(enabled);
}

// Updates the flag at once, so includeUserInfo() follows the box even before Send; the settings
// are not written until then.
void CrashReporterDialog::includeUserEmailClicked(bool checked)
{
    m_include_user_info = checked;
    enableUserFields(checked);
}

// Takes everything from the widgets before emitting, because a directly connected receiver runs
// inside the emit and reads the getters there.
void CrashReporterDialog::doSendButtonPressed()
{
    m_include_user_info = m_include_user_info_box->isChecked();
    m_include_system_report = m_include_system_report_box->isChecked();
    m_include_recovery_file = m_include_recovery_file_box->isChecked();
    m_problem_description = m_problem_edit->toPlainText();
    // The constructor takes name, organization, e-mail, while the form shows the e-mail second.
    // All three are QStrings, so a swapped pair would compile unnoticed.
    m_user_info = UserInfo(m_full_name_edit->text(), m_organization_edit->text(), m_email_edit->text());
    // With the box unticked the previously stored user info stays untouched. m_user_info holds the
    // typed values all the same, so a receiver has to ask includeUserInfo() before using them.
    if (m_include_user_info)
        m_user_info.save();
    QSettings settings;
    settings.beginGroup(QLatin1String(Keys::ReportGroup));
    // For an Exception the two crash-only boxes were never shown, so this writes back the values
    // loaded by the constructor.
    settings.setValue(QLatin1String(Keys::IncludeSystemReport), m_include_system_report);
    settings.setValue(QLatin1String(Keys::IncludeRecoveryFile), m_include_recovery_file);
    settings.setValue(QLatin1String(Keys::IncludeUserInfo), m_include_user_info);
    // Writes the choices out before the receiver starts its work, rather than at some later time.
    settings.sync();
    emit sendButtonPressed();
}

// Neither closes the dialog nor changes the page; both are left to the receiver.
void CrashReporterDialog::doCancelButtonPressed()
{
    emit cancelButtonPressed();
}

// Captures nothing, so text edited after the first Send does not reach the getters.
void CrashReporterDialog::doRetryButtonPressed()
{
    emit retryButtonPressed();
}

} // namespace Orbel::Application
