#pragma once
// The modal dialog through which the user decides whether a crash or exception report is sent: the
// problem description, what goes with the report, the user's name, e-mail address and organisation, and
// a button area whose page shows the sending and its outcome, which the crash reporter drives. "Send
// Report" captures the fields; "Retry" sends those captured values again. Main thread only.
#include "OrbelApplication/CrashReports/UserInfo.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTextEdit;

namespace Orbel::Application {

class CrashReporterDialog : public QDialog {
    Q_OBJECT

public:
    enum Reason { Crash = 0, Exception = 1 };
    // The pages of the button area.
    enum State { Asking = 0, Sending = 1, Failed = 2, Sent = 3 };

    // A crash message takes the place of the words of the application's crash of its last run.
    CrashReporterDialog(Reason reason, QWidget* parent = nullptr, const QString& crash_message = QString());
    ~CrashReporterDialog() override;

    Reason reason() const { return m_reason; }
    void setState(State state);
    State state() const;

    // The values captured by "Send Report"; before it: an empty description, the stored user info and
    // the include flags of the settings.
    const QString& problemDescription() const { return m_problem_description; }
    const UserInfo& userInfo() const { return m_user_info; }
    bool includeSystemReport() const { return m_include_system_report; }
    bool includeRecoveryFile() const { return m_include_recovery_file; }
    bool includeUserInfo() const { return m_include_user_info; }
    // Whether "Do not ask again" is ticked now.
    bool doNotAskAgain() const;

signals:
    void sendButtonPressed();
    void cancelButtonPressed();
    void retryButtonPressed();

public slots:
    void includeUserEmailClicked(bool checked);
    void doSendButtonPressed();
    void doCancelButtonPressed();
    void doRetryButtonPressed();

private:
    QWidget* buttonPage(QLabel* label, QPushButton* first, QPushButton* second);
    void enableUserFields(bool enabled);

    QStackedWidget* m_button_stack = nullptr;
    QLabel* m_logo = nullptr;
    QTextEdit* m_problem_edit = nullptr;
    QCheckBox* m_include_system_report_box = nullptr;
    QCheckBox* m_include_recovery_file_box = nullptr;
    QCheckBox* m_include_user_info_box = nullptr;
    QCheckBox* m_do_not_ask_again_box = nullptr;
    QLineEdit* m_email_edit = nullptr;
    QLineEdit* m_full_name_edit = nullptr;
    QLineEdit* m_organization_edit = nullptr;
    QLabel* m_email_label = nullptr;
    QLabel* m_full_name_label = nullptr;
    QLabel* m_organization_label = nullptr;
    QPushButton* m_ignore_button = nullptr;
    QPushButton* m_send_button = nullptr;
    QPushButton* m_cancel_button = nullptr;
    QPushButton* m_retry_button = nullptr;
    QPushButton* m_sent_close_button = nullptr;
    QPushButton* m_failed_close_button = nullptr;
    Reason m_reason;
    QString m_problem_description;
    UserInfo m_user_info;
    bool m_include_system_report = true;
    bool m_include_recovery_file = true;
    bool m_include_user_info = true;
};

} // namespace Orbel::Application
